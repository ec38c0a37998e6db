/*
 * Encodes the text once, in the constructor, and keeps the symbol as rectangles measured in
 * modules. Painting scales those to points, so repeated paints need no new encoding. Both size
 * queries answer with the fixed side, whatever width is offered.
 */
#include "documents/sales_print/qr_code_block.h"

#include "documents/barcode/code_symbols.h"
#include "documents/print/print_format.h"

#include <QPainter>

#include <memory>

namespace {

constexpr int kQrQuietModules = 2;

}  // namespace

QrCodeBlock::QrCodeBlock(const QString& text, double side, Level level) : m_side(side) {
    CodeSymbols::QrModules code;
    QString error;
    // A failed encoding leaves the constructor as an exception, which also passes through make, so
    // no block exists without its symbol.
    if (!CodeSymbols::encodeQr(text.toUtf8(), level == Level::Low ? CodeSymbols::QrLevel::Low : CodeSymbols::QrLevel::Medium,
                               CodeSymbols::QrSplit::Whole8Bit, &code, &error))
        throw PrintError(error);
    const int width = code.width;
    // The quiet zone counts on both sides: a 21-module code spans 25, so a side of 100 points
    // gives 4 points a module.
    m_modules = width + 2 * kQrQuietModules;
    for (int y = 0; y < width; ++y) {
        // Runs of dark modules in a row become one rectangle: fewer paths.
        int x = 0;
        while (x < width) {
            if (!(code.dark.at(y * width + x))) {
                ++x;
                continue;
            }
            // Dark modules at x 3, 4 and 5 become one rectangle at x 5, width 3.
            const int start = x;
            while (x < width && (code.dark.at(y * width + x))) ++x;
            m_dark.append(QRectF(start + kQrQuietModules, y + kQrQuietModules, x - start, 1));
        }
    }
}

Print::BlockPtr QrCodeBlock::make(const QString& text, double side, Level level) {
    return std::make_shared<QrCodeBlock>(text, side, level);
}

double QrCodeBlock::naturalWidth(Print::LayoutContext&) { return m_side; }

double QrCodeBlock::heightFor(Print::LayoutContext&, double) { return m_side; }

void QrCodeBlock::paint(Print::LayoutContext&, QPainter& painter, const QRectF& rect) {
    const double unit = m_side / m_modules;
    // Centres the code across the rectangle; one narrower than the side starts it at the left
    // edge.
    const double left = rect.left() + std::max(0.0, (rect.width() - m_side) / 2);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& r : m_dark)
        // A hair of overlap keeps anti-aliasing from leaving seams between rows.
        painter.drawRect(QRectF(left + r.x() * unit, rect.top() + r.y() * unit, r.width() * unit, unit + 0.01));
    painter.restore();
}
