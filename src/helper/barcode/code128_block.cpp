/*
 * Encodes the text once, in the constructor, and keeps just the bar rectangles and the symbol's
 * size in libzint's units. Layout then asks for the size, and paint scales the stored bars to
 * points and draws the text beneath them. The 2-point gap and the text height enter both heightFor
 * and paint, so they must change together or the text leaves the space reserved for it.
 */
#include "helper/barcode/code128_block.h"

#include "helper/print/print_format.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <zint.h>

#include <memory>

namespace {

// Quiet zone on each side, in modules: the standard asks for ten.
constexpr int kCode128QuietModules = 10;

// Frees the symbol on every way out of the constructor, the throws included.
struct ZintSymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Measuring and painting share this font, so the height reserved fits the face drawn.
QFont code128TextFont(Print::LayoutContext& ctx, double size) {
    QFont font(ctx.font().family);
    font.setPointSizeF(size);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace

Code128Block::Code128Block(const QString& data, double width, double barHeight, double textSize)
    : m_text(data), m_width(width), m_barHeight(barHeight), m_textSize(textSize) {
    std::unique_ptr<zint_symbol, ZintSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) throw PrintError(QStringLiteral("libzint could not start"));
    symbol->symbology = BARCODE_CODE128;
    symbol->show_hrt = 0;  // the text is drawn below in the document's face
    symbol->whitespace_width = kCode128QuietModules;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                                     int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings, and their symbol is still used. The message is copied
    // into the exception before the symbol that holds it is freed.
    if (rc >= ZINT_ERROR || !symbol->vector)
        throw PrintError(QString::fromUtf8(symbol->errtxt).isEmpty() ? QStringLiteral("the barcode could not be encoded")
                                                                     : QString::fromUtf8(symbol->errtxt));
    // The floor of 1 keeps paint from dividing by zero.
    m_symbolWidth = std::max(1.0f, symbol->vector->width);
    m_symbolHeight = std::max(1.0f, symbol->vector->height);
    // The rectangles belong to the symbol and go with it, so their values are copied.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1) m_bars.append(QRectF(r->x, r->y, r->width, r->height));
}

Print::BlockPtr Code128Block::make(const QString& data, double width, double barHeight, double textSize) {
    return std::make_shared<Code128Block>(data, width, barHeight, textSize);
}

double Code128Block::textHeight(Print::LayoutContext& ctx) const {
    // The metrics are those of the target device, so the height is divided by its scale: 40 at a
    // scale of 4 gives 10.
    const QFontMetricsF fm(code128TextFont(ctx, m_textSize), ctx.device());
    return fm.height() / ctx.deviceScale();
}

double Code128Block::naturalWidth(Print::LayoutContext&) { return m_width; }

double Code128Block::heightFor(Print::LayoutContext& ctx, double) { return m_barHeight + 2 + textHeight(ctx); }

void Code128Block::paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) {
    // Centres the symbol: 150 wide in a rect of 200, it starts 25 in. In a narrower rect it starts
    // at the left edge and runs past the right one.
    const double left = rect.left() + std::max(0.0, (rect.width() - m_width) / 2);
    const double sx = m_width / m_symbolWidth;
    const double sy = m_barHeight / m_symbolHeight;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& b : m_bars)
        painter.drawRect(QRectF(left + b.x() * sx, rect.top() + b.y() * sy, b.width() * sx, b.height() * sy));
    const QFont font = code128TextFont(ctx, m_textSize);
    const double s = ctx.deviceScale();
    // The move comes before the scaling, while offsets are still in layout units; the other way
    // round it would shrink by s. The text is then laid out in the device units its height was
    // measured in.
    painter.translate(left, rect.top() + m_barHeight + 2);
    painter.scale(1 / s, 1 / s);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, m_width * s, textHeight(ctx) * s), Qt::AlignHCenter | Qt::AlignTop, m_text);
    painter.restore();
}
