#pragma once

#include <QList>

#include <functional>

class QTableView;

// The barcode-mode carts' line tables fill their pane's width exactly: each
// column takes its share of the viewport (at least its heading's width while
// the widest column can give it), the widest one the pixels that rounding
// leaves, so that no line ever scrolls sideways. The widths follow
// every resize of the viewport (a vertical bar that comes or goes included).
namespace BarcodeColumns {
void fitToWidth(QTableView* table, std::function<QList<int>()> shares);
}
