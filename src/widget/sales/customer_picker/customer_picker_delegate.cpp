/*
 * Paints a customer row directly from the model's roles, without a widget for each row. Positions
 * are worked out left to right inside the row's rectangle and then mirrored for right-to-left
 * layouts. The base class's paint is not called, so whatever a row shows has to be drawn here.
 */
#include "widget/sales/customer_picker/customer_picker_delegate.h"

#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/customer_picker/customer_picker_model.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int kPickerRowHeight = 60;
constexpr int kPickerBadge = 38;
}  // namespace

QSize CustomerPickerDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: the list gives every row its whole width, less
    // its scroll bar when it has one.
    return {1, kPickerRowHeight};
}

void CustomerPickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // The view uses the same painter for the other rows, so the pen, brush, font and direction set
    // here are put back by restore() at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    if (option.state & QStyle::State_MouseOver) painter->fillRect(r, KitPalette::cream);
    const Qt::LayoutDirection dir = option.direction;
    painter->setLayoutDirection(dir);
    // The painter does not mirror "leading" by itself.
    const Qt::Alignment lead = QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter);

    // In a row 480 wide and 60 high the badge starts at x 10 and y 11, as (60 - 38) / 2 is 11.
    // Right to left, visualRect moves it to x 432, leaving the same gap of 10 on the other side.
    const QRect badge = QStyle::visualRect(dir, r, QRect(r.left() + 10, r.top() + (r.height() - kPickerBadge) / 2,
                                                         kPickerBadge, kPickerBadge));
    painter->setPen(Qt::NoPen);
    painter->setBrush(KitPalette::alpha(KitPalette::navy, 0.12));
    painter->drawEllipse(badge);
    // Taking 8 off each side of the 38 pixel badge leaves 22, the size the icon is asked for, so
    // it is not stretched.
    painter->drawPixmap(badge.adjusted(8, 8, -8, -8), AppIcons::pixmap(AppIcon::Person, KitPalette::navy, 22));

    const int textStart = r.left() + 10 + kPickerBadge + 12;
    const QRect nameRect =
        QStyle::visualRect(dir, r, QRect(textStart, r.top() + 8, r.right() - textStart - 10, r.height() / 2 - 6));
    const QRect balanceRect = QStyle::visualRect(
        dir, r, QRect(textStart, r.top() + r.height() / 2, r.right() - textStart - 10, r.height() / 2 - 8));
    QFont bold = option.font;
    bold.setBold(true);
    // The bold font must be set before the name is shortened, because fontMetrics() measures with
    // the painter's current font.
    painter->setFont(bold);
    painter->setPen(KitPalette::darkNavy);
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(nameRect, lead,
                      painter->fontMetrics().elidedText(name, Qt::ElideRight, nameRect.width()));
    painter->setFont(option.font);
    painter->setPen(index.data(CustomerPickerModel::BalanceColorRole).value<QColor>());
    painter->drawText(balanceRect, lead,
                      txt("118") + index.data(CustomerPickerModel::BalanceRole).toString() + QLatin1Char(' ') +
                          index.data(CustomerPickerModel::BalanceCaptionRole).toString());

    painter->setPen(KitPalette::line);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}
