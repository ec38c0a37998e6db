/*
 * Paints a list row in layers: background, hover tint, bottom line, id badge, then name. Positions
 * are worked out as if for left to right and mirrored through QStyle, so one set of numbers serves
 * both directions. The fixed height from sizeHint keeps all rows alike.
 */
#include "widget/sales/pos/modern_table_row_delegate.h"

#include "widget/general/kit_palette.h"
#include "widget/sales/pos/pos_items_model.h"

#include <QPainter>
#include <QStyle>

void ModernTableRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The painter is shared with the view's other rows, so its pen, brush and hints are put back
    // at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    p->fillRect(r, index.row() % 2 == 1 ? KitPalette::alpha(KitPalette::navy, 0.04) : QColor(Qt::white));
    if (option.state & QStyle::State_MouseOver) p->fillRect(r, KitPalette::alpha(KitPalette::navy, 0.06));
    p->setPen(KitPalette::line);
    p->drawLine(r.bottomLeft(), r.bottomRight());

    const Qt::LayoutDirection dir = option.direction;
    // In a row 44 high the badge starts (44 - 24) / 2 = 10 below the top.
    const QRect badge = QStyle::visualRect(dir, r, QRect(r.left() + 10, r.top() + (r.height() - 24) / 2, 40, 24));
    p->setPen(Qt::NoPen);
    p->setBrush(KitPalette::alpha(KitPalette::navy, 0.1));
    p->drawRoundedRect(badge, 6, 6);
    p->setPen(KitPalette::navy);
    const QString id = index.data(PosItemsModel::IdRole).toString();
    p->drawText(badge, Qt::AlignCenter, option.fontMetrics.elidedText(id, Qt::ElideRight, badge.width() - 4));

    // 62 is the badge's 10 + 40 and a gap of 12; taking 72 off the width leaves 10 free at the far
    // end.
    const QRect nameRect = QStyle::visualRect(dir, r, QRect(r.left() + 62, r.top(), r.width() - 72, r.height()));
    p->setPen(KitPalette::darkNavy);
    const QString name = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                       nameRect.width());
    p->drawText(nameRect, int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter)), name);
    p->restore();
}

QSize ModernTableRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {200, kRowHeight};
}
