/*
 * Draws a linear barcode of the symbology it is given, with the text beneath. The constructor does
 * all the encoding and fails there if it must, so layout and painting work from stored rectangles
 * and need no libzint. Symbology supplies the libzint code, the input encoding and the gap above
 * the text; the gap counts in heightFor and again in paint, and both must agree.
 */
#include "helper/barcode/zint_bar_block.h"

#include "helper/print/print_format.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace {

// Quiet zone on each side, in modules: scanners want ten narrow bars' room.
constexpr int kZintQuietModules = 10;

// Ties the symbol to libzint's own release call, so a throw during encoding does not leak it.
struct ZintSymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Used for the metrics and for the drawing; a different face in one of them would make the
// reserved height wrong.
QFont zintBarTextFont(Print::LayoutContext& ctx, double size) {
    QFont font(ctx.font().family);
    font.setPointSizeF(size);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace

ZintBarBlock::ZintBarBlock(const Symbology& symbology, const QString& data, double width, double barHeight,
                           double textSize)
    : m_text(data), m_width(width), m_barHeight(barHeight), m_textSize(textSize), m_textGap(symbology.textGap) {
    std::unique_ptr<zint_symbol, ZintSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) throw PrintError(QStringLiteral("libzint could not start"));
    symbol->symbology = symbology.zintSymbology;
    symbol->show_hrt = 0;
    symbol->whitespace_width = kZintQuietModules;
    // Input mode and byte encoding must go together: "é" is two bytes in UTF-8 and one in Latin-1,
    // so a mismatch would encode other characters.
    if (symbology.unicodeInput) symbol->input_mode = UNICODE_MODE;
    const QByteArray bytes = symbology.unicodeInput ? data.toUtf8() : data.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                     int(bytes.size()), 0);
    // A warning, below ZINT_ERROR, still lets the barcode through; an error or a missing vector
    // ends in PrintError, with a general text when libzint gives none.
    if (rc >= ZINT_ERROR || !symbol->vector)
        throw PrintError(QString::fromUtf8(symbol->errtxt).isEmpty() ? QStringLiteral("the barcode could not be encoded")
                                                                     : QString::fromUtf8(symbol->errtxt));
    // At least 1, because paint divides by both sizes.
    m_symbolWidth = std::max(1.0f, symbol->vector->width);
    m_symbolHeight = std::max(1.0f, symbol->vector->height);
    // Copies the bars out, as the list is freed with the symbol when the constructor ends.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1) m_bars.append(QRectF(r->x, r->y, r->width, r->height));
}

double ZintBarBlock::textHeight(Print::LayoutContext& ctx) const {
    // Measured for the device, then brought back to layout units by the division.
    const QFontMetricsF fm(zintBarTextFont(ctx, m_textSize), ctx.device());
    return fm.height() / ctx.deviceScale();
}

double ZintBarBlock::naturalWidth(Print::LayoutContext&) { return m_width; }

double ZintBarBlock::heightFor(Print::LayoutContext& ctx, double) { return m_barHeight + m_textGap + textHeight(ctx); }

void ZintBarBlock::paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) {
    const double left = rect.left() + std::max(0.0, (rect.width() - m_width) / 2);
    // Separate factors stretch the symbol to the exact size asked for: 300 units over a width of
    // 150 give 0.5, whatever the vertical factor is.
    const double sx = m_width / m_symbolWidth;
    const double sy = m_barHeight / m_symbolHeight;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& b : m_bars)
        painter.drawRect(QRectF(left + b.x() * sx, rect.top() + b.y() * sy, b.width() * sx, b.height() * sy));
    const double s = ctx.deviceScale();
    // Sets the origin under the bars first, then cancels the device scale, so the offset stays in
    // layout units and the text box, multiplied by s, keeps its size on paper.
    painter.translate(left, rect.top() + m_barHeight + m_textGap);
    painter.scale(1 / s, 1 / s);
    painter.setFont(zintBarTextFont(ctx, m_textSize));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, m_width * s, textHeight(ctx) * s), Qt::AlignHCenter | Qt::AlignTop, m_text);
    painter.restore();
}
