#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include "core/services/sqlite/sql_runner.h"

#include <optional>

// A plain statement read once, front to back: prepared, its values bound by
// position, run, and handed back at its first row. A statement that fails
// to prepare or to run throws SqlRunner::Error with SQLite's words and the
// statement, like the rest of SqlRunner.
namespace SqlRunner {

// On a new query of the connection.
QSqlQuery forwardQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// On a query the caller already holds (a data source that keeps one alive
// across a read).
void runForward(QSqlQuery& q, const QString& sql, const QVariantList& values = {});
// forwardQuery for a caller that answers a refusal with a code of its own
// rather than an exception: nothing when the statement does not prepare or
// run.
std::optional<QSqlQuery> tryForwardQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// forwardQuery for a caller whose refusals are an error of its own kind
// (`E`, made from SQLite's words), so its one catch still sees them.
template <class E>
QSqlQuery forwardQueryAs(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    try {
        return forwardQuery(db, sql, values);
    } catch (const Error& e) {
        throw E(e.message());
    }
}

}  // namespace SqlRunner
