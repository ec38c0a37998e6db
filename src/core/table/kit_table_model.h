#pragma once

#include "core/table/table_row.h"

#include <QAbstractTableModel>
#include <QStringList>

// What every kit table shows: header texts and rows of TableCells. The two
// models below differ only in where their rows come from (a list the page
// holds, or pages of a SQLite query). Views paint cells from cellAt(), and
// screen readers and keyboard search read the display role.
class KitTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1 };

    using QAbstractTableModel::QAbstractTableModel;

    void setColumns(const QStringList& columns);
    QStringList columns() const { return m_columns; }

    // The row at a view's row number, or nullptr past the loaded rows.
    virtual const TableRow* rowAt(int row) const = 0;
    // At most `most` rows a view measures to size its columns.
    virtual QList<int> sampleRows(int most) const;
    // The row number of the loaded row with this key, or -1.
    int rowOfKey(const QVariant& key) const;
    // The cell an index points at (any KitTableModel), or nullptr.
    static const TableCell* cellAt(const QModelIndex& index);
    static const TableRow* rowOf(const QModelIndex& index);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList m_columns;
};
