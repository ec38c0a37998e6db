#pragma once

#include "documents/print/print_blocks.h"

#include <QColor>
#include <QImage>
#include <QString>
#include "core/constant/kit_palette.h"

// Small pieces the return documents share: their colours, a styled text, a
// summary row (label at the start, amount and currency symbol at the end)
// and the table cell of the details printout and the list report.
namespace ReturnPieces {

inline const QColor kDark = KitPalette::navy;
inline const QColor kLight = KitPalette::cream;
inline const QColor kGrey = KitPalette::Tailwind::gray500;
inline const QColor kRowGrey = KitPalette::Tailwind::gray100;

Print::BlockPtr say(const QString& text, double size, bool bold = false, const QColor& color = Qt::black,
                    Qt::Alignment align = Qt::AlignLeading);
// The amount text and the symbol size × size after it, 2 points apart.
Print::BlockPtr amount(const QString& value, const QImage& currency, double size, double iconSize, bool bold = false,
                       const QColor& color = Qt::black);
Print::BlockPtr summaryRow(const QString& label, const QString& value, const QImage& currency, double size,
                           double iconSize, bool bold = false, const QColor& color = Qt::black);
// A table cell: centred text with 4 points inside; a heading is bold 10, a body cell 9.
Print::BlockPtr tableCell(const QString& text, bool isHeader = false);
// A label with its value in a small grey chip.
Print::BlockPtr chipRow(const QString& label, const QString& value, double size);

}  // namespace ReturnPieces
