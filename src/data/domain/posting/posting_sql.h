#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The few statement helpers the posting classes share. Every failure becomes
// a PostingError carrying SQLite's own words; values always go in bound.
namespace PostingSql {

// The open local database, or PostingError with the reason it is not open.
QSqlDatabase db();
// Runs sql with values on a statement prepared once per connection (a
// posting runs the same dozen statements every time); PostingError when
// SQLite refuses. The statement is shared: read it at once and finish() it.
QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first row as a map of column name to value, or nothing.
std::optional<QVariantMap> firstRow(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Today's local date, "yyyy-MM-dd".
QString today();
// Local time as ISO-8601 text with milliseconds.
QString nowText();
// A line map as the journal writer takes it; a null cost center stays null.
QVariantMap line(qint64 accountId, double debit, double credit, std::optional<qint64> costCenterId,
                 const QString& description, int lineNumber);
// An id that may be absent, as a bound value (null when absent).
QVariant idValue(std::optional<qint64> id);
// Text read as a whole number; 0 when it is not one.
qint64 wholeOr0(const QString& text);
// The id of the account with that code, or nothing.
std::optional<qint64> accountIdByCode(const QString& code);
// The account of code, else that of fallbackCode.
std::optional<qint64> accountIdOr(const QString& code, const QString& fallbackCode);
// created_by of an entry: the given user, else the signed-in one; a whole
// number goes in as one, no user as null.
QVariant creatorValue(const QString& userId);
// The header map of an automatic entry (posted, dated day: "yyyy-MM-dd",
// today when empty). A document's entry takes the document's own day, so
// that both fall in one period and its guard.
QVariantMap header(const QString& number, const QString& description, const QString& referenceType,
                   qint64 referenceId, double total, const QVariant& creator, const QString& day = {});
// Runs work; a failure (PostingError or a database error) goes to the error
// log with the posting's kind and reference and is thrown on.
void logged(const QString& source, const QString& kind, const QString& reference, const std::function<void()>& work);

}  // namespace PostingSql
