#include "core/services/sqlite/statement_cache.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

#include <QSqlError>

namespace {
thread_local QHash<const SqlStatementCache*, SqlStatementCache::Slot> workerSlots;
}  // namespace

void SqlStatementCache::dropThisThreadsStatements() {
    workerSlots.clear();
}

QSqlQuery& SqlStatementCache::get(const QSqlDatabase& db, const QString& sql) {
    Slot& slot = SqliteService::onOwnerThread() ? m_main : workerSlots[this];
    const QString conn = db.connectionName();
    if (conn != slot.connection || SqliteService::connectionGeneration() != slot.generation) {
        slot.queries.clear();
        slot.connection = conn;
        slot.generation = SqliteService::connectionGeneration();
    }
    auto it = slot.queries.find(sql);
    if (it == slot.queries.end()) {
        auto q = std::make_shared<QSqlQuery>(db);
        q->setForwardOnly(true);
        if (!q->prepare(sql)) throw SqlRunner::Error(SqlRunner::describe(q->lastError()), sql);
        it = slot.queries.insert(sql, q);
    }
    return *it.value();
}

QSqlQuery& SqlStatementCache::run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = get(db, sql);
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values.at(i));
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
    return q;
}
