#include "data/domain/document_time/document_time.h"

#include "core/services/sqlite/text_number_function.h"

// The SQL forms of DocumentTime that read a stored time through the C++
// reader, a function of the connection.
namespace {

constexpr char kWallFunction[] = "navo_document_wall_ms";

QString wallCall(const QSqlDatabase& db, const QString& column) {
    // The shop's time zone does not change while the program runs.
    TextNumberFunction::ensure(db, kWallFunction, [](QStringView stored) { return DocumentTime::wallMs(stored); });
    return QStringLiteral("%1(%2)").arg(QLatin1String(kWallFunction), column);
}

// A text that starts with a digit (a time) sorts from "0" to below ":".
QString extremeWallSql(const QSqlDatabase& db, bool latest, const QString& table, const QString& column,
                       const QString& where) {
    return QStringLiteral("(SELECT %1(%3) FROM %4 WHERE (%5) AND %2 %6 (SELECT date(substr(%1(%2), 1, 10), '%7') "
                          "FROM %4 WHERE (%5) AND %2 >= '0' AND %2 < ':'))")
        .arg(latest ? QStringLiteral("MAX") : QStringLiteral("MIN"), column, wallCall(db, column), table, where,
             latest ? QStringLiteral(">=") : QStringLiteral("<"),
             latest ? QStringLiteral("-2 days") : QStringLiteral("+3 days"));
}

}  // namespace

namespace DocumentTime {

QString wallMsSql(const QSqlDatabase& db, const QString& column) { return wallCall(db, column); }

QString earliestWallSql(const QSqlDatabase& db, const QString& table, const QString& column, const QString& where) {
    return extremeWallSql(db, false, table, column, where);
}

QString latestWallSql(const QSqlDatabase& db, const QString& table, const QString& column, const QString& where) {
    return extremeWallSql(db, true, table, column, where);
}

QString inWindowSql(const QSqlDatabase& db, const QString& column) {
    return QStringLiteral("(%1 >= ? AND %1 < ? AND %2 BETWEEN ? AND ?)").arg(column, wallCall(db, column));
}

}  // namespace DocumentTime
