/*
 * Draws item cards and animates the one under the pointer. setHovered records the entered and the
 * left card and starts one animation for each; every animation step emits repaintNeeded, and paint
 * then asks scaleOf for the card's current size. The delegate does not repaint a view itself, so
 * its user has to report the pointer through setHovered and connect repaintNeeded to an update.
 */
#include "widget/sales/pos/custom_sales_invoice_items_list.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/pos_items_model.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>
#include <QVariantAnimation>

namespace {

QVariantAnimation* makeCardAnimation(QObject* owner, double from, double to) {
    auto* a = new QVariantAnimation(owner);
    a->setStartValue(from);
    a->setEndValue(to);
    a->setDuration(CustomSalesInvoiceItemsList::kHoverMs);
    a->setEasingCurve(QEasingCurve::OutCubic);
    return a;
}

// At most two lines of the name, the second cut with an ellipsis.
void drawCardName(QPainter* p, const QRect& r, const QString& name, const QFont& font) {
    QTextLayout layout(name, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics fm(font);
    QStringList lines;
    layout.beginLayout();
    for (int n = 0; n < 2; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(r.width());
        // The second line takes the whole rest of the name, not just the part that fits, because
        // elidedText adds the ellipsis only when it is given text that is too wide.
        if (n == 1) lines.append(fm.elidedText(name.mid(line.textStart()), Qt::ElideRight, r.width()));
        else lines.append(name.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    const int top = r.top() + (r.height() - int(lines.size()) * fm.height()) / 2;
    for (int n = 0; n < lines.size(); ++n)
        p->drawText(QRect(r.left(), top + n * fm.height(), r.width(), fm.height()), Qt::AlignCenter, lines.at(n));
}

}  // namespace

CustomSalesInvoiceItemsList::CustomSalesInvoiceItemsList(QObject* parent)
    : QStyledItemDelegate(parent), m_grow(makeCardAnimation(this, 1.0, kHoverScale)),
      m_shrink(makeCardAnimation(this, kHoverScale, 1.0)) {
    connect(m_grow, &QVariantAnimation::valueChanged, this, &CustomSalesInvoiceItemsList::repaintNeeded);
    connect(m_shrink, &QVariantAnimation::valueChanged, this, &CustomSalesInvoiceItemsList::repaintNeeded);
}

void CustomSalesInvoiceItemsList::setHovered(const QModelIndex& index) {
    if (index == m_hovered) return;
    if (m_hovered.isValid()) {
        // One leaving card is remembered. When the pointer goes quickly from A to B to C, B starts
        // to shrink and A is drawn at its normal size at once.
        m_leaving = m_hovered;
        m_shrink->stop();
        m_shrink->start();
    }
    m_hovered = index;
    // Stopped even when no card is entered, so the growth does not go on asking for repaints with
    // nothing to grow.
    m_grow->stop();
    if (index.isValid()) m_grow->start();
    emit repaintNeeded();
}

double CustomSalesInvoiceItemsList::scaleOf(const QModelIndex& index) const {
    // A finished growth is no longer Running, so the full hover scale is returned for as long as
    // the pointer stays. The isValid test matters because an invalid index equals an empty
    // m_hovered.
    if (index.isValid() && index == m_hovered)
        return m_grow->state() == QAbstractAnimation::Running ? m_grow->currentValue().toDouble() : kHoverScale;
    if (index.isValid() && index == m_leaving && m_shrink->state() == QAbstractAnimation::Running)
        return m_shrink->currentValue().toDouble();
    return 1.0;
}

QSize CustomSalesInvoiceItemsList::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return m_cardSize;
}

void CustomSalesInvoiceItemsList::paint(QPainter* p, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    const bool hover = index == m_hovered;
    const double scale = scaleOf(index);
    // The margin of 4 leaves room for the growth. In the default 120 by 141 cell the card is 112
    // by 133, and at 1.03 it gains about 1.7 on the left and right and 2 at the top and bottom.
    QRectF card = QRectF(option.rect).adjusted(4, 4, -4, -4);
    if (scale != 1.0) {
        const QPointF c = card.center();
        // setSize keeps the top-left corner in place, so the centre is put back afterwards to make
        // the card grow evenly on all sides.
        card.setSize(card.size() * scale);
        card.moveCenter(c);
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The shadow deepens under the pointer.
    p->setPen(Qt::NoPen);
    p->setBrush(KitPalette::alpha(Qt::black, hover ? 0.12 : 0.05));
    p->drawRoundedRect(card.translated(0, hover ? 4 : 2), 12, 12);
    p->setBrush(Qt::white);
    p->setPen(QPen(hover ? KitPalette::navy : KitPalette::line, hover ? 1.5 : 1.0));
    p->drawRoundedRect(card, 12, 12);

    const QFontMetrics fm(option.font);
    // Two text lines plus 10 of padding are reserved even for a short name, so pictures have the
    // same height on all cards of one size.
    const double nameHeight = fm.height() * 2 + 10;
    const QRectF pictureArea(card.left() + 1, card.top() + 1, card.width() - 2, card.height() - nameHeight - 1);
    QPainterPath clip;
    clip.addRoundedRect(pictureArea, 11, 11);
    p->setClipPath(clip);
    p->fillRect(pictureArea, KitPalette::cream);
    const QImage picture = m_pictures.picture(index.data(PosItemsModel::ImageRole).toString(),
                                              pictureArea.size().toSize());
    if (!picture.isNull()) {
        // Cuts a piece the size of the area from the middle of the picture, so it is drawn
        // unscaled: a picture 150 wide over an area 110 wide is read from x = 20.
        const QRectF source((picture.width() - pictureArea.width()) / 2, (picture.height() - pictureArea.height()) / 2,
                            pictureArea.width(), pictureArea.height());
        p->drawImage(pictureArea, picture, source);
    } else {
        // The placeholder takes 40% of the shorter side, 36 for an area of 110 by 90. The pixmap
        // is requested at 8 or more so that a tiny area never asks for an empty one.
        const int side = int(qMin(pictureArea.width(), pictureArea.height()) * 0.4);
        const QPixmap placeholder = AppIcons::pixmap(AppIcon::Box, KitPalette::grey, qMax(side, 8));
        const QRectF at(pictureArea.center() - QPointF(side / 2.0, side / 2.0), QSizeF(side, side));
        p->drawPixmap(at.toRect(), placeholder);
    }
    p->setClipping(false);

    // "#id" at the picture's top-left corner, whatever the reading direction.
    QFont small = option.font;
    // A font sized in pixels reports a point size of -1, and the lower bound turns that into 6.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 2));
    const QString badge = QStringLiteral("#") + index.data(PosItemsModel::IdRole).toString();
    const QFontMetrics sm(small);
    const QRectF badgeRect(pictureArea.left() + 6, pictureArea.top() + 6, sm.horizontalAdvance(badge) + 10,
                           sm.height() + 2);
    p->setPen(Qt::NoPen);
    p->setBrush(KitPalette::alpha(KitPalette::navy, 0.85));
    p->drawRoundedRect(badgeRect, 6, 6);
    p->setFont(small);
    p->setPen(Qt::white);
    p->drawText(badgeRect, Qt::AlignCenter, badge);

    p->setFont(option.font);
    p->setPen(KitPalette::darkNavy);
    const QRect nameRect = QRectF(card.left() + 6, card.bottom() - nameHeight + 2, card.width() - 12, nameHeight - 4)
                               .toRect();
    drawCardName(p, nameRect, index.data(Qt::DisplayRole).toString(), option.font);
    p->restore();
}
