#include "data/data_source/local/accounts/local_accounts_sql.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace LocalAccountsSql {

QSqlDatabase db() { return openLocalDatabase(); }

void run(QSqlQuery& q, const QString& sql, const QVariantList& values) { SqlRunner::runForward(q, sql, values); }

QVariantList rows(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db());
    SqlRunner::runForward(q, sql, values);
    return SqlRunner::rowList(q);
}

std::optional<QVariantMap> firstRow(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db());
    SqlRunner::runForward(q, sql, values);
    if (!q.next()) return std::nullopt;
    return SqlRunner::row(q);
}

int write(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db());
    SqlRunner::runForward(q, sql, values);
    return q.numRowsAffected();
}

qint64 insert(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db());
    SqlRunner::runForward(q, sql, values);
    return q.lastInsertId().toLongLong();
}

JournalFilter journalFilter(const QString& table, const std::optional<QString>& startDate,
                            const std::optional<QString>& endDate, const std::optional<QString>& referenceType,
                            std::optional<bool> isPosted) {
    QStringList where;
    JournalFilter out;
    const auto add = [&](const char* condition, const QVariant& value) {
        where.append(table + QLatin1String(condition));
        out.values.append(value);
    };
    if (startDate) add("entry_date >= ?", *startDate);
    if (endDate) add("entry_date <= ?", *endDate);
    if (referenceType) add("reference_type = ?", *referenceType);
    if (isPosted) add("is_posted = ?", *isPosted ? 1 : 0);
    out.conditions = where.join(QStringLiteral(" AND "));
    if (!where.isEmpty()) out.where = QStringLiteral(" WHERE ") + out.conditions;
    return out;
}

}  // namespace LocalAccountsSql
