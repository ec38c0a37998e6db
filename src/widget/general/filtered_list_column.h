#pragma once

class QWidget;

// A list page's content: its filter bar above, the list taking the rest of
// the height, 12 pixels from every edge and 12 apart.
QWidget* filteredListColumn(QWidget* filters, QWidget* list);
