#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QVariant>

#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// What the payment and receipt voucher stores share: reading the amount and
// the optional ids of a save map, and taking the next number inside the
// saving transaction by one index step (never a read of the whole table).
namespace VoucherSaving {

// True for an absent, null or empty-text value.
bool isBlank(const QVariant& value);
// The id as an integer for a movement's owner; nullopt when blank or not a number.
std::optional<qint64> idOf(const QVariant& value);
// Decimal text padded to 6 digits (longer numbers stay whole).
QString padded(qint64 number);

// Runs a statement prepared once per connection (a save runs the same few
// statements every time); throws SqlRunner::Error. The query stays valid
// until the same statement runs again.
QSqlQuery& run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Highest numeric payment voucher number (numbers not starting with digits count 0).
qint64 highestPaymentNumber(const QSqlDatabase& db);
// Highest number among the "RV-" receipt numbers (0 when none).
qint64 highestReceiptNumber(const QSqlDatabase& db);

// Every row of a voucher table in the statement's order. Throws SqlRunner::Error.
QVariantList allRows(const QString& sql);

// One column of a voucher row and the value it stores.
using Column = std::pair<QString, QVariant>;
// The columns that store the save map's value under their own name as it is.
QList<Column> copied(const QVariantMap& values, std::initializer_list<const char*> keys);

// The party a voucher pays or is paid by: its stored balance falls by the
// amount and it gains a payment row.
struct PaidParty {
    QVariant id;
    QVariant method;  // the payment row's payment_method, as the save map gives it
};

// What tells the two voucher tables apart in their shared save. The table and
// column names are fixed in the code, never taken from input.
struct VoucherKind {
    QString table;          // "payment_vouchers" or "receipt_vouchers"
    QString where;          // the log's name of the save, the movement's and payment row's type
    QString direction;      // the cash movement's: "out" or "in"
    QString label;          // the movement's and payment row's text before the number
    QString successMessage; // empty: the reply carries none
    bool takesGivenTime = false;  // a non-blank "created_at" of the map dates the save
    QString partyTable;     // "supplier" or "customers"
    QString paymentsTable;  // "supplier_payments" or "customers_payments"
    QString partyColumn;    // the payments table's party id column
    bool datesPayment = false;  // the payment row's payment_date is the save's time too
    std::function<QString(const QSqlDatabase&)> nextNumber;
    // The voucher's columns besides its number, invoice and time.
    std::function<QList<Column>(const QVariantMap& values)> columns;
    // The party paid, or nothing when the voucher is not a party's.
    std::function<std::optional<PaidParty>(const QVariantMap& values)> paidParty;
};
// The save: in one unit of work the number taken again (one read when the form
// opened may be used by now), the row, the party's balance and payment row,
// and the cash box's or bank's movement; {"status": "success", ["message"],
// "voucher_id", "voucher_number"} or a logged {"status": "failure", "message"}.
QVariantMap saveVoucher(const VoucherKind& kind, const QVariantMap& values);

// A voucher's save and its automatic entry written by one commit: a refused
// entry undoes the voucher and its effects with it, and the answer is the
// failure with the entry's reason.
struct SavedVoucher {
    QVariantMap result;  // the save's answer; a refused entry or a failed commit turns it into a failure
};
// post runs only after a successful save (empty: no entry wanted); it throws on failure.
SavedVoucher saveWithEntry(const std::function<QVariantMap()>& save,
                           const std::function<void(const QVariantMap& saved)>& post);

}  // namespace VoucherSaving
