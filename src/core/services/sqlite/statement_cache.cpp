#include "core/services/sqlite/statement_cache.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>

QSqlQuery& SqlStatementCache::get(const QSqlDatabase& db, const QString& sql) {
    const QString conn = db.connectionName();
    if (conn != m_connection || SqliteService::connectionGeneration() != m_generation) {
        m_queries.clear();
        m_connection = conn;
        m_generation = SqliteService::connectionGeneration();
    }
    auto it = m_queries.find(sql);
    if (it == m_queries.end()) {
        auto q = std::make_shared<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q->lastError()), sql);
        it = m_queries.insert(sql, q);
    }
    return *it.value();
}

QSqlQuery& SqlStatementCache::run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = get(db, sql);
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    return q;
}
