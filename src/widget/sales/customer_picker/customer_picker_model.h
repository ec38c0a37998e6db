#pragma once

#include "controller/parties/party_list_controller.h"

#include <QAbstractListModel>
#include <QPointer>

// The picker's rows over the customers controller's filtered positions: no
// copy of the list, so 100,000 customers cost one integer each.
class CustomerPickerModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { BalanceRole = Qt::UserRole + 1, BalanceCaptionRole, BalanceColorRole };

    explicit CustomerPickerModel(CustomersViewController* customers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The controller's shown row of a row of the list, -1 past them.
    int shownRowOf(int row) const;
    // The controller's filter changed or its list was replaced.
    void reload();

private:
    QPointer<CustomersViewController> m_customers;
};
