/*
 * Builds the small text, amount, row and cell blocks that the return documents are put together
 * from, on top of the Print block functions. The pieces nest: say makes a styled text, amount sets
 * a currency image after such a text, and summaryRow places a label opposite an amount. Nothing is
 * kept between calls.
 */
#include "documents/returns_print/return_piece_kit.h"

#include "core/localization/bidi_text.h"
#include "core/constant/kit_palette.h"

namespace ReturnPieces {

Print::BlockPtr say(const QString& text, double size, bool bold, const QColor& color, Qt::Alignment align) {
    return Print::text(text, {size, bold, color}, {align});
}

Print::BlockPtr amount(const QString& value, const QImage& currency, double size, double iconSize, bool bold,
                       const QColor& color) {
    // The value is isolated as left-to-right text, so its digits and separators keep their order
    // beside right-to-left words.
    return Print::row(Print::Blocks{say(ltrIsolate(value), size, bold, color), Print::hgap(2),
                                    Print::image(currency, iconSize, iconSize)});
}

Print::BlockPtr summaryRow(const QString& label, const QString& value, const QImage& currency, double size,
                           double iconSize, bool bold, const QColor& color) {
    return Print::row(QList<Print::RowItem>{{say(label, size, bold, color), 1},
                                            {amount(value, currency, size, iconSize, bold, color), 0}},
                      Print::Spread::SpaceBetween);
}

Print::BlockPtr tableCell(const QString& text, bool isHeader) {
    return Print::cell(text, {isHeader ? 10.0 : 9.0, isHeader, Qt::black}, Print::Edges::all(4),
                       {Qt::AlignHCenter, 0, false});
}

Print::BlockPtr chipRow(const QString& label, const QString& value, double size) {
    // Only the value sits in the grey box; the label stays outside it, with a gap of 4 between
    // them.
    return Print::row(Print::Blocks{
        say(label, size, true), Print::hgap(4),
        Print::box(say(value, size), {.padding = Print::Edges::symmetric(4, 1), .background = KitPalette::Tailwind::gray200,
                                      .radius = 3})});
}

}  // namespace ReturnPieces
