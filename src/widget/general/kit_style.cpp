#include "widget/general/kit_style.h"

#include <QApplication>
#include <QHeaderView>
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

void KitStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Qt floors a header's sections at the font's widest glyph, some 90 px
    // with the Arabic face: a table that shares its width among narrow
    // columns ("#", a quantity) was pushed past its right edge, its last
    // column cut. A header left at that floor gets one of two digits.
    auto* header = qobject_cast<QHeaderView*>(widget);
    if (!header || header->orientation() != Qt::Horizontal) return;
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (header->minimumSectionSize() != header->fontMetrics().maxWidth() + margin) return;
    header->setMinimumSectionSize(header->fontMetrics().horizontalAdvance(QStringLiteral("00")) + margin);
}
