/*
 * Draws a round stamp as a print block of fixed size. The constructor builds the middle column of
 * texts once, the size methods report the side of the square, and paint draws rings and dots
 * before placing that column over the centre.
 */
#include "documents/sales_register_print/register_stamp_block.h"

#include "core/localization/my_translation.h"

#include <algorithm>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace {

// A pen spreads evenly to both sides of its path, so the path is drawn half a width further in.
// With radius 50 and width 3 it runs at 48.5 and the ink ends exactly at 50, inside the block.
void stampRing(QPainter& p, const QPointF& centre, double radius, double width) {
    p.setPen(QPen(Qt::black, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - width / 2, radius - width / 2);
}

void stampDots(QPainter& p, const QPointF& centre, double radius, double dot, int count) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < count; ++i) {
        // Dots are spread evenly over the circle: 8 of them stand 45 degrees apart, 24 stand 15
        // degrees apart.
        const double a = (360.0 / count) * i * M_PI / 180.0;
        p.drawEllipse(QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)), dot / 2, dot / 2);
    }
}

}  // namespace

RegisterStampBlock::RegisterStampBlock(bool roll, const QString& amount, const QString& date, const QImage& currency)
    : m_roll(roll), m_side(roll ? 100 : 130) {
    using namespace Print;
    const double paidSize = roll ? 14 : 18;
    m_centre = column(Blocks{text(txt("288"), {paidSize, true, Qt::black}, {Qt::AlignHCenter}), gap(roll ? 4 : 0),
                             row(Blocks{text(amount, {10, true, Qt::black}), hgap(3), image(currency, roll ? 12 : 14, roll ? 12 : 14)},
                                 Spread::Center),
                             gap(roll ? 3 : 4), text(date, {8, false, Qt::black}, {Qt::AlignHCenter})});
}

Print::BlockPtr RegisterStampBlock::make(bool roll, const QString& amount, const QString& date, const QImage& currency) {
    return std::make_shared<RegisterStampBlock>(roll, amount, date, currency);
}

double RegisterStampBlock::naturalWidth(Print::LayoutContext&) { return m_side; }

double RegisterStampBlock::heightFor(Print::LayoutContext&, double) { return m_side; }

void RegisterStampBlock::paint(Print::LayoutContext& ctx, QPainter& painter, const QRectF& rect) {
    // Centres the stamp in a wider space: 180 points for a side of 100 leave 40 on the left. In a
    // narrower space it starts at the left edge.
    const double left = rect.left() + std::max(0.0, (rect.width() - m_side) / 2);
    const QRectF square(left, rect.top(), m_side, m_side);
    const QPointF c = square.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = m_side / 2;
    stampRing(painter, c, r, 3);
    stampRing(painter, c, r - 8, 2);
    if (m_roll) {
        stampDots(painter, c, 38, 4, 8);
    } else {
        stampRing(painter, c, r - 20, 1);
        stampDots(painter, c, 55, 3, 24);
        stampDots(painter, c, 35, 4, 8);
    }
    // Pen, brush and antialiasing are put back before the texts are painted, so they do not
    // inherit the dots' settings.
    painter.restore();
    const double inner = m_side * 0.5;
    // The height is measured at the same width that is painted, half the side; otherwise wrapped
    // text would sit off centre.
    const double h = m_centre->heightFor(ctx, inner);
    m_centre->paint(ctx, painter, QRectF(c.x() - inner / 2, c.y() - h / 2, inner, h));
}
