#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

#include "core/services/sqlite/sql_runner.h"

// Statements that run once per document line or per cart pick, prepared once
// per connection and reused. A reopened database (noticed by the service's
// open count) or another connection gets fresh ones. The driver finalizes
// the kept statements itself when the handle closes.
//
// The '?' marks of a kept statement are prepared as names and run() binds
// its values by those names: Qt makes a name of its own for every value bound
// by position, a new text for each value at each run, which costs as much as
// SQLite's own work on a short write.
class SqlStatementCache {
public:
    // The prepared statement; throws SqlRunner::Error when it does not prepare.
    // Values may be bound on it by position as on any query.
    QSqlQuery& get(const QSqlDatabase& db, const QString& sql);
    // Binds the values in the order of the statement's marks, one for each,
    // and runs it; throws SqlRunner::Error, the statement finished.
    QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values);
    // run's rows as maps (SqlRunner::RowReader), or its first row alone, the
    // statement finished: the reader is kept with the statement, its columns
    // named once rather than on every run.
    QList<QVariantMap> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& values);
    std::optional<QVariantMap> firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values);

    // Statements a worker thread's connection kept: dropped before that
    // connection closes (SqliteService::WorkerWrites does it).
    static void dropThisThreadsStatements();

    struct Kept {
        std::shared_ptr<QSqlQuery> query;
        // How many '?' marks were named; 0 when the text had none, or named
        // placeholders of its own, and its values go by position.
        int marks = 0;
        // The rows' reader, made at the first read of rows.
        std::shared_ptr<const SqlRunner::RowReader> reader;
    };
    struct Slot {
        QString connection;
        quint64 generation = 0;
        QHash<QString, Kept> queries;
    };

private:
    Kept& kept(const QSqlDatabase& db, const QString& sql);
    // run, and the reader of its result's columns.
    const SqlRunner::RowReader& runForRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values,
                                           QSqlQuery*& query);

    // The interface thread's statements live here; a worker's in a slot of
    // its own thread, so the two never share one.
    Slot m_main;
};
