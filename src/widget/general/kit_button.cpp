#include "widget/general/kit_button.h"

#include "widget/general/app_icons.h"
#include "widget/general/elided_label.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QtMath>

namespace {
constexpr int kIcon = 20;
constexpr int kGap = 8;
}  // namespace

KitButton::KitButton(const QString& text, AppIcon icon, QWidget* parent)
    : QPushButton(text, parent), m_icon(icon), m_fill(KitPalette::navy) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

QSize KitButton::sizeHint() const {
    const int iconW = m_icon == AppIcon::None ? 0 : kIcon + kGap;
    return {iconW + qCeil(QFontMetricsF(font()).horizontalAdvance(text())) + 36, 44};
}

void KitButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_fill;
    if (!isEnabled()) fill = KitPalette::grey;
    else if (isDown()) fill = m_fill.darker(125);
    else if (underMouse()) fill = m_fill.lighter(115);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), m_radius, m_radius);
    p.fillPath(path, fill);
    if (hasFocus()) {
        p.setPen(QPen(KitPalette::gold, 2));
        p.drawPath(path);
    }
    const Qt::LayoutDirection dir = layoutDirection();
    const int iconW = m_icon == AppIcon::None ? 0 : kIcon + kGap;
    const int room = width() - 24;
    const QString shown = elideToWidth(font(), text(), qMax(0, room - iconW));
    const int textW = qCeil(QFontMetricsF(font()).horizontalAdvance(shown));
    const int total = iconW + textW;
    // Laid out left to right, then mirrored: the icon comes first in reading order.
    const QRect group((width() - total) / 2, 0, total, height());
    if (iconW) {
        const QRect icon = QStyle::visualRect(dir, rect(), QRect(group.left(), (height() - kIcon) / 2, kIcon, kIcon));
        p.drawPixmap(icon, AppIcons::pixmap(m_icon, Qt::white, kIcon, dir));
    }
    const QRect textRect = QStyle::visualRect(dir, rect(), QRect(group.left() + iconW, 0, textW + 2, height()));
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
