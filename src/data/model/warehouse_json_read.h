#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Field rules shared by the store-room records, on top of JsonRead: the
// store-room rows come both from SQLite and from the company server, where an
// id may be a number (7 or 7.0) or a text and a stock figure may be "12.5".
namespace WarehouseJsonRead {

// The text form of an id; whole numbers without a decimal point. Absent stays absent.
std::optional<QString> idText(const QVariantMap& map, const QString& key);
// Text that falls back to `fallback` when absent or null; any other kind fails the record.
QString textOr(const QVariantMap& map, const QString& key, const QString& fallback = QString());
// Text or absent; any other kind fails the record.
std::optional<QString> optionalText(const QVariantMap& map, const QString& key);
// An integer, or a text that parses as one ("12"); "12.5", 12.5 or words fail.
// Absent: `whenAbsent`, or a failure when there is none.
qint64 strictInteger(const QVariantMap& map, const QString& key, std::optional<qint64> whenAbsent);
// ISO-8601 text with "T" or a space, with or without fractions; absent stays
// absent; anything else fails the record.
std::optional<QDateTime> dateTime(const QVariantMap& map, const QString& key);
// The same rules on a value already taken from its row (key names it in errors).
std::optional<QString> optionalTextValue(const QVariant& value, const QString& key);
std::optional<QDateTime> dateTimeValue(const QVariant& value, const QString& key);
std::optional<QString> idTextValue(const QVariant& value);
// A date-time as the module writes it: local ISO-8601 with microseconds.
QString isoText(const QDateTime& value);
// Now, as above; the microseconds come from the system clock.
QString nowText();

}  // namespace WarehouseJsonRead
