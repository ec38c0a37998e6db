/*
 * Paints two kinds of row, chosen by the model's header role: a category title, or a screen card
 * with an icon, a title and a mark. Everything is placed by leading and trailing edges and
 * resolved with the option's direction, so one set of numbers serves both reading directions. The
 * heights in sizeHint include the insets that paint takes off.
 */
#include "widget/favorites/favorites_dialog_delegate.h"

#include "core/constant/app_icon.h"
#include "widget/favorites/favorites_dialog_model.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

void FavoritesDialogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The painter is shared between rows, so pen, brush and font are restored on both ways out.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection dir = option.direction;
    QFont f = option.font;
    if (index.data(FavoritesDialogModel::IsHeaderRole).toBool()) {
        f.setPixelSize(13);
        f.setBold(true);
        painter->setFont(f);
        painter->setPen(KitPalette::gold);
        // The inset at the top only pushes the title down, nearer to the entries it heads.
        const QRect r = option.rect.adjusted(8, 8, -8, 0);
        // visualAlignment returns an absolute alignment, so the painter does not mirror it a
        // second time.
        painter->drawText(r, int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter)),
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
        return;
    }
    const bool favorite = index.data(FavoritesDialogModel::IsFavoriteRole).toBool();
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QRectF card = QRectF(option.rect).adjusted(4, 3, -4, -3);
    QPainterPath path;
    path.addRoundedRect(card, 10, 10);
    painter->fillPath(path, hovered ? KitPalette::cream : QColor(Qt::white));
    painter->setPen(QPen(favorite ? KitPalette::green : KitPalette::line, favorite ? 1.5 : 1));
    painter->drawPath(path);

    const QRect inner = card.toRect().adjusted(12, 0, -12, 0);
    const QRect iconRect = QStyle::alignedRect(dir, Qt::AlignLeading | Qt::AlignVCenter, QSize(22, 22), inner);
    // The model hands the icon over as an int, converted back here.
    const auto icon = static_cast<AppIcon>(index.data(FavoritesDialogModel::IconRole).toInt());
    painter->drawPixmap(iconRect, AppIcons::pixmap(icon, KitPalette::navy, 22, dir));
    const QRect markRect = QStyle::alignedRect(dir, Qt::AlignTrailing | Qt::AlignVCenter, QSize(22, 22), inner);
    painter->drawPixmap(markRect, AppIcons::pixmap(favorite ? AppIcon::CheckCircle : AppIcon::Plus,
                                                   favorite ? KitPalette::green : KitPalette::grey, 22, dir));
    if (!favorite) {
        painter->setPen(QPen(KitPalette::grey, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(markRect).adjusted(-1, -1, 1, 1));
    }
    // Leaves 34 pixels at each end: the 22 of the icon or mark plus a gap of 12. In a 500-wide row
    // starting at 0, inner runs from 16 to 484, the text from 50 to 450, and the mark starts at
    // 462.
    const QRect textRect = QStyle::visualRect(dir, inner, inner.adjusted(34, 0, -34, 0));
    f.setPixelSize(14);
    painter->setFont(f);
    painter->setPen(KitPalette::darkNavy);
    painter->drawText(textRect, int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter)),
                      QFontMetrics(f).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width()));
    painter->restore();
}

QSize FavoritesDialogDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // An entry's 48 pixels leave a card 42 high after the 3-pixel insets.
    return {300, index.data(FavoritesDialogModel::IsHeaderRole).toBool() ? kHeaderHeight : kRowHeight};
}
