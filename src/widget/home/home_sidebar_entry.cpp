/*
 * Paints a sidebar entry by hand, with m_fill between 0 and 1 driving its colours. setSelected()
 * runs the animation, whose value goes into m_fill and requests a repaint; paintEvent() then mixes
 * background and foreground from it. Bold type and the arrow follow m_selected instead and switch
 * at once.
 */
#include "widget/home/home_sidebar_entry.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

HomeSidebarEntry::HomeSidebarEntry(const QString& id, const QString& title, AppIcon icon, std::function<void()> onTap,
                                   QWidget* parent)
    : TapTarget(std::move(onTap), parent), m_id(id), m_title(title), m_icon(icon),
      m_anim(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("HomeSidebarEntry"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    setFixedHeight(40);
    m_anim->setDuration(kHighlightMs);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_fill = v.toDouble();
        update();
    });
}

void HomeSidebarEntry::setSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    m_anim->stop();
    // Starts from the current fill and not from 0 or 1, so a change in mid-fade at 0.4 goes on
    // from 0.4 without a jump.
    m_anim->setStartValue(m_fill);
    m_anim->setEndValue(selected ? 1.0 : 0.0);
    if (isVisible()) {
        m_anim->start();
    } else {
        // An entry that is not on screen skips the fade and takes its final look directly.
        m_fill = selected ? 1.0 : 0.0;
        update();
    }
}

void HomeSidebarEntry::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (m_fill > 0) {
        QPainterPath path;
        path.addRoundedRect(r, 8, 8);
        p.fillPath(path, KitPalette::alpha(KitPalette::navy, m_fill));
    }
    const QColor fg = KitPalette::mix(KitPalette::darkNavy, Qt::white, m_fill);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int iconSize = 18;
    const qreal iconX = rtl ? r.right() - 10 - iconSize : r.left() + 10;
    p.drawPixmap(QRectF(iconX, r.center().y() - iconSize / 2.0, iconSize, iconSize),
                 AppIcons::pixmap(m_icon, fg, iconSize, layoutDirection()), QRectF());
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(m_selected);
    p.setFont(f);
    p.setPen(fg);
    const qreal arrow = m_selected ? 14 : 0;
    // Left to right at 160 px width, r runs from 2 to 158, the icon spans 12 to 30 and the text
    // starts at 38. It ends at 148, or at 134 when selected, which leaves 136 to 150 for the
    // arrow. Right to left swaps the two margins.
    QRectF text = r.adjusted(rtl ? 10 + arrow : iconSize + 18, 0, rtl ? -(iconSize + 18) : -(10 + arrow), 0);
    // AlignAbsolute stops Qt from mirroring left and right again, as rtl has already chosen the
    // side.
    p.drawText(text, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute,
               QFontMetrics(f).elidedText(m_title, Qt::ElideRight, int(text.width())));
    if (m_selected) {
        const QPixmap forward = AppIcons::forwardPixmap(Qt::white, int(arrow), layoutDirection());
        const qreal ax = rtl ? r.left() + 8 : r.right() - 8 - arrow;
        p.drawPixmap(QRectF(ax, r.center().y() - arrow / 2, arrow, arrow), forward, QRectF());
    }
}
