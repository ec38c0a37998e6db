#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <optional>

// A document's own date and time, read and written one way for every
// statement, list and paper. The local tables keep a document's time as the
// shop's wall-clock text ("2025-03-01T14:05:09.123", "2025-03-01 14:05:09",
// or a day alone); a text with a zone ("Z", "+03:00") is moved to the shop's
// zone. Which column is a document's own time is the caller's SQL (a
// voucher's date, an invoice's creation); a column that SQLite stamped by
// its UTC default is never one.
namespace DocumentTime {

// The stored text as wall time: milliseconds from 1970-01-01 00:00 of the
// shop's clock; nothing when blank or unreadable. Plain local text is read
// without Qt's zone look-ups (a statement reads thousands of rows).
std::optional<qint64> wallMs(QStringView stored);
// The same as a local QDateTime; invalid when blank or unreadable.
QDateTime read(const QString& stored);

// "yyyy-MM-dd HH:mm": how a document's time is shown.
QString text(const QDateTime& at);
QString textOfWall(qint64 wallMs);
// The stored text shown so; the text as it stands when it does not read.
QString text(const QString& stored);

// The shop's day of the stored time; invalid when blank or unreadable.
QDate day(QStringView stored);
// Whether the stored time falls on a day from `from` to `to`, both counted;
// an invalid bound is no bound.
bool inDays(QStringView stored, const QDate& from, const QDate& to);

// The shop's day ("yyyy-MM-dd") of the stored time in the SQL expression
// `column`, as day() gives it: every query that groups, shows or compares a
// document's day takes it.
QString daySql(const QString& column);

// "The stored time in `column` falls on a day from `from` to `to`" in SQL,
// as inDays() decides it, with six placeholders bound to daysValues(from,
// to): the range every filter, report, register and log takes. A time is
// written from its date on and a zone moves it by less than a day, so the
// stored text is held within a day either side of the range (the column's
// index finds the rows); a text of a day strictly inside the range is taken
// as it stands, and the few at either end are read for their shop's day (a
// text there that is no time is on no day).
QString inDaysSql(const QString& column);
QVariantList daysValues(const QDate& from, const QDate& to);
// The same for days given as "yyyy-MM-dd" texts (a report's period); a
// text that is no day bounds nothing on its side.
QVariantList daysValues(const QString& from, const QString& to);
// "The stored time in `column` falls on a day up to `to`, counted" in SQL:
// a cut-off as of a day (an aging, a balance as of then), with three
// placeholders bound to untilDayValues(to). A text below `to`'s own day is on
// an earlier day whatever its zone and is taken by the text alone, as any
// cut-off by text takes it; only the texts of `to` and the day after are
// read for their shop's day, so the column's index keeps one range. An
// invalid `to` bounds nothing.
QString untilDaySql(const QString& column);
QVariantList untilDayValues(const QDate& to);
// The same for a day given as a "yyyy-MM-dd" text.
QVariantList untilDayValues(const QString& to);
// A filter's where-list: the range when both ends are given (valid), else
// the one end given, every row on its open side read for its day; the
// values in the same order.
void appendInDays(QStringList& where, QVariantList& values, const QString& column, const QDate& from, const QDate& to);

// The shop's wall time of the stored time as one text form,
// "yyyy-MM-ddTHH:mm:ss.zzz": two times compare as the instants they are,
// with a zone or without. Empty when unreadable.
QString wallText(QStringView stored);
QString wallTextOfWall(qint64 wallMs);
// wallMs() in SQL: a function of the connection `db` (registered on it here,
// again harmlessly) giving the stored time in `column` as the same whole
// number, NULL when unreadable. A shift reads each of its open documents'
// times: a number compares with no text made for it.
QString wallMsSql(const QSqlDatabase& db, const QString& column);
// The earliest wallMs of `column` over the rows of `table` that `where`
// keeps, when it is before the stored time `before`, as a scalar subquery:
// `where`'s placeholders, then one bound to beforeValue(before). Only the
// rows whose text is below two days after `before`'s day are read as
// instants (the column's index finds them): a zone moves a time by less
// than a day, so a text from there on is later whatever its zone. An
// earliest from `before` on may come out or not.
QString earliestWallBeforeSql(const QSqlDatabase& db, const QString& table, const QString& column,
                              const QString& where);
QVariant beforeValue(const QString& before);
// The latest wallMs of `column` over the rows of `table` that `where` keeps,
// as a scalar subquery; `where`'s placeholders appear twice, so its values
// are bound twice in a row. The rows' text is read first by the column's
// index for its own latest, and only the rows within two days of it are
// read as instants.
QString latestWallSql(const QSqlDatabase& db, const QString& table, const QString& column, const QString& where);
// "The stored time in `column` is from the instant `start` to `end`, both
// counted" (a shift's window, whose ends are stored times too), with four
// placeholders bound to windowValues(start, end); the stored text is held
// within a day either side, as for a range of days.
QString inWindowSql(const QSqlDatabase& db, const QString& column);
QVariantList windowValues(const QString& start, const QString& end);
// The hour ("00" to "23") of the shop's clock, likewise.
QString hourSql(const QString& column);

// A party's payment (customers_payments / supplier_payments under
// `payment`, joined to its voucher under `voucher`) dated as its voucher:
// the voucher's day at the time it was entered. The payment row's own
// payment_date is the typing time of a back-dated receipt, or SQLite's UTC
// default on a supplier's, so it dates only a payment that has no voucher
// (a row an older program or an import wrote).
QString partyPaymentSql(const QString& payment, const QString& voucher);
// A party's payment rows as `p` with their vouchers as `v`, for a FROM
// clause (no WHERE): the rows partyPaymentSql("p", "v") dates.
QString partyPaymentsFrom(bool customer);

}  // namespace DocumentTime
