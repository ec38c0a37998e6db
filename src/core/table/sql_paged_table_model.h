#pragma once

#include "core/table/kit_table_model.h"
#include "core/table/sql_table_query.h"

#include <QList>
#include <QSqlDatabase>

#include <functional>

class QSqlQuery;

// A kit table's rows read from SQLite a page at a time, for registers that
// grow without end (invoices, vouchers, journal entries): the first page
// opens the table, the view asks for the next ones as it scrolls to the end
// (canFetchMore / fetchMore), and each page continues from the last key read
// (keyset paging) instead of skipping rows. A search runs in SQL and finds
// a text anywhere inside the searched columns ("12" finds 112).
//
//   auto* m = new SqlPagedTableModel(SqliteService::db(),
//       {.table = "invoices", .columns = {"number", "party", "total"}, .newestFirst = true},
//       [c](const QSqlQuery& q) { return TableRow{q.value(0), {q.value(1).toString(), ..., openAction}}; });
class SqlPagedTableModel : public KitTableModel {
    Q_OBJECT
public:
    // q.value(0) is the key, q.value(1 + i) is columns[i].
    using RowBuilder = std::function<TableRow(const QSqlQuery& q)>;
    static constexpr int kDefaultPageSize = 200;

    SqlPagedTableModel(QSqlDatabase db, SqlTableQuery query, RowBuilder build = {},
                       int pageSize = kDefaultPageSize, QObject* parent = nullptr);

    // Starts over from the first page with the rows containing text
    // (case-insensitive); "" lists every row.
    void setSearch(const QString& text);
    QString search() const { return m_search; }

    int pagesRead() const { return m_pages; }
    QString lastError() const { return m_error; }

    const TableRow* rowAt(int row) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    QList<TableRow> readPage();
    QString pageSql() const;

    QSqlDatabase m_db;
    SqlTableQuery m_q;
    RowBuilder m_build;
    int m_pageSize;
    QList<TableRow> m_rows;
    QString m_search;
    QVariant m_lastKey;
    bool m_atEnd = false;
    bool m_refused = false;
    int m_pages = 0;
    QString m_error;
};
