#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>

// Statements that run once per document line or per cart pick, prepared once
// per connection and reused. A reopened database (noticed by the service's
// open count) or another connection gets fresh ones. The driver finalizes
// the kept statements itself when the handle closes.
class SqlStatementCache {
public:
    // The prepared statement; throws SqlRunner::Error when it does not prepare.
    QSqlQuery& get(const QSqlDatabase& db, const QString& sql);
    // Binds the values by position and runs it; throws SqlRunner::Error.
    QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

    // Statements a worker thread's connection kept: dropped before that
    // connection closes (SqliteService::WorkerWrites does it).
    static void dropThisThreadsStatements();

    struct Slot {
        QString connection;
        quint64 generation = 0;
        QHash<QString, std::shared_ptr<QSqlQuery>> queries;
    };

private:
    // The interface thread's statements live here; a worker's in a slot of
    // its own thread, so the two never share one.
    Slot m_main;
};
