#include "screen/shared_screen/help_center/help_chevron.h"

#include "widget/general/app_icons.h"

#include <QTransform>

QPixmap helpChevron(bool open, const QColor& color, Qt::LayoutDirection dir, int size) {
    const QPixmap down = AppIcons::pixmap(AppIcon::ChevronDown, color, size);
    if (open) return down;
    const qreal turn = dir == Qt::RightToLeft ? 90 : -90;
    QPixmap turned = down.transformed(QTransform().rotate(turn), Qt::SmoothTransformation);
    turned.setDevicePixelRatio(down.devicePixelRatio());
    return turned;
}
