/*
 * Serves the customers controller's filtered list to the view, reading name and balance from the
 * controller at each request. Nothing is cached, so reload() must follow any change there for the
 * view to ask again.
 */
#include "widget/sales/customer_picker/customer_picker_model.h"

#include "controller/parties/party_list_controller.h"
#include "controller/sales/sales_cart_base.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/kit_palette.h"

#include <cmath>

CustomerPickerModel::CustomerPickerModel(CustomersViewController* customers, QObject* parent)
    : QAbstractListModel(parent), m_customers(customers) {}

int CustomerPickerModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    if (parent.isValid() || !m_customers) return 0;
    return m_customers->shownCount();
}

int CustomerPickerModel::shownRowOf(int row) const {
    if (!m_customers || row < 0 || row >= m_customers->shownCount()) return -1;
    return row;
}

QVariant CustomerPickerModel::data(const QModelIndex& index, int role) const {
    const int shown = shownRowOf(index.row());
    if (shown < 0) return {};
    const PartyModel& customer = m_customers->shownAt(shown);
    const double balance = SalesCartBase::numberOf(customer.balance.value_or(QString()));
    switch (role) {
    case Qt::DisplayRole:
        return customer.name.value_or(QString());
    case BalanceRole:
        // The sign is dropped because the caption and colour carry it: -250 is formatted as 250,
        // with caption key "259" in red.
        return Money::text(std::fabs(balance));
    case BalanceCaptionRole:
        return txt(balance > 0 ? "260" : balance < 0 ? "259" : "317");
    case BalanceColorRole:
        return balance > 0 ? KitPalette::green : balance < 0 ? KitPalette::red : KitPalette::gold;
    case Qt::ToolTipRole:
        return customer.id.value_or(QString());
    default:
        return {};
    }
}

// A full reset also clears the view's selection and current row.
void CustomerPickerModel::reload() {
    beginResetModel();
    endResetModel();
}
