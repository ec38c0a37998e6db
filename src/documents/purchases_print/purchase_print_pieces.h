#pragma once

#include "documents/print/print_blocks.h"
#include "documents/print/print_document.h"

#include <QColor>
#include <QImage>
#include <QString>

class PurchasePrintData;

// Pieces both purchase invoice sheets and the roll share.
namespace PurchasePrintPieces {

// The label at the start (right) edge; at the other edge the value in bold
// with the currency symbol to its left.
Print::BlockPtr summaryRow(const QString& label, const QString& value, const QImage& currency, double size,
                           bool labelBold, const QColor& color, double iconSize);
// A gold bar of the given thickness, rounded ends, 2 pt above and below.
Print::BlockPtr divider(double thickness);

// An A4 sheet named by the data's file name, with header(data) at the top of
// every page; the caller fills the body.
Print::PrintDocument a4Sheet(const PurchasePrintData& data, const Print::PrintFont& font,
                             Print::BlockPtr (*header)(const PurchasePrintData&));
// The lines: the detailed tax table when the data asks for one, else the
// sheet's own plain(data).
Print::BlockPtr linesTable(const PurchasePrintData& data, const Print::PrintFont& font,
                           Print::BlockPtr (*plain)(const PurchasePrintData&));

}  // namespace PurchasePrintPieces
