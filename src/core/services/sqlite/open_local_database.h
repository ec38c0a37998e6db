#pragma once

#include <QSqlDatabase>
#include <QString>

// The application's SQLite connection for a local store that throws when it
// cannot work: openLocalDatabase() returns SqliteService::db() when it is
// valid and open, else throws SqlRunner::Error with localDatabaseOpenError().
QSqlDatabase openLocalDatabase();

// Why the connection is not open: the service's last error, or a plain
// sentence when it recorded none.
QString localDatabaseOpenError();
