#include "core/services/sqlite/open_database.h"

#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"

namespace SqlRunner {

QSqlDatabase openDatabase() {
    QSqlDatabase db = SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        const QString why = SqliteService::lastError();
        throw Error(why.isEmpty() ? QStringLiteral("the local database could not be opened") : why);
    }
    return db;
}

}  // namespace SqlRunner
