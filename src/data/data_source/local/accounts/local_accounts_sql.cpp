#include "data/data_source/local/accounts/local_accounts_sql.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/open_database.h"
#include "core/services/sqlite/sql_runner.h"

#include <QSqlError>
#include <QSqlQuery>

namespace LocalAccountsSql {

QSqlDatabase db() { return SqlRunner::openDatabase(); }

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

}  // namespace LocalAccountsSql
