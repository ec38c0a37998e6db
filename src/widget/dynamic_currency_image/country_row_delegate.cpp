#include "widget/dynamic_currency_image/country_row_delegate.h"

#include "widget/dynamic_currency_image/country_list_model.h"
#include "widget/general/kit_palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

void CountryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection dir = option.direction;
    const QRect r = option.rect.adjusted(4, 2, -4, -2);
    const bool selected = index.data(CountryListModel::SelectedRole).toBool();
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    if (selected || hovered) {
        QPainterPath bg;
        bg.addRoundedRect(QRectF(r), 8, 8);
        painter->fillPath(bg, selected ? KitPalette::alpha(KitPalette::navy, 0.10) : KitPalette::cream);
    }
    const int pic = CountryListModel::kPictureSize;
    const QRect inner = r.adjusted(10, 0, -10, 0);
    const QRect picRect = QStyle::alignedRect(dir, Qt::AlignLeading | Qt::AlignVCenter, QSize(pic, pic), inner);
    painter->drawPixmap(picRect, index.data(Qt::DecorationRole).value<QPixmap>());

    QFont f = option.font;
    f.setPixelSize(14);
    const QString symbol = index.data(CountryListModel::SymbolRole).toString();
    const int symbolW = QFontMetrics(f).horizontalAdvance(symbol) + 4;
    const QRect symbolRect = QStyle::alignedRect(dir, Qt::AlignTrailing | Qt::AlignVCenter, QSize(symbolW, r.height()), inner);
    painter->setFont(f);
    painter->setPen(KitPalette::grey);
    painter->drawText(symbolRect, Qt::AlignCenter, symbol);

    QRect nameRect = inner.adjusted(pic + 12, 0, -(symbolW + 8), 0);
    nameRect = QStyle::visualRect(dir, inner, nameRect);
    f.setBold(selected);
    painter->setFont(f);
    painter->setPen(selected ? KitPalette::navy : KitPalette::darkNavy);
    const QString name =
        QFontMetrics(f).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, nameRect.width());
    painter->drawText(nameRect, int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter)), name);
    painter->restore();
}

QSize CountryRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, kRowHeight}; }
