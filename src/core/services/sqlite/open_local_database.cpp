#include "core/services/sqlite/open_local_database.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

QSqlDatabase openLocalDatabase() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) throw SqlRunner::Error(localDatabaseOpenError());
    return db;
}

QString localDatabaseOpenError() {
    const QString why = SqliteService::lastError();
    return why.isEmpty() ? QStringLiteral("the local database could not be opened") : why;
}
