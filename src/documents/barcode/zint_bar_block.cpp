/*
 * Encodes a linear symbol once, in the constructor, and afterwards only measures and draws the
 * stored bars with the text below them. Layout sizes are in points; bars are scaled from symbol
 * units and text is drawn in device units. Measuring and painting share one font helper and one
 * text height, so the reserved space matches what is drawn.
 */
#include "documents/barcode/zint_bar_block.h"

#include "documents/barcode/code_symbols.h"
#include "documents/print/print_format.h"
#include "documents/print/text_layer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Quiet zone on each side, in modules: scanners want ten narrow bars' room.
constexpr int kZintQuietModules = 10;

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
    CodeSymbols::BarsRequest request;
    request.symbology = symbology.zintSymbology;
    request.unicode = symbology.unicodeInput;
    request.quietModules = kZintQuietModules;
    request.bytes = symbology.unicodeInput ? data.toUtf8() : data.toLatin1();
    CodeSymbols::Bars symbol;
    QString error;
    // Throwing here means that a block without a valid symbol never comes to exist, so paint needs
    // no error case.
    if (!CodeSymbols::encodeBars(request, &symbol, &error)) throw PrintError(error);
    // The floor of 1 keeps the divisions in paint away from zero.
    m_symbolWidth = std::max(1.0f, symbol.width);
    m_symbolHeight = std::max(1.0f, symbol.height);
    m_bars = symbol.bars;
}

double ZintBarBlock::textHeight(Print::LayoutContext& ctx) const {
    const QFontMetricsF fm(zintBarTextFont(ctx, m_textSize), ctx.device());
    return fm.height() / ctx.deviceScale();
}

double ZintBarBlock::naturalWidth(Print::LayoutContext&) { return m_width; }

// The offered width is ignored, as the symbol keeps its fixed size and does not reflow.
double ZintBarBlock::heightFor(Print::LayoutContext& ctx, double) { return m_barHeight + m_textGap + textHeight(ctx); }

void ZintBarBlock::paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) {
    // Centres the symbol in the rectangle. In a narrower one it starts at the left edge and runs
    // past the right, since bars are not shrunk.
    const double left = rect.left() + std::max(0.0, (rect.width() - m_width) / 2);
    // A symbol 100 units wide drawn at 150 points gets 1.5 points per unit; height is scaled
    // separately.
    const double sx = m_width / m_symbolWidth;
    const double sy = m_barHeight / m_symbolHeight;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& b : m_bars)
        painter.drawRect(QRectF(left + b.x() * sx, rect.top() + b.y() * sy, b.width() * sx, b.height() * sy));
    const double s = ctx.deviceScale();
    // The origin moves while units are still points; after the scale one unit is one device unit,
    // which is why the text box is multiplied by s.
    painter.translate(left, rect.top() + m_barHeight + m_textGap);
    painter.scale(1 / s, 1 / s);
    painter.setFont(zintBarTextFont(ctx, m_textSize));
    painter.setPen(Qt::black);
    Print::paintTextRun(ctx, painter, m_text, [&] {
        painter.drawText(QRectF(0, 0, m_width * s, textHeight(ctx) * s), Qt::AlignHCenter | Qt::AlignTop, m_text);
    });
    painter.restore();
}
