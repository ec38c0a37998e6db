#include "data/domain/document_time/document_time.h"

#include "core/services/sqlite/text_number_function.h"
#include "core/services/sqlite_service.h"

// The SQL forms of DocumentTime that read a stored time through the C++
// reader, a function of the connection.
namespace {

constexpr char kWallFunction[] = "navo_document_wall_ms";

QString wallCall(const QSqlDatabase& db, const QString& column) {
    // The shop's time zone does not change while the program runs. Whether
    // a connection knows the function is asked by preparing a statement, so
    // it is asked once per connection: its handle, name and the service's
    // open count, as the statement cache tells its connections apart.
    struct Known {
        const void* handle = nullptr;
        QString name;
        quint64 generation = 0;
        bool operator==(const Known&) const = default;
    };
    thread_local Known known;
    const Known now{SqliteService::rawHandle(db), db.connectionName(), SqliteService::connectionGeneration()};
    if (!(now == known) &&
        TextNumberFunction::ensure(db, kWallFunction, [](QStringView stored) { return DocumentTime::wallMs(stored); }))
        known = now;
    return QStringLiteral("%1(%2)").arg(QLatin1String(kWallFunction), column);
}

// A stored time's upper bound as `column < +?`: weighing a partial index whose
// condition compares the column with a constant ("created_at < '0001-01-01'",
// the returns' odd times), SQLite reads the value bound to a bare `column < ?`
// and so prepares the statement again at every new value. The plus leaves
// the column's index range as it is.
QString below(const QString& column) { return column + QStringLiteral(" < +?"); }

}  // namespace

namespace DocumentTime {

QString wallMsSql(const QSqlDatabase& db, const QString& column) { return wallCall(db, column); }

QString earliestWallBeforeSql(const QSqlDatabase& db, const QString& table, const QString& column,
                              const QString& where) {
    return QStringLiteral("(SELECT MIN(%1) FROM %2 WHERE (%3) AND %4)").arg(wallCall(db, column), table, where, below(column));
}

QString latestWallSql(const QSqlDatabase& db, const QString& table, const QString& column, const QString& where) {
    // A text that starts with a digit (a time) sorts from "0" to below ":".
    return QStringLiteral("(SELECT MAX(%1) FROM %3 WHERE (%4) AND %2 >= (SELECT date(substr(MAX(%2), 1, 10), "
                          "'-2 days') FROM %3 WHERE (%4) AND %2 >= '0' AND %2 < ':'))")
        .arg(wallCall(db, column), column, table, where);
}

QString inWindowSql(const QSqlDatabase& db, const QString& column) {
    return QStringLiteral("(%1 >= ? AND %2 AND %3 BETWEEN ? AND ?)").arg(column, below(column), wallCall(db, column));
}

}  // namespace DocumentTime
