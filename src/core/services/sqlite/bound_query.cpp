#include "core/services/sqlite/bound_query.h"

#include "core/services/sqlite/sql_runner.h"

namespace SqlRunner {

void runForward(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw Error(describe(q.lastError()), sql);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) throw Error(describe(q.lastError(), sql, values), sql);
}

QSqlQuery forwardQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    runForward(q, sql, values);
    return q;
}

std::optional<QSqlQuery> tryForwardQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    try {
        return forwardQuery(db, sql, values);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace SqlRunner
