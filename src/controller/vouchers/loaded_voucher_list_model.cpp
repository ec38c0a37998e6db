/*
 * Feeds a table view from vouchers held elsewhere: m_shown turns a table row into a position in
 * m_rows, so with shown {4, 9} row 1 reads voucher 9. setVouchers drops both caches inside the
 * model reset, since their keys belong to the old list.
 */
#include "controller/vouchers/loaded_voucher_list_model.h"

void LoadedVoucherListModel::setVouchers(const VoucherRows* rows, QList<int> shown) {
    beginResetModel();
    m_rows = rows;
    m_shown = std::move(shown);
    m_built.clear();
    m_maps.clear();
    endResetModel();
}

void LoadedVoucherListModel::rebuildRows() {
    // m_maps stays, so pointers handed out by voucherById hold until the next setVouchers.
    m_built.clear();
    if (!m_shown.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariantMap LoadedVoucherListModel::voucherAt(int row) const {
    if (!m_rows || row < 0 || row >= m_shown.size()) return {};
    return m_rows->map(m_shown[row]);
}

const QVariantMap* LoadedVoucherListModel::voucherById(const QString& id) const {
    if (!m_rows) return nullptr;
    const int idColumn = m_rows->column(QStringLiteral("id"));
    // Searches the shown positions alone: a loaded voucher that is not shown gives null.
    for (int at : m_shown) {
        if (m_rows->text(at, idColumn) != id) continue;
        auto it = m_maps.find(at);
        if (it == m_maps.end()) it = m_maps.emplace(at, m_rows->map(at)).first;
        return &it->second;
    }
    return nullptr;
}

const TableRow* LoadedVoucherListModel::rowAt(int row) const {
    if (!m_rows || row < 0 || row >= m_shown.size()) return nullptr;
    auto it = m_built.find(row);
    if (it == m_built.end()) it = m_built.insert(row, m_build(m_rows->map(m_shown[row])));
    return &it.value();
}

int LoadedVoucherListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}
