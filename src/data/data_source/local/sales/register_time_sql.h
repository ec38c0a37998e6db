#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// A register's date filter in SQL, with created_at read exactly as the
// register's own rules read it (plain local text, ".zzz", "Z" or an offset
// converted to local time): the connection gets a function of that name
// giving the reader's number, or NULL when the text is unreadable.
namespace RegisterTimeSql {

using Reader = std::optional<qint64> (*)(const QString& createdAt);

// Registers `name` (a fixed name from the code) on the connection, again
// harmlessly; false when the connection is not SQLite's.
bool ensure(const QSqlDatabase& db, const char* name, Reader reader);

}  // namespace RegisterTimeSql
