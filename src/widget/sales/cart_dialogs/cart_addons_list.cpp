/*
 * Shows an item's add-ons as painted cards and reports which part of a card was clicked. The model
 * holds names and prices but reads ticks and quantities from the dialog's form, which it does not
 * own. The delegate paints from those roles and tests clicks with the same partRectIn geometry, so
 * what is drawn and what answers stay together. A click only emits partClicked: its receiver must
 * change the form, then call rowChanged, and fitHeight when a tick changed.
 */
#include "widget/sales/cart_dialogs/cart_addons_list.h"

#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

CartAddonsModel::CartAddonsModel(const CartLineForm* form, QList<Addon> addons, QObject* parent)
    : QAbstractListModel(parent), m_form(form), m_addons(std::move(addons)) {}

// The list is flat: a valid parent is a row, and rows have no children.
int CartAddonsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_addons.size()); }

QVariant CartAddonsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_addons.size()) return {};
    const Addon& a = m_addons.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return a.name;
    case PriceRole:
        return a.price;
    case TickedRole:
        // The form is asked by name at the time of the call and nothing is cached here, so two
        // rows with the same name show the same tick and quantity.
        return m_form->isTicked(a.name);
    case QuantityRole:
        return QString::number(m_form->quantityOf(a.name));
    case AmountRole:
        // Price times quantity, so 2.5 with quantity 3 is formatted from 7.5.
        return Money::text(a.price * m_form->quantityOf(a.name));
    case Qt::AccessibleTextRole:
        return a.name + QLatin1Char(' ') + Money::text(a.price);
    default:
        return {};
    }
}

void CartAddonsModel::setAddons(QList<Addon> addons) {
    // The reset makes the view drop its indexes and sizes of the old rows. The form should already
    // belong to the new item, as the rows read their ticks from it.
    beginResetModel();
    m_addons = std::move(addons);
    endResetModel();
}

void CartAddonsModel::rowChanged(int row) {
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

// Paints the cards and turns a click on a card's part into partClicked.
class CartAddonsDelegate : public QStyledItemDelegate {
public:
    explicit CartAddonsDelegate(CartAddonsList* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool ticked = index.data(CartAddonsModel::TickedRole).toBool();
        // A ticked card is 36 + 40 = 76 high, an unticked one 36. The width 200 is used only while
        // the view has no width yet. fitHeight adds up the same heights, so the two must change
        // together.
        return {option.rect.width() > 0 ? option.rect.width() : 200,
                CartAddonsList::kLineHeight + (ticked ? CartAddonsList::kStepperHeight : 0)};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect cell = option.rect.adjusted(0, 1, 0, -1);
        const Qt::LayoutDirection dir = option.direction;
        const bool ticked = index.data(CartAddonsModel::TickedRole).toBool();
        QStyle* style = m_list->style();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath card;
        // The half-pixel inset puts the one-pixel border on pixel centres, which keeps it sharp
        // under antialiasing.
        card.addRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        p->fillPath(card, ticked ? KitPalette::cream : QColor(Qt::white));
        p->setPen(ticked ? KitPalette::gold : KitPalette::line);
        p->drawPath(card);
        p->setRenderHint(QPainter::Antialiasing, false);

        QStyleOptionButton box;
        box.direction = dir;
        box.palette = option.palette;
        box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
        // Placed from option.rect and not from the slightly smaller cell, because editorEvent
        // tests clicks against option.rect too.
        box.rect = CartAddonsList::partRectIn(option.rect, CartAddonsList::Part::Tick, dir);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, m_list);

        p->setPen(option.palette.color(QPalette::Text));
        const QRect first(option.rect.x(), option.rect.y(), option.rect.width(), CartAddonsList::kLineHeight);
        // In a card 300 wide the name takes x 34 to 203 and the price 209 to 292. visualRect
        // mirrors both for right-to-left, and the alignments are swapped to match.
        const QRect nameRect = QStyle::visualRect(dir, first, first.adjusted(34, 0, -96, 0));
        const QRect priceRect = QStyle::visualRect(dir, first, QRect(first.right() - 90, first.y(), 84, first.height()));
        const Qt::Alignment lead = (dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        const Qt::Alignment trail = (dir == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        p->drawText(nameRect, lead, option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameRect.width()));
        p->drawText(priceRect, trail, Money::text(index.data(CartAddonsModel::PriceRole).toDouble()));

        if (ticked) {
            const QRect second(option.rect.x(), first.bottom() + 1, option.rect.width(), CartAddonsList::kStepperHeight);
            p->drawText(QStyle::visualRect(dir, second, QRect(second.x() + 24, second.y(), 80, second.height())), lead,
                        txt("264"));
            for (const auto& [part, sign] : {std::pair{CartAddonsList::Part::Minus, QStringLiteral("-")},
                                             std::pair{CartAddonsList::Part::Plus, QStringLiteral("+")}}) {
                QStyleOptionButton b;
                b.direction = dir;
                b.palette = option.palette;
                b.fontMetrics = option.fontMetrics;
                b.state = QStyle::State_Enabled | QStyle::State_Raised;
                b.rect = CartAddonsList::partRectIn(option.rect, part, dir);
                b.text = sign;
                style->drawControl(QStyle::CE_PushButton, &b, p, m_list);
            }
            p->setPen(option.palette.color(QPalette::Text));
            // The quantity fills the gap between the buttons: minus ends at 140, the text covers
            // 144 to 182, and plus starts at 186. Moving a button in partRectIn means moving this
            // as well.
            const QRect quantity = QStyle::visualRect(dir, second, QRect(second.x() + 144, second.y(), 38, second.height()));
            p->drawText(quantity, Qt::AlignCenter, index.data(CartAddonsModel::QuantityRole).toString());
            p->drawText(QStyle::visualRect(dir, second, QRect(second.right() - 90, second.y(), 84, second.height())), trail,
                        index.data(CartAddonsModel::AmountRole).toString());
        }
        p->restore();
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) {
                emit m_list->partClicked(index.row(), CartAddonsList::Part::Tick);
                return true;
            }
            // False leaves other keys, such as the arrows, to the view.
            return false;
        }
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = mouse->position().toPoint();
        const bool ticked = index.data(CartAddonsModel::TickedRole).toBool();
        // Minus and plus exist only on a ticked card, so an unticked one is not tested for them.
        if (ticked) {
            for (const CartAddonsList::Part part : {CartAddonsList::Part::Minus, CartAddonsList::Part::Plus})
                if (CartAddonsList::partRectIn(option.rect, part, option.direction).contains(at)) {
                    emit m_list->partClicked(index.row(), part);
                    return true;
                }
        }
        // The card's first line (its tick, name or price) ticks it, as a
        // check box answers its text.
        if (at.y() < option.rect.y() + CartAddonsList::kLineHeight) {
            emit m_list->partClicked(index.row(), CartAddonsList::Part::Tick);
            return true;
        }
        // A click on the second line beside the buttons does nothing: at 50 below the card's top
        // it is past the 36 of the first line.
        return false;
    }

private:
    CartAddonsList* m_list;
};

CartAddonsList::CartAddonsList(CartAddonsModel* model, QWidget* parent) : QListView(parent), m_model(model) {
    setObjectName(QStringLiteral("cartDialogAddons"));
    setModel(model);
    // The view does not take ownership of a delegate; this one is freed as the list's child.
    setItemDelegate(new CartAddonsDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(false);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // Both scroll bars are off, so rows beyond the fixed height could not be reached. The height
    // is therefore set as soon as the model is in place.
    fitHeight();
}

// Gives the rectangle in left-to-right coordinates and mirrors it inside the cell at the end. The
// 18-pixel tick sits 9 below the top of the 36-pixel line; the 32-pixel buttons leave 4 above and
// below in their 40-pixel line.
QRect CartAddonsList::partRectIn(const QRect& cell, Part part, Qt::LayoutDirection direction) {
    QRect logical;
    switch (part) {
    case Part::Tick:
        logical = QRect(cell.x() + 8, cell.y() + (kLineHeight - 18) / 2, 18, 18);
        break;
    case Part::Minus:
        logical = QRect(cell.x() + 108, cell.y() + kLineHeight + 4, 32, 32);
        break;
    case Part::Plus:
        logical = QRect(cell.x() + 186, cell.y() + kLineHeight + 4, 32, 32);
        break;
    }
    return QStyle::visualRect(direction, cell, logical);
}

QRect CartAddonsList::partRect(int row, Part part) const {
    const QModelIndex index = m_model->index(row);
    if (!index.isValid()) return {};
    if (part != Part::Tick && !index.data(CartAddonsModel::TickedRole).toBool()) return {};
    return partRectIn(visualRect(index), part, layoutDirection());
}

void CartAddonsList::fitHeight() {
    int height = 0;
    const int rows = m_model->rowCount();
    // Three rows with one ticked give 36 + 76 + 36 = 148; an empty list gets height 0.
    for (int r = 0; r < rows; ++r)
        height += kLineHeight + (m_model->data(m_model->index(r), CartAddonsModel::TickedRole).toBool() ? kStepperHeight : 0);
    setFixedHeight(height);
}
