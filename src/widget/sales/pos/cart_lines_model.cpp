/*
 * Serves the cart's lines to list views and turns each change of the cart into as few repaints as
 * it can. follow compares the row count and one hash per row with those kept from the time before,
 * and rowShownChanged passes a differing row on, either straight to the lists recorded by
 * paintedOn or through dataChanged. The row count told to the views changes only in follow, so it
 * has to run after every change of the cart.
 */
#include "widget/sales/pos/cart_lines_model.h"

#include "controller/sales/cart_lines.h"
#include "core/localization/my_translation.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

CartLinesModel::CartLinesModel(CartLines* cart, QObject* parent)
    : QAbstractListModel(parent), m_cart(cart), m_rows(int(cart->cartItems.size())) {}

int CartLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant CartLinesModel::data(const QModelIndex& index, int role) const {
    // Checked against the cart and not m_rows, because the cart may already be shorter while the
    // views still hold the old count.
    if (!index.isValid() || index.row() >= m_cart->cartItems.size()) return {};
    const CartItemsModel& line = m_cart->cartItems.at(index.row());
    const LocalCustomSalesCartItemsTile::Texts t = LocalCustomSalesCartItemsTile::textsOf(
        line, index.row(), m_cart->taxInclusive, m_cart->getEffectiveUnitPrice(line), m_cart->getEffectiveTotal(line));
    if (role == Qt::DisplayRole) return t.title;
    if (role == Qt::ToolTipRole) return t.totalToolTip;
    return {};
}

size_t CartLinesModel::shownOf(int row) const {
    const CartItemsModel& line = m_cart->cartItems.at(row);
    // has_value is hashed beside the unit's text so that a missing unit and an empty one give
    // different input.
    size_t h = qHashMulti(0, line.items.itemsId.value_or(QString()), line.items.itemsNameAr.value_or(QString()),
                          line.items.itemsNameEn.value_or(QString()), line.unit.has_value(),
                          line.unit.value_or(QString()), line.quantity, line.price, line.addonsTotal,
                          m_cart->getEffectiveUnitPrice(line), m_cart->getEffectiveTotal(line), m_cart->taxInclusive,
                          MyTranslation::currentLanguage());
    for (const InvoiceAddonsModel& a : line.selectedAddons)
        h = qHashMulti(h, a.addonsName, a.addonsQuantity, a.addonsPrice);
    return h;
}

void CartLinesModel::paintedOn(const QWidget* view) const {
    auto* list = qobject_cast<QListView*>(const_cast<QWidget*>(view));
    if (!list || list->model() != this) return;
    for (const QPointer<QListView>& known : m_views)
        if (known == list) return;
    // Lists destroyed since then have left null pointers behind; they are dropped before the new
    // one is added.
    m_views.removeAll(QPointer<QListView>());
    m_views.append(list);
}

void CartLinesModel::rowShownChanged(int row) {
    m_views.removeAll(QPointer<QListView>());
    // One list without uniform heights, or none recorded yet, sends the row through dataChanged,
    // which reaches every attached view.
    bool direct = !m_views.isEmpty();
    for (const QPointer<QListView>& v : m_views)
        direct = direct && v->model() == this && v->uniformItemSizes();
    if (!direct) {
        emit dataChanged(index(row), index(row));
        return;
    }
    for (const QPointer<QListView>& v : m_views) v->update(index(row));
}

void CartLinesModel::follow(int onlyRow) {
    const int now = int(m_cart->cartItems.size());
    // m_shown is empty until the first full pass, so a cart that had lines at construction takes
    // that pass first.
    const bool sameRows = now == m_rows && m_shown.size() == m_rows;
    // With prices including the tax each line shows its share of the cart's
    // net, which a change to any line may move: every row is looked at.
    if (sameRows && onlyRow >= 0 && onlyRow < m_rows && !m_cart->taxInclusive) {
        const size_t shown = shownOf(onlyRow);
        if (m_shown.at(onlyRow) != shown) {
            m_shown[onlyRow] = shown;
            rowShownChanged(onlyRow);
        }
        return;
    }
    // Rows come and go at the end, whichever line it was: from 5 lines to 3, rows 3 and 4 are
    // removed, and the dataChanged below redraws the rest.
    if (now < m_rows) {
        beginRemoveRows({}, now, m_rows - 1);
        m_rows = now;
        endRemoveRows();
    } else if (now > m_rows) {
        beginInsertRows({}, m_rows, now - 1);
        m_rows = now;
        endInsertRows();
    }
    QList<size_t> shown(m_rows);
    for (int r = 0; r < m_rows; ++r) shown[r] = shownOf(r);
    if (!sameRows) {
        // Rows came or went: every number and place may have moved.
        m_shown = std::move(shown);
        if (m_rows > 0) emit dataChanged(index(0), index(m_rows - 1));
        return;
    }
    // From here shown holds the old hashes, to be compared with the new ones.
    std::swap(m_shown, shown);
    for (int r = 0; r < m_rows; ++r)
        if (m_shown.at(r) != shown.at(r)) rowShownChanged(r);
}
