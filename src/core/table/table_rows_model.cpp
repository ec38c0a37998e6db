/*
 * Both setters replace their part and rebuild the shown indexes inside one model reset, so no view
 * reads rows and indexes that disagree. With a filter set, a view row is a position in that index
 * list; without one it is a position in the full list.
 */
#include "core/table/table_rows_model.h"

void TableRowsModel::setRows(QList<TableRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    applyFilter();
    endResetModel();
}

void TableRowsModel::setFilter(Filter keep) {
    beginResetModel();
    m_filter = std::move(keep);
    applyFilter();
    endResetModel();
}

void TableRowsModel::filterByText(const QString& text) {
    if (text.isEmpty()) {
        setFilter({});
        return;
    }
    setFilter([text](const TableRow& row) {
        for (const TableCell& cell : row.cells)
            if (!cell.hasActions() && cell.text.contains(text, Qt::CaseInsensitive)) return true;
        return false;
    });
}

void TableRowsModel::applyFilter() {
    m_filtered = bool(m_filter);
    m_shown.clear();
    if (!m_filtered) return;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_filter(m_rows.at(i))) m_shown.append(i);
}

// The pointer aims into m_rows, so it must not be kept past the next setRows.
const TableRow* TableRowsModel::rowAt(int row) const {
    if (row < 0) return nullptr;
    if (m_filtered) return row < m_shown.size() ? &m_rows[m_shown[row]] : nullptr;
    return row < m_rows.size() ? &m_rows[row] : nullptr;
}

int TableRowsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return int(m_filtered ? m_shown.size() : m_rows.size());
}
