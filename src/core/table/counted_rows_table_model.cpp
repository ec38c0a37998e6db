/*
 * Builds table rows on request from a count and a builder function, and caches them by row number
 * for repeated reads.
 */
#include "core/table/counted_rows_table_model.h"

void CountedRowsTableModel::setRows(int count, Build build) {
    beginResetModel();
    m_count = count < 0 ? 0 : count;
    m_build = std::move(build);
    // Emptied inside the reset, so no row from the old builder answers for the same number.
    m_built.clear();
    endResetModel();
}

void CountedRowsTableModel::rebuild() {
    m_built.clear();
    if (m_count > 0 && columnCount() > 0) Q_EMIT dataChanged(index(0, 0), index(m_count - 1, columnCount() - 1));
}

const TableRow* CountedRowsTableModel::rowAt(int row) const {
    if (row < 0 || row >= m_count || !m_build) return nullptr;
    if (const auto it = m_built.find(row); it != m_built.end()) return &it->second;
    // The whole cache goes at once, so a pointer from an earlier call must not be kept across
    // calls.
    if (int(m_built.size()) >= kKeptRows) m_built.clear();
    return &m_built.emplace(row, m_build(row)).first->second;
}

int CountedRowsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

QList<int> CountedRowsTableModel::sampleRows(int most) const {
    QList<int> sample;
    for (int r = 0; r < m_count && r < most; ++r) sample.append(r);
    return sample;
}
