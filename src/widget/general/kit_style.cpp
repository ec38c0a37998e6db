#include "widget/general/kit_style.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>

KitStyle::KitStyle() : QProxyStyle() { setObjectName(QStringLiteral("kitStyle")); }

void KitStyle::install() {
    if (qobject_cast<KitStyle*>(QApplication::style())) return;
    QApplication::setStyle(new KitStyle);
}

void KitStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                            const QString& text, QPalette::ColorRole textRole) const {
    // The label of a right-to-left button with an icon comes with its
    // rectangle already placed beside the icon: its alignment is meant as
    // seen, not to be mirrored by the painter.
    if (painter && painter->layoutDirection() == Qt::RightToLeft && (flags & Qt::AlignRight) && !(flags & Qt::AlignAbsolute)) {
        const auto* button = dynamic_cast<const QPushButton*>(painter->device());
        if (button && button->isRightToLeft() && !button->icon().isNull() && button->text() == text)
            flags |= Qt::AlignAbsolute;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}
