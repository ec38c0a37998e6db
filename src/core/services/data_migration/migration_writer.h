#pragma once

#include <QJsonArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// Writes a download into the local database: every table received is
// emptied and refilled in ONE transaction, with foreign keys off (switched
// before it begins, so emptying "categories" cascades nowhere) and
// PRAGMA foreign_key_check clean before the commit. A failed row or a
// broken reference undoes everything: the file is as it was.
//
// Only keys that PRAGMA table_info lists are written (names quoted, values
// bound); "branch_id" is dropped.
class MigrationWriter {
public:
    struct Table {
        QString name;
        QJsonArray rows;
    };
    struct Outcome {
        bool ok = false;
        qint64 rowsWritten = 0;
        // "<table>: <error>" for each table that failed the write.
        QStringList errors;
        QStringList failedTables;
    };

    static Outcome write(const QSqlDatabase& db, const QList<Table>& tables);

};
