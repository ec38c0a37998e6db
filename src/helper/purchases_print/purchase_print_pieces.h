#pragma once

#include "helper/print/print_blocks.h"

#include <QColor>
#include <QImage>
#include <QString>

// Pieces both purchase invoice sheets and the roll share.
namespace PurchasePrintPieces {

// The label at the start (right) edge; at the other edge the value in bold
// with the currency symbol to its left.
Print::BlockPtr summaryRow(const QString& label, const QString& value, const QImage& currency, double size,
                           bool labelBold, const QColor& color, double iconSize);
// A gold bar of the given thickness, rounded ends, 2 pt above and below.
Print::BlockPtr divider(double thickness);

}  // namespace PurchasePrintPieces
