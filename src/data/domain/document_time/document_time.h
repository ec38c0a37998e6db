#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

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

// The shop's day ("yyyy-MM-dd") of the stored time in the SQL expression
// `column`, as read() gives it: every query that groups, shows or compares a
// document's day takes it. A range filter on an indexed time column bounds
// the stored text itself (a day either side for the zones) and leaves this
// to decide.
QString daySql(const QString& column);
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
