#pragma once

class QWidget;

// A list page's body: top, then middle, then list taking the rest of the
// height, margin pixels from every edge and 12 apart.
QWidget* pageColumn(QWidget* top, QWidget* middle, QWidget* list, int margin);
