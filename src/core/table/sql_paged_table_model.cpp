#include "core/table/sql_paged_table_model.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/table/sql_identifier.h"

#include <QSqlQuery>

namespace {

TableRow plainRow(const QSqlQuery& q, int columns) {
    TableRow row{q.value(0), {}};
    row.cells.reserve(columns);
    for (int i = 1; i <= columns; ++i) row.cells.append(q.value(i).toString());
    return row;
}

}  // namespace

SqlPagedTableModel::SqlPagedTableModel(QSqlDatabase db, SqlTableQuery query, RowBuilder build, int pageSize,
                                       QObject* parent)
    : KitTableModel(parent), m_db(std::move(db)), m_q(std::move(query)), m_build(std::move(build)),
      m_pageSize(qMax(1, pageSize)) {
    QStringList names{m_q.table, m_q.keyColumn};
    names += m_q.columns;
    names += m_q.searched();
    for (const QString& n : names) {
        if (!isSqlIdentifier(n)) {
            m_error = QStringLiteral("not a plain SQL name: ") + n;
            m_refused = true;
            m_atEnd = true;
            return;
        }
    }
    m_rows = readPage();
}

void SqlPagedTableModel::setSearch(const QString& text) {
    if (m_refused) return;
    beginResetModel();
    m_search = text;
    m_rows.clear();
    m_lastKey = QVariant();
    m_atEnd = false;
    m_pages = 0;
    m_rows = readPage();
    endResetModel();
}

const TableRow* SqlPagedTableModel::rowAt(int row) const {
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

int SqlPagedTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

bool SqlPagedTableModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !m_atEnd; }

void SqlPagedTableModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    QList<TableRow> page = readPage();
    if (page.isEmpty()) return;
    beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows.append(std::move(page));
    endInsertRows();
}

QString SqlPagedTableModel::pageSql() const {
    const QString t = m_q.table;
    QStringList selected{QStringLiteral("t.") + m_q.keyColumn};
    for (const QString& c : m_q.columns) selected.append(QStringLiteral("t.") + c);
    const QString key = QStringLiteral("t.") + m_q.keyColumn;
    QStringList where;
    const QString from = t + QStringLiteral(" t");
    if (!m_search.isEmpty()) {
        QStringList any;
        for (const QString& c : m_q.searched()) any.append(QStringLiteral("instr(lower(t.%1), ?) > 0").arg(c));
        where.append(QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    }
    if (!m_q.where.isEmpty()) where.append(QLatin1Char('(') + m_q.where + QLatin1Char(')'));
    if (m_lastKey.isValid()) where.append(key + (m_q.newestFirst ? QStringLiteral(" < ?") : QStringLiteral(" > ?")));
    QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + key + (m_q.newestFirst ? QStringLiteral(" DESC") : QString());
    sql += QStringLiteral(" LIMIT ?");
    return sql;
}

QList<TableRow> SqlPagedTableModel::readPage() {
    QList<TableRow> page;
    if (m_atEnd) return page;
    QVariantList values;
    if (!m_search.isEmpty()) {
        const QString lowered = m_search.toLower();
        for (qsizetype i = 0; i < m_q.searched().size(); ++i) values.append(lowered);
    }
    values += m_q.whereValues;
    if (m_lastKey.isValid()) values.append(m_lastKey);
    // One row more than a page says whether another page follows, so the
    // view never asks for a page that turns out empty.
    values.append(m_pageSize + 1);
    QSqlQuery q(m_db);
    try {
        SqlRunner::runForward(q, pageSql(), values);
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
        m_atEnd = true;
        return page;
    }
    m_error.clear();
    page.reserve(m_pageSize);
    const int columns = int(m_q.columns.size());
    QVariant last;
    bool more = false;
    while (q.next()) {
        if (page.size() == m_pageSize) {
            more = true;
            break;
        }
        last = q.value(0);
        page.append(m_build ? m_build(q) : plainRow(q, columns));
    }
    ++m_pages;
    m_atEnd = !more;
    if (last.isValid()) m_lastKey = last;
    return page;
}
