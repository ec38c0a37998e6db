/*
 * Draws each order as a rounded card straight from the roles of PurchaseOrderCardsModel and turns
 * a mouse release on it into a signal. Positions are worked out left to right and then mirrored,
 * so both reading directions share one set of sums. Painting, hit testing and the lookup of a
 * single button take their rectangles from the same actionRects, which keeps a click on the button
 * the user sees. Icon, label and colour are looked up by the action ids that the model's actionsOf
 * produces.
 */
#include "widget/purchase_orders/purchase_order_card_delegate.h"

#include "core/localization/my_translation.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/card_paint.h"
#include "widget/general/kit_palette.h"
#include "widget/purchase_orders/purchase_order_cards_model.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kOrderMargin = 6;
constexpr int kOrderPad = 12;
constexpr int kHeaderH = 44;
constexpr int kRowH = 24;
constexpr int kButtonsH = 32;
constexpr int kGap = 6;
constexpr int kCurrencySize = 16;

// The sum must match the steps paint takes: 12 + 24 + 44 + 6 + 24 + 12 + 1 + 32 = 155 pixels. The
// inner area is then 119 high; the divider lands 80 below its top and the buttons start at 87,
// which leaves kGap under the line. A new row in paint needs its height added here.
int orderCardHeight() { return 2 * kOrderMargin + 2 * kOrderPad + kHeaderH + kGap + kRowH + 2 * kGap + 1 + kButtonsH; }

// An id with no case of its own falls through to the delete look, as it does in actionLabel and
// actionColor, so a new id in actionsOf needs an entry in all three.
AppIcon actionIcon(const QString& a) {
    if (a == QLatin1String("print")) return AppIcon::Print;
    if (a == QLatin1String("edit")) return AppIcon::Edit;
    if (a == QLatin1String("send")) return AppIcon::ArrowUpCircle;
    if (a == QLatin1String("confirm")) return AppIcon::CheckCircle;
    if (a == QLatin1String("convert")) return AppIcon::Receipt;
    if (a == QLatin1String("cancel")) return AppIcon::Cancel;
    return AppIcon::Delete;
}

}  // namespace

// The currency picture is fetched once, so a delegate keeps the symbol that was chosen when it was
// built.
PurchaseOrderCardDelegate::PurchaseOrderCardDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_currency(CurrencyPixmaps::chosenSymbol(kCurrencySize)) {}

QSize PurchaseOrderCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // 480 stands in while the option has no width yet. The height depends on no order data.
    return {option.rect.width() > 0 ? option.rect.width() : 480, orderCardHeight()};
}

QString PurchaseOrderCardDelegate::actionLabel(const QString& a) {
    if (a == QLatin1String("print")) return translateDatabase("طباعة", "Print");
    if (a == QLatin1String("edit")) return translateDatabase("تعديل", "Edit");
    if (a == QLatin1String("send")) return translateDatabase("إرسال", "Send");
    if (a == QLatin1String("confirm")) return translateDatabase("تأكيد", "Confirm");
    if (a == QLatin1String("convert")) return translateDatabase("→ فاتورة", "→ Invoice");
    if (a == QLatin1String("cancel")) return translateDatabase("إلغاء", "Cancel");
    return translateDatabase("حذف", "Delete");
}

QColor PurchaseOrderCardDelegate::actionColor(const QString& a) {
    if (a == QLatin1String("print")) return KitPalette::blue;
    if (a == QLatin1String("edit") || a == QLatin1String("send")) return KitPalette::navy;
    if (a == QLatin1String("confirm")) return KitPalette::green;
    if (a == QLatin1String("convert")) return KitPalette::gold;
    return KitPalette::red;
}

// Buttons run from the leading edge in list order, each as wide as its translated label plus 44,
// with 8 between them: a label 40 pixels wide gives a button of 84, and the next starts 92 further
// on. The result holds one rectangle per action at the same position, and callers index the two
// lists together. The font must be the one the label is drawn with, or the widths no longer fit.
QList<QRect> PurchaseOrderCardDelegate::actionRects(const QRect& cell, const QStringList& actions, const QFont& font,
                                                    Qt::LayoutDirection dir) {
    const QRect card = cell.adjusted(kOrderMargin, kOrderMargin, -kOrderMargin, -kOrderMargin);
    const QRect inner = card.adjusted(kOrderPad, kOrderPad, -kOrderPad, -kOrderPad);
    const QFontMetrics fm(font);
    QList<QRect> out;
    int x = inner.left();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 to set the buttons flush
    // with the inner edge.
    const int y = inner.bottom() - kButtonsH + 1;
    for (const QString& a : actions) {
        const int w = fm.horizontalAdvance(actionLabel(a)) + 16 + 28;
        // Mirroring within the whole cell works because the card's margins are equal on both
        // sides.
        out.append(QStyle::visualRect(dir, cell, QRect(x, y, w, kButtonsH)));
        x += w + 8;
    }
    return out;
}

QRect PurchaseOrderCardDelegate::actionRect(const QStyleOptionViewItem& option, const QModelIndex& index,
                                            const QString& action) {
    const QStringList actions = index.data(PurchaseOrderCardsModel::ActionsRole).toStringList();
    const qsizetype at = actions.indexOf(action);
    // An action the order does not offer gives a null rectangle, which contains no point.
    if (at < 0) return {};
    return actionRects(option.rect, actions, option.font, option.direction).at(at);
}

void PurchaseOrderCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const CardPaint look(p, option);
    const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;
    const Qt::Alignment trail = Qt::AlignTrailing | Qt::AlignVCenter;
    const QColor state = index.data(PurchaseOrderCardsModel::StatusColorRole).value<QColor>();

    const QRect card = look.cell.adjusted(kOrderMargin, kOrderMargin, -kOrderMargin, -kOrderMargin);
    p->setPen(QPen(KitPalette::alpha(state, 0.45), 1.2));
    p->setBrush(Qt::white);
    p->drawRoundedRect(card, 10, 10);
    const QRect inner = card.adjusted(kOrderPad, kOrderPad, -kOrderPad, -kOrderPad);
    int y = inner.top();

    // 1. number, supplier and the state pill.
    const QString statusText = index.data(PurchaseOrderCardsModel::StatusTextRole).toString();
    // 12 pixels of air on each side of the text. The pill is measured first because the number and
    // supplier lines give way to it.
    const int pillW = QFontMetrics(look.base).horizontalAdvance(statusText) + 24;
    const QRect pill(inner.right() - pillW + 1, y + 8, pillW, 26);
    drawCardPill(p, look.vis(pill), statusText, state, KitPalette::alpha(state, 0.12));
    p->setFont(look.bold);
    p->setPen(KitPalette::darkNavy);
    p->drawText(look.vis(QRect(inner.left(), y, inner.width() - pillW - 8, 22)), lead,
                index.data(PurchaseOrderCardsModel::NumberRole).toString());
    p->setFont(look.base);
    p->drawPixmap(look.vis(QRect(inner.left(), y + 25, 14, 14)), AppIcons::pixmap(AppIcon::Building, KitPalette::grey, 14, look.dir));
    p->setPen(KitPalette::grey);
    // 20 for the icon and 8 of clearance make up the 28, so this line stops at the same distance
    // from the pill as the number above it.
    p->drawText(look.vis(QRect(inner.left() + 20, y + 22, inner.width() - pillW - 28, 20)), lead,
                index.data(PurchaseOrderCardsModel::SupplierRole).toString());
    y += kHeaderH + kGap;

    // 2. dates or branch, and the amount.
    int x = inner.left();
    p->drawPixmap(look.vis(QRect(x, y + 5, 14, 14)), AppIcons::pixmap(AppIcon::Calendar, KitPalette::grey, 14, look.dir));
    const QString date = index.data(PurchaseOrderCardsModel::DateRole).toString();
    const int dateW = QFontMetrics(look.base).horizontalAdvance(date) + 6;
    p->drawText(look.vis(QRect(x + 20, y, dateW, kRowH)), lead, date);
    // The second place starts after whatever the date takes: with a date 70 pixels wide dateW is
    // 76, and x moves on by 110.
    x += 20 + dateW + 14;
    const QString second = index.data(PurchaseOrderCardsModel::SecondPlaceRole).toString();
    // An empty text means no delivery date or branch, and then the icon is left out too.
    if (!second.isEmpty()) {
        const bool branch = index.data(PurchaseOrderCardsModel::SecondIsBranchRole).toBool();
        p->drawPixmap(look.vis(QRect(x, y + 5, 14, 14)),
                      AppIcons::pixmap(branch ? AppIcon::Store : AppIcon::Truck, KitPalette::grey, 14, look.dir));
        p->drawText(look.vis(QRect(x + 20, y, QFontMetrics(look.base).horizontalAdvance(second) + 6, kRowH)), lead, second);
    }
    // Without a picture the amount reaches the inner edge; with one it ends 20 pixels earlier, 16
    // for the picture and 4 between.
    const int currencyW = m_currency.isNull() ? 0 : kCurrencySize + 4;
    if (!m_currency.isNull())
        p->drawPixmap(look.vis(QRect(inner.right() - kCurrencySize + 1, y + (kRowH - kCurrencySize) / 2, kCurrencySize,
                                kCurrencySize)),
                      m_currency);
    p->setFont(look.bold);
    p->setPen(KitPalette::navy);
    p->drawText(look.vis(QRect(inner.left(), y, inner.width() - currencyW, kRowH)), trail,
                index.data(PurchaseOrderCardsModel::AmountRole).toString());
    p->setFont(look.base);
    y += kRowH + kGap;

    // 3. divider and the actions.
    p->setPen(QPen(KitPalette::line, 1));
    // Needs no mirroring, since it spans the full inner width, which lies centred in the cell.
    p->drawLine(inner.left(), y, inner.right(), y);
    const QStringList actions = index.data(PurchaseOrderCardsModel::ActionsRole).toStringList();
    // Font and direction come from look here and from the option in editorEvent and actionRect.
    // The two sources must agree, or the clickable areas drift from the drawn buttons.
    const QList<QRect> rects = actionRects(look.cell, actions, look.base, look.dir);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QColor c = actionColor(actions.at(i));
        const QRect r = rects.at(i);
        p->setPen(Qt::NoPen);
        p->setBrush(KitPalette::alpha(c, 0.1));
        p->drawRoundedRect(r, 8, 8);
        // The rectangles are already mirrored, but the icon and label offsets count from the
        // leading edge, so the rectangle is turned back first; a second mirroring undoes the
        // first.
        const QRect logical = look.vis(r);
        p->drawPixmap(look.vis(QRect(logical.left() + 10, logical.top() + 8, 16, 16)),
                      AppIcons::pixmap(actionIcon(actions.at(i)), c, 16, look.dir));
        p->setPen(c);
        p->drawText(look.vis(QRect(logical.left() + 30, logical.top(), logical.width() - 34, kButtonsH)), lead,
                    actionLabel(actions.at(i)));
    }
}

// Acts on the release of the left button inside the card. Buttons are tested first, and a point on
// none of them opens the order. The margin around the card and all other events go to the base
// class.
bool PurchaseOrderCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint at = me->position().toPoint();
        const QRect card = option.rect.adjusted(kOrderMargin, kOrderMargin, -kOrderMargin, -kOrderMargin);
        if (me->button() == Qt::LeftButton && card.contains(at)) {
            // An order without an id arrives as an invalid variant and reads as 0.
            const qint64 id = index.data(PurchaseOrderCardsModel::IdRole).toLongLong();
            const QStringList actions = index.data(PurchaseOrderCardsModel::ActionsRole).toStringList();
            const QList<QRect> rects = actionRects(option.rect, actions, option.font, option.direction);
            for (qsizetype i = 0; i < actions.size(); ++i)
                if (rects.at(i).contains(at)) {
                    // Return straight after the signal: a slot may reset the model, which would
                    // leave index stale.
                    Q_EMIT actionRequested(id, actions.at(i));
                    return true;
                }
            Q_EMIT cardOpened(id);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
