#include "register_fixture.h"

#include "widget/general/kit_palette.h"
#include "widget/returns_register/return_card_delegate.h"
#include "widget/returns_register/return_cards_model.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

namespace {

// How many pixels of the band are dark enough to be text.
int inkIn(const QImage& image, const QRect& band) {
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (image.rect().contains(x, y) && image.pixelColor(x, y).lightness() < 140) ++n;
    return n;
}

}  // namespace

// A right-to-left card keeps each text beside its icon at the right, even
// when the painter it is handed runs left to right (as the zoom frame's
// scene does): never the icon at one edge and its text at the other.
TEST_F(ReturnsRegisterTest, ARightToLeftCardKeepsItsTextsBesideTheirIcons) {
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, 12, ReturnCardsModel::IdRole);
    model.setData(index, QStringLiteral("2026-03-01"), ReturnCardsModel::DateChipRole);
    model.setData(index, QStringLiteral("7"), ReturnCardsModel::InvoiceNumberRole);
    model.setData(index, QStringLiteral("سالم"), ReturnCardsModel::PartyRole);
    model.setData(index, 2, ReturnCardsModel::ItemsCountRole);
    model.setData(index, QString(), ReturnCardsModel::ReasonRole);
    model.setData(index, QStringLiteral("25.00"), ReturnCardsModel::AmountRole);
    model.setData(index, QStringLiteral("نقدي"), ReturnCardsModel::RefundTextRole);
    model.setData(index, KitPalette::green, ReturnCardsModel::RefundColorRole);

    ReturnCardDelegate delegate(ReturnSide::Sales);
    QStyleOptionViewItem option;
    option.direction = Qt::RightToLeft;
    option.font = QFont(QStringLiteral("Noto Sans Arabic"), 10);
    const QSize size(640, delegate.sizeHint(option, index).height());
    option.rect = QRect(QPoint(0, 0), size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setLayoutDirection(Qt::LeftToRight);
        delegate.paint(&p, option, index);
    }
    // The returned-invoice line (the card's second line, 52 to 76 px down):
    // its receipt icon sits at the right edge, its text must end just left
    // of the icon, and nothing of it may stand in the middle-left of the card
    // (the "Returned" badge alone takes the far left corner).
    const QRect pill = ReturnCardDelegate::partRect(option.rect, ReturnCardDelegate::Part::NumberPill, Qt::RightToLeft);
    ASSERT_GT(pill.center().x(), size.width() / 2) << "the number pill starts at the right";
    const QRect nearIcon(440, 54, 155, 20);
    const QRect middleLeft(110, 54, 220, 20);
    EXPECT_GT(inkIn(image, nearIcon), 20) << "the text stands beside its icon";
    EXPECT_EQ(inkIn(image, middleLeft), 0) << "nothing of that line away from its icon";
}
