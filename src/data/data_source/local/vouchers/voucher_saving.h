#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QVariant>

#include <QVariantMap>

#include <functional>
#include <optional>

// What the payment and receipt voucher stores share: reading the amount and
// the optional ids of a save map, and taking the next number inside the
// saving transaction by one index step (never a read of the whole table).
namespace VoucherSaving {

// Text form of a value read as a decimal number; 0 when it does not parse.
double amountOf(const QVariant& value);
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

// A voucher's save and its automatic entry written by one commit: the entry
// runs in a savepoint after the save, so a refused entry leaves the voucher
// and its effects standing and only the entry undone (entryError says why).
struct SavedVoucher {
    QVariantMap result;  // the save's answer; a failed commit turns it into a failure
    QString entryError;  // empty: no entry asked, or the entry was written
};
// post runs only after a successful save (empty: no entry wanted); it throws on failure.
SavedVoucher saveWithEntry(const std::function<QVariantMap()>& save,
                           const std::function<void(const QVariantMap& saved)>& post);

}  // namespace VoucherSaving
