#pragma once

#include <QSqlDatabase>
#include <QDate>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QVariantList>

#include <optional>

// A register's date filter in SQL, with created_at read exactly as the
// register's own rules read it (plain local text, ".zzz", "Z" or an offset
// converted to local time): the connection gets a function of that name
// giving the reader's number, or NULL when the text is unreadable.
namespace RegisterTimeSql {

using Reader = std::optional<qint64> (*)(QStringView createdAt);

// Registers `name` (a fixed name from the code) on the connection, again
// harmlessly; false when the connection is not SQLite's.
bool ensure(const QSqlDatabase& db, const char* name, Reader reader);

// The date bounds of a filter pass on `column`: the reader's number (through
// the function `name`, which `ensure` registers) after `from` and before
// `toEnd`, both exclusive and in the reader's numbers; either may be absent.
// A time is written from its date on, and an offset moves it less than a
// day: the column's text is also held within two days of the bounds' dates
// (fromDay, toEndDay), so that the column's index finds the rows and the
// reader reads only those.
struct Bounds {
    std::optional<qint64> from;
    std::optional<qint64> toEnd;
    QDate fromDay;
    QDate toEndDay;
};
void appendBounds(const QSqlDatabase& db, QStringList& where, QVariantList& values, const QString& column,
                  const char* name, Reader reader, const Bounds& bounds);

}  // namespace RegisterTimeSql
