#include "widget/sales/pos/cart_lines_model.h"

#include "controller/local_controller/sales/cart_lines.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

CartLinesModel::CartLinesModel(CartLines* cart, QObject* parent)
    : QAbstractListModel(parent), m_cart(cart), m_rows(int(cart->cartItems.size())) {}

int CartLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant CartLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_cart->cartItems.size()) return {};
    const CartItemsModel& line = m_cart->cartItems.at(index.row());
    const LocalCustomSalesCartItemsTile::Texts t = LocalCustomSalesCartItemsTile::textsOf(
        line, index.row(), m_cart->taxInclusive, m_cart->getEffectiveUnitPrice(line), m_cart->getEffectiveTotal(line));
    if (role == Qt::DisplayRole) return t.title;
    if (role == Qt::ToolTipRole) return t.totalToolTip;
    return {};
}

void CartLinesModel::follow() {
    const int now = int(m_cart->cartItems.size());
    if (now < m_rows) {
        beginRemoveRows({}, now, m_rows - 1);
        m_rows = now;
        endRemoveRows();
    } else if (now > m_rows) {
        beginInsertRows({}, m_rows, now - 1);
        m_rows = now;
        endInsertRows();
    }
    if (m_rows > 0) emit dataChanged(index(0), index(m_rows - 1));
}
