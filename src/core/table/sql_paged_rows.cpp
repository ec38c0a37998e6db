#include "core/table/sql_paged_rows.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>

void appendTextEquals(QStringList& where, QVariantList& values, const QString& column, const QString& text) {
    if (text.isEmpty()) {
        where.append(QStringLiteral("COALESCE(%1, '') = ''").arg(column));
        return;
    }
    where.append(column + QStringLiteral(" = ?"));
    values.append(text);
}

void SqlRowPages::setQuery(QSqlDatabase db, SqlRowsQuery query) {
    m_db = std::move(db);
    m_q = std::move(query);
    m_count = -1;
    m_error.clear();
}

void SqlRowPages::setCount(qsizetype count) { m_count = count; }

qsizetype SqlRowPages::count() const {
    if (m_count >= 0) return m_count;
    m_count = 0;
    if (!m_db.isValid() || m_q.from.isEmpty()) return 0;
    const QString where = m_q.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_q.where;
    try {
        QSqlQuery q = m_q.countSql.isEmpty()
                          ? SqlRunner::forwardQuery(m_db, QStringLiteral("SELECT COUNT(*) ") + (m_q.countFrom.isEmpty() ? m_q.from : m_q.countFrom) + where, m_q.values)
                          : SqlRunner::forwardQuery(m_db, m_q.countSql, m_q.countValues);
        if (q.next()) m_count = q.value(0).toLongLong();
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
    return m_count;
}

void SqlRowPages::read(bool reversed, qsizetype offset, const QVariant& afterKey, int limit, const Take& take) const {
    if (!m_db.isValid() || m_q.from.isEmpty()) return;
    // Descending when the order is newest first, read as asked or against it.
    const bool descending = m_q.newestFirst != reversed;
    // A filter that keeps few rows is best served by its own indexes, the
    // few rows then sorted; SQLite would rather walk the key's order for a
    // LIMIT and test every row on the way. "+" keeps the key's index out.
    // Before the count is known (the first page) the filter is taken to be
    // narrow: a broad one then costs one more pass, a narrow one saves it.
    const bool narrow = m_q.filtersIndexed && !m_q.where.isEmpty() && (m_count < 0 || m_count <= kSortedAtMost);
    const QString key = narrow ? QStringLiteral("+") + m_q.key : m_q.key;
    QStringList conditions;
    QVariantList values = m_q.values;
    if (!m_q.where.isEmpty()) conditions.append(QLatin1Char('(') + m_q.where + QLatin1Char(')'));
    if (afterKey.isValid()) {
        conditions.append(key + (descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?")));
        values.append(afterKey);
    }
    QString sql = QStringLiteral("SELECT ") + m_q.columns + QLatin1Char(' ') + m_q.from;
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    const QString way = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    QString order = key + way;
    if (!m_q.orderFirst.isEmpty()) order = (narrow ? QStringLiteral("+") : QString()) + m_q.orderFirst + way + QStringLiteral(", ") + order;
    sql += QStringLiteral(" ORDER BY ") + order;
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    values << qlonglong(limit) << qlonglong(offset);
    try {
        QSqlQuery q = SqlRunner::forwardQuery(m_db, sql, values);
        while (q.next()) take(q);
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
}
