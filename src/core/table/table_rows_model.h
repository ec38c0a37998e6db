#pragma once

#include "core/table/kit_table_model.h"

#include <QList>
#include <QVector>

#include <functional>

// A kit table's rows from a list the page holds (items, parties, stock: the
// lists a page loads and then filters). Filtering keeps the list and only
// changes which rows show, so narrowing 100,000 rows is a pass over the
// data, never a rebuild.
class TableRowsModel : public KitTableModel {
    Q_OBJECT
public:
    using Filter = std::function<bool(const TableRow&)>;

    using KitTableModel::KitTableModel;

    // New rows; the present filter applies to them.
    void setRows(QList<TableRow> rows);
    const QList<TableRow>& allRows() const { return m_rows; }

    // Shows only the rows keep() accepts; an empty filter shows all.
    void setFilter(Filter keep);
    // Shows the rows with a text cell containing text (case-insensitive);
    // "" shows all.
    void filterByText(const QString& text);

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;

private:
    void applyFilter();

    QList<TableRow> m_rows;
    Filter m_filter;
    bool m_filtered = false;
    QVector<int> m_shown;  // indexes into m_rows while a filter is set
};
