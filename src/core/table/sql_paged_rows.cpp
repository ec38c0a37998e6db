#include "core/table/sql_paged_rows.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlQuery>

void SqlRowPages::setQuery(QSqlDatabase db, SqlRowsQuery query) {
    m_db = std::move(db);
    m_q = std::move(query);
    m_count = -1;
    m_error.clear();
}

qsizetype SqlRowPages::count() const {
    if (m_count >= 0) return m_count;
    m_count = 0;
    if (!m_db.isValid() || m_q.from.isEmpty()) return 0;
    const QString where = m_q.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_q.where;
    try {
        QSqlQuery q = m_q.countSql.isEmpty()
                          ? SqlRunner::forwardQuery(m_db, QStringLiteral("SELECT COUNT(*) ") + m_q.from + where, m_q.values)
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
    QStringList conditions;
    QVariantList values = m_q.values;
    if (!m_q.where.isEmpty()) conditions.append(QLatin1Char('(') + m_q.where + QLatin1Char(')'));
    if (afterKey.isValid()) {
        conditions.append(m_q.key + (descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?")));
        values.append(afterKey);
    }
    QString sql = QStringLiteral("SELECT ") + m_q.columns + QLatin1Char(' ') + m_q.from;
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + m_q.key + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    values << qlonglong(limit) << qlonglong(offset);
    try {
        QSqlQuery q = SqlRunner::forwardQuery(m_db, sql, values);
        while (q.next()) take(q);
    } catch (const SqlRunner::Error& e) {
        m_error = e.message();
    }
}
