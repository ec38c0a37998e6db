#include "widget/returns_register/return_card_delegate.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/general/painted_pill.h"
#include "widget/returns_register/return_cards_model.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

constexpr int kCardPad = 12;
constexpr int kCardGap = 6;
constexpr int kTopH = 28;
constexpr int kLineH = 24;
constexpr int kMoneyH = 32;
constexpr int kButtonH = 34;
constexpr int kCardMargin = 6;  // between cards, where the divider runs
constexpr int kCurrencySide = 16;

bool hasReason(const QModelIndex& index) {
    return !index.data(ReturnCardsModel::ReasonRole).toString().isEmpty();
}

int cardHeight(bool reason) {
    return 2 * kCardPad + kTopH + 2 * kLineH + (reason ? kLineH + kCardGap : 0) + kMoneyH + kButtonH +
           4 * kCardGap + 2 * kCardMargin;
}

int textWidth(const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s) + 20; }

}  // namespace

ReturnCardDelegate::ReturnCardDelegate(ReturnSide side, QObject* parent)
    : QStyledItemDelegate(parent), m_side(side), m_currency(CurrencyPixmaps::chosenSymbol(kCurrencySide)) {}

QSize ReturnCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {option.rect.width() > 0 ? option.rect.width() : 400, cardHeight(hasReason(index))};
}

QRect ReturnCardDelegate::partRect(const QRect& cell, Part part, Qt::LayoutDirection dir) {
    const QRect card = cell.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    const QRect inner = card.adjusted(kCardPad, kCardPad, -kCardPad, -kCardPad);
    QRect r;
    switch (part) {
    case Part::NumberPill: r = QRect(inner.left(), inner.top(), inner.width() / 2, kTopH); break;
    case Part::DateChip: r = QRect(inner.right() - 110, inner.top(), 110, kTopH); break;
    case Part::DetailsButton: r = QRect(inner.left(), inner.bottom() - kButtonH + 1, inner.width(), kButtonH); break;
    }
    return QStyle::visualRect(dir, cell, r);
}

void ReturnCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Qt::LayoutDirection dir = option.direction;
    const QRect cell = option.rect;
    auto vis = [&](const QRect& r) { return QStyle::visualRect(dir, cell, r); };
    const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;
    p->save();
    // Leading alignment follows the card's direction, whatever painter the
    // view hands over (the zoom frame's scene paints left to right).
    p->setLayoutDirection(dir);
    p->setRenderHint(QPainter::Antialiasing);
    QFont base = option.font;
    QFont bold = base;
    bold.setBold(true);

    const QRect card = cell.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    p->setPen(QPen(KitPalette::line, 1));
    p->setBrush(Qt::white);
    p->drawRoundedRect(card, 10, 10);
    // The thin divider between cards.
    p->setPen(QPen(KitPalette::line, 1));
    p->drawLine(cell.left() + 16, cell.bottom(), cell.right() - 16, cell.bottom());

    const QRect inner = card.adjusted(kCardPad, kCardPad, -kCardPad, -kCardPad);
    int y = inner.top();
    const qint64 id = index.data(ReturnCardsModel::IdRole).toLongLong();
    const QColor red = KitPalette::red;

    // 1. number pill and date chip.
    p->setFont(bold);
    const QString number = txt("582") + QLatin1Char(' ') + QString::number(id) + QLatin1Char('#');
    const QRect pill(inner.left(), y, qMin(textWidth(bold, number) + 22, inner.width() / 2), kTopH);
    drawPill(p, vis(pill), QString(), red, KitPalette::alpha(red, 0.1));
    const QRect iconR = vis(QRect(pill.left() + 8, y + 6, 16, 16));
    p->drawPixmap(iconR, AppIcons::pixmap(AppIcon::Undo, red, 16, dir));
    p->setPen(red);
    p->drawText(vis(QRect(pill.left() + 28, y, pill.width() - 30, kTopH)), lead, number);
    p->setFont(base);
    const QString date = index.data(ReturnCardsModel::DateChipRole).toString();
    const QRect chip(inner.right() - 110, y, 110, kTopH);
    drawPill(p, vis(chip), date, KitPalette::grey, KitPalette::readOnlyFill);
    y += kTopH + kCardGap;

    // 2. returned invoice and the "Returned" badge.
    p->drawPixmap(vis(QRect(inner.left(), y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Receipt, KitPalette::grey, 16, dir));
    p->setPen(KitPalette::darkNavy);
    p->drawText(vis(QRect(inner.left() + 22, y, inner.width() - 140, kLineH)), lead,
                txt("490") + QStringLiteral(" : ") + index.data(ReturnCardsModel::InvoiceNumberRole).toString() +
                    QLatin1Char('#'));
    const QString returned = txt("583");
    const int bw = textWidth(base, returned);
    drawPill(p, vis(QRect(inner.right() - bw, y + 2, bw, kLineH - 4)), returned, Qt::white, red);
    y += kLineH + kCardGap;

    // 3. party and item count.
    int x = inner.left();
    const QVariant party = index.data(ReturnCardsModel::PartyRole);
    if (!party.isNull()) {
        p->drawPixmap(vis(QRect(x, y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Person, KitPalette::grey, 16, dir));
        const QString who = txt(m_side == ReturnSide::Sales ? "411" : "185") + party.toString();
        const int w = qMin(textWidth(base, who), inner.width() / 2);
        p->setPen(KitPalette::darkNavy);
        p->drawText(vis(QRect(x + 22, y, w, kLineH)), lead, who);
        x += 22 + w + 8;
    }
    const QString count = QString::number(index.data(ReturnCardsModel::ItemsCountRole).toLongLong()) +
                          QLatin1Char(' ') + txt("584");
    const int cw = textWidth(base, count);
    if (m_side == ReturnSide::Sales)
        drawPill(p, vis(QRect(x, y + 1, cw, kLineH - 2)), count, KitPalette::navy, KitPalette::alpha(KitPalette::navy, 0.08),
                 KitPalette::navy);
    else drawPill(p, vis(QRect(x, y + 1, cw, kLineH - 2)), count, Qt::white, KitPalette::navy);
    y += kLineH + kCardGap;

    // 4. reason, as stored.
    const QString reason = index.data(ReturnCardsModel::ReasonRole).toString();
    if (!reason.isEmpty()) {
        p->drawPixmap(vis(QRect(inner.left(), y + 4, 16, 16)), AppIcons::pixmap(AppIcon::Info, KitPalette::gold, 16, dir));
        p->setPen(KitPalette::gold);
        p->drawText(vis(QRect(inner.left() + 22, y, inner.width() - 22, kLineH)), lead, txt("501") + reason);
        y += kLineH + kCardGap;
    }

    // 5. amount and refund method.
    p->setFont(bold);
    const QString amount = index.data(ReturnCardsModel::AmountRole).toString();
    const int textW = textWidth(bold, amount);
    const int aw = textW + 24 + (m_currency.isNull() ? 0 : kCurrencySide + 6);
    const QRect money(inner.left(), y, aw, kMoneyH);
    drawPill(p, vis(money), QString(), KitPalette::green, KitPalette::alpha(KitPalette::green, 0.1));
    p->drawPixmap(vis(QRect(money.left() + 8, y + 8, 16, 16)), AppIcons::pixmap(AppIcon::Money, KitPalette::green, 16, dir));
    p->setPen(KitPalette::green);
    p->drawText(vis(QRect(money.left() + 28, y, textW + 2, kMoneyH)), lead, amount);
    if (!m_currency.isNull())
        p->drawPixmap(vis(QRect(money.left() + 28 + textW + 4, y + (kMoneyH - kCurrencySide) / 2, kCurrencySide, kCurrencySide)),
                      m_currency);
    p->setFont(base);
    const QString method = index.data(ReturnCardsModel::RefundTextRole).toString();
    const QColor mc = index.data(ReturnCardsModel::RefundColorRole).value<QColor>();
    drawPill(p, vis(QRect(money.right() + 10, y + 4, textWidth(base, method), kMoneyH - 8)), method, mc,
             KitPalette::alpha(mc, 0.1), KitPalette::alpha(mc, 0.3));
    y += kMoneyH + kCardGap;

    // 6. "View Details".
    const QRect button = partRect(cell, Part::DetailsButton, dir);
    p->setPen(QPen(KitPalette::navy, 1));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(button.adjusted(0, 0, -1, -1), 8, 8);
    p->setPen(KitPalette::navy);
    p->drawText(button, Qt::AlignCenter, txt("585"));
    p->restore();
}

bool ReturnCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton &&
            partRect(option.rect, Part::DetailsButton, option.direction).contains(me->position().toPoint())) {
            Q_EMIT detailsRequested(index.data(ReturnCardsModel::IdRole).toLongLong());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
