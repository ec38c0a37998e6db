#pragma once

#include <QString>
#include <QStringList>

// One event of a transfer run: the table about to be processed, or the
// final event (isDone, empty table, index == total).
struct MigrationProgress {
    QString table;
    int index = 0;
    int total = 0;
    qint64 rowsSoFar = 0;
    bool isDone = false;
};

// What a finished run did.
struct MigrationSummary {
    int tablesOk = 0;
    int tablesFailed = 0;
    qint64 totalRows = 0;
    // "<table>: <error>", one per failed table, in order.
    QStringList errors;
    // A download whose write was undone as a whole: the local data is as it
    // was before the run.
    bool rolledBack = false;
};

namespace MigrationTables {

// The tables both directions move, in this order (63).
const QStringList& transferred();
// Tables that never move.
const QStringList& neverTransferred();
// transferred() less neverTransferred().
QStringList runList();

}  // namespace MigrationTables
