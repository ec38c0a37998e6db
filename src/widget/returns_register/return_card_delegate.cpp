/*
 * Paints a return as a card in six bands, from the number pill down to the details button, moving
 * a running y by each band's height and one gap. Rectangles are worked out left to right and
 * passed through look.vis before drawing. The button's place comes from partRect in both paint and
 * editorEvent, and a left click inside it emits detailsRequested with the row's id. The card's
 * texts and the refund colour come from ReturnCardsModel's roles.
 */
#include "widget/returns_register/return_card_delegate.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/card_paint.h"
#include "widget/general/kit_palette.h"
#include "widget/returns_register/return_cards_model.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// paint steps through these same heights, so a band added or resized there must also be counted in
// kCardHeight, or the button no longer meets the end of the running y.
constexpr int kCardPad = 12;
constexpr int kCardGap = 6;
constexpr int kTopH = 28;
constexpr int kLineH = 24;
constexpr int kMoneyH = 32;
constexpr int kButtonH = 34;
constexpr int kCardMargin = 6;  // between cards, where the divider runs
constexpr int kCurrencySide = 16;

// Every card is as tall as one with a reason (its line elided to the card's
// width, blank without one): the list lays out thousands of cards from one
// height, without reading a row it does not show.
constexpr int kCardHeight =
    2 * kCardPad + kTopH + 3 * kLineH + kMoneyH + kButtonH + 5 * kCardGap + 2 * kCardMargin;

// The extra 20 px is the padding of a pill, 10 on each side of a centred text.
int textWidth(const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s) + 20; }

}  // namespace

// The currency symbol is fetched once here and kept for the delegate's life, not looked up for
// each card painted. A null pixmap means the amount is drawn without one.
ReturnCardDelegate::ReturnCardDelegate(ReturnSide side, QObject* parent)
    : QStyledItemDelegate(parent), m_side(side), m_currency(CurrencyPixmaps::chosenSymbol(kCurrencySide)) {}

// Comes to 232 px: 24 padding, 28 top line, 72 for three lines, 32 money, 34 button, 30 gaps and
// 12 margins.
int ReturnCardDelegate::cardHeight() { return kCardHeight; }

QSize ReturnCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width() > 0 ? option.rect.width() : 400, kCardHeight};
}

QRect ReturnCardDelegate::partRect(const QRect& cell, Part part, Qt::LayoutDirection dir) {
    // In a cell of 400 by 232 at 0,0 the card spans 6 to 393 across and 6 to 225 down, and the
    // inner area 18 to 381 and 18 to 213.
    const QRect card = cell.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    const QRect inner = card.adjusted(kCardPad, kCardPad, -kCardPad, -kCardPad);
    QRect r;
    switch (part) {
    // This is the widest the pill can get; paint narrows it to its text.
    case Part::NumberPill: r = QRect(inner.left(), inner.top(), inner.width() / 2, kTopH); break;
    case Part::DateChip: r = QRect(inner.right() - 110, inner.top(), 110, kTopH); break;
    // bottom() is the last row inside a QRect, hence the + 1. In the 232 px cell the button covers
    // y 180 to 213, and 180 is also where paint's y stands after five bands.
    case Part::DetailsButton: r = QRect(inner.left(), inner.bottom() - kButtonH + 1, inner.width(), kButtonH); break;
    }
    return QStyle::visualRect(dir, cell, r);
}

void ReturnCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const CardPaint look(p, option);
    const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;

    // The insets repeat those of partRect; changing one without the other moves the button against
    // the rest of the card.
    const QRect card = look.cell.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    p->setPen(QPen(KitPalette::line, 1));
    p->setBrush(Qt::white);
    p->drawRoundedRect(card, 10, 10);
    // The thin divider between cards.
    p->setPen(QPen(KitPalette::line, 1));
    // Runs along the cell's last pixel row, in the margin below the card.
    p->drawLine(look.cell.left() + 16, look.cell.bottom(), look.cell.right() - 16, look.cell.bottom());

    const QRect inner = card.adjusted(kCardPad, kCardPad, -kCardPad, -kCardPad);
    int y = inner.top();
    const qint64 id = index.data(ReturnCardsModel::IdRole).toLongLong();
    const QColor red = KitPalette::red;

    // 1. number pill and date chip.
    p->setFont(look.bold);
    const QString number = txt("582") + QLatin1Char(' ') + QString::number(id) + QLatin1Char('#');
    // The 22 px on top of the text's padding make room for the icon. Half the inner width is the
    // limit, so a long number cannot run into the date chip on a card of usual width.
    const QRect pill(inner.left(), y, qMin(textWidth(look.bold, number) + 22, inner.width() / 2), kTopH);
    // Drawn without text, because the icon and the number are placed separately on top of it.
    drawCardPill(p, look.vis(pill), QString(), red, KitPalette::alpha(red, 0.1));
    const QRect iconR = look.vis(QRect(pill.left() + 8, y + 6, 16, 16));
    p->drawPixmap(iconR, AppIcons::pixmap(AppIcon::Undo, red, 16, look.dir));
    p->setPen(red);
    p->drawText(look.vis(QRect(pill.left() + 28, y, pill.width() - 30, kTopH)), lead, number);
    p->setFont(look.base);
    const QString date = index.data(ReturnCardsModel::DateChipRole).toString();
    const QRect chip(inner.right() - 110, y, 110, kTopH);
    drawCardPill(p, look.vis(chip), date, KitPalette::grey, KitPalette::readOnlyFill);
    y += kTopH + kCardGap;

    // 2. returned invoice and the "Returned" badge.
    p->drawPixmap(look.vis(QRect(inner.left(), y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Receipt, KitPalette::grey, 16, look.dir));
    p->setPen(KitPalette::darkNavy);
    // The 140 px left free are for the badge at the far end of the line.
    p->drawText(look.vis(QRect(inner.left() + 22, y, inner.width() - 140, kLineH)), lead,
                txt("490") + QStringLiteral(" : ") + index.data(ReturnCardsModel::InvoiceNumberRole).toString() +
                    QLatin1Char('#'));
    const QString returned = txt("583");
    const int bw = textWidth(look.base, returned);
    drawCardPill(p, look.vis(QRect(inner.right() - bw, y + 2, bw, kLineH - 4)), returned, Qt::white, red);
    y += kLineH + kCardGap;

    // 3. party and item count.
    int x = inner.left();
    const QVariant party = index.data(ReturnCardsModel::PartyRole);
    // Without a party x stays at the start of the line, so the count pill moves up to the edge
    // instead of leaving a hole.
    if (!party.isNull()) {
        p->drawPixmap(look.vis(QRect(x, y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Person, KitPalette::grey, 16, look.dir));
        const QString who = txt(m_side == ReturnSide::Sales ? "411" : "185") + party.toString();
        // A long name is held to half the inner width, which keeps the count pill on the card.
        const int w = qMin(textWidth(look.base, who), inner.width() / 2);
        p->setPen(KitPalette::darkNavy);
        p->drawText(look.vis(QRect(x + 22, y, w, kLineH)), lead, who);
        x += 22 + w + 8;
    }
    const QString count = QString::number(index.data(ReturnCardsModel::ItemsCountRole).toLongLong()) +
                          QLatin1Char(' ') + txt("584");
    const int cw = textWidth(look.base, count);
    if (m_side == ReturnSide::Sales)
        drawCardPill(p, look.vis(QRect(x, y + 1, cw, kLineH - 2)), count, KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08),
                 KitPalette::navy);
    else drawCardPill(p, look.vis(QRect(x, y + 1, cw, kLineH - 2)), count, Qt::white, KitPalette::navy);
    y += kLineH + kCardGap;

    // 4. reason, as stored, on one line (its line stays blank without one).
    const QString reason = index.data(ReturnCardsModel::ReasonRole).toString();
    if (!reason.isEmpty()) {
        p->drawPixmap(look.vis(QRect(inner.left(), y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Info, KitPalette::gold, 16, look.dir));
        p->setPen(KitPalette::gold);
        const int room = inner.width() - 22;
        // simplified() folds line breaks and runs of blanks into single spaces, so a reason typed
        // over several lines still fits on one. The label is part of the elided text and counts
        // towards the room.
        const QString shown = QFontMetrics(p->font()).elidedText(txt("501") + reason.simplified(), Qt::ElideRight, room);
        p->drawText(look.vis(QRect(inner.left() + 22, y, room, kLineH)), lead, shown);
    }
    // Advances with or without a reason, since the fixed card height counts this line either way.
    y += kLineH + kCardGap;

    // 5. amount and refund method.
    p->setFont(look.bold);
    const QString amount = index.data(ReturnCardsModel::AmountRole).toString();
    const int textW = textWidth(look.bold, amount);
    // The pill widens by 22 px for the symbol and its gap only when there is a symbol to draw.
    const int aw = textW + 24 + (m_currency.isNull() ? 0 : kCurrencySide + 6);
    const QRect money(inner.left(), y, aw, kMoneyH);
    drawCardPill(p, look.vis(money), QString(), KitPalette::green, KitPalette::alpha(KitPalette::green, 0.1));
    p->drawPixmap(look.vis(QRect(money.left() + 8, y + 8, 16, 16)), AppIcons::pixmap(AppIcon::Money, KitPalette::green, 16, look.dir));
    p->setPen(KitPalette::green);
    p->drawText(look.vis(QRect(money.left() + 28, y, textW + 2, kMoneyH)), lead, amount);
    if (!m_currency.isNull())
        p->drawPixmap(look.vis(QRect(money.left() + 28 + textW + 4, y + (kMoneyH - kCurrencySide) / 2, kCurrencySide, kCurrencySide)),
                      m_currency);
    p->setFont(look.base);
    const QString method = index.data(ReturnCardsModel::RefundTextRole).toString();
    const QColor mc = index.data(ReturnCardsModel::RefundColorRole).value<QColor>();
    drawCardPill(p, look.vis(QRect(money.right() + 10, y + 4, textWidth(look.base, method), kMoneyH - 8)), method, mc,
             KitPalette::alpha(mc, 0.1), KitPalette::alpha(mc, 0.3));
    y += kMoneyH + kCardGap;

    // 6. "View Details".
    const QRect button = partRect(look.cell, Part::DetailsButton, look.dir);
    p->setPen(QPen(KitPalette::navy, 1));
    p->setBrush(Qt::NoBrush);
    // An outline drawn with a 1 px pen reaches one pixel beyond the rectangle at the right and
    // bottom, which the adjustment takes back.
    p->drawRoundedRect(button.adjusted(0, 0, -1, -1), 8, 8);
    p->setPen(KitPalette::navy);
    p->drawText(button, Qt::AlignCenter, txt("585"));
}

bool ReturnCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Other mouse buttons, and releases elsewhere on the card, go on to the base class.
        if (me->button() == Qt::LeftButton &&
            partRect(option.rect, Part::DetailsButton, option.direction).contains(me->position().toPoint())) {
            Q_EMIT detailsRequested(index.data(ReturnCardsModel::IdRole).toLongLong());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
