#pragma once

#include <QSqlDatabase>
#include <QString>

// A register's date filter in SQL, read exactly as the in-memory rules read
// a created_at (InvoiceRegisterRules::wallMs: plain local text, ".zzz", "Z"
// or an offset converted to local time): the connection gets the function
// navo_wall_ms(text), the local wall-clock milliseconds or NULL when the
// text is unreadable.
namespace RegisterWallTimeSql {

// Registers the function on the connection (again is harmless); false when
// the connection is not SQLite's.
bool ensure(const QSqlDatabase& db);
// The SQL of the function over a column ("navo_wall_ms(si.created_at)").
QString of(const QString& column);

}  // namespace RegisterWallTimeSql
