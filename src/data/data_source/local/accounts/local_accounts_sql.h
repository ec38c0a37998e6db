#pragma once

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The statement helpers of the accounts data source. Every failure becomes
// SqlRunner::Error with SQLite's words; values always go in bound.
namespace LocalAccountsSql {

// The open local database, or SqlRunner::Error with the reason it is not.
QSqlDatabase db();
// Prepares and runs sql on q (forward only) for a caller that reads the rows
// itself; SqlRunner::Error when SQLite refuses.
void run(QSqlQuery& q, const QString& sql, const QVariantList& values = {});
// Every row as a map of column name to value.
QVariantList rows(const QString& sql, const QVariantList& values = {});
// The first row, or nothing.
std::optional<QVariantMap> firstRow(const QString& sql, const QVariantList& values = {});
// Runs a write; the number of rows it changed.
int write(const QString& sql, const QVariantList& values = {});
// Runs an insert; the new row's id.
qint64 insert(const QString& sql, const QVariantList& values = {});

// Runs change() inside one unit of work on the database and keeps its work;
// its result. SqlRunner::Error when the unit does not open or SQLite refuses
// to keep it; a throw of change() undoes the work.
template <class Change>
auto inUnit(Change change) {
    UnitOfWork work(db());
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    auto result = change();
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
    return result;
}

// The journal registers' filters as " WHERE ..." (empty without any filter),
// the same conditions without the keyword, and their bound values, each
// column after `table` ("je." or none).
struct JournalFilter {
    QString where;
    QString conditions;
    QVariantList values;
};
JournalFilter journalFilter(const QString& table, const std::optional<QString>& startDate,
                            const std::optional<QString>& endDate, const std::optional<QString>& referenceType,
                            std::optional<bool> isPosted);

}  // namespace LocalAccountsSql
