#include "controller/online_controller/online_vouchers/online_voucher_list_model.h"

void OnlineVoucherListModel::setVouchers(QList<QVariantMap> vouchers) {
    beginResetModel();
    m_vouchers = std::move(vouchers);
    m_built.clear();
    endResetModel();
}

void OnlineVoucherListModel::rebuildRows() {
    m_built.clear();
    if (!m_vouchers.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

const QVariantMap* OnlineVoucherListModel::voucherById(const QString& id) const {
    for (const QVariantMap& v : m_vouchers)
        if (v.value(QStringLiteral("id")).toString() == id) return &v;
    return nullptr;
}

const TableRow* OnlineVoucherListModel::rowAt(int row) const {
    if (row < 0 || row >= m_vouchers.size()) return nullptr;
    auto it = m_built.find(row);
    if (it == m_built.end()) it = m_built.insert(row, m_build(m_vouchers[row]));
    return &it.value();
}

int OnlineVoucherListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_vouchers.size());
}
