#pragma once

#include "data/domain/posting/local_invoice_item_journal_helper.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

// What the sales and the purchase invoice stores' line edits and voids do
// alike: the age of the invoice, summing it again after a line changed, the
// difference entry, the reply, and the void's reading and undoing of the
// invoice row. Each store keeps its own rules for stock and unit quantities.
namespace InvoiceEditRules {

// One kind of invoice's tables and party, names fixed in the code.
struct InvoiceTables {
    QString invoices;     // "sales_invoices" or "purchases_invoices"
    QString lines;        // "sales_invoice_details" or "purchases_invoice_details"
    QString partyColumn;  // "customer_id" or "supplier_id"
    QString partyTable;   // "customers" or "supplier"
};
const InvoiceTables& salesTables();
const InvoiceTables& purchaseTables();

// How long a saved invoice's lines may be corrected: a day.
inline constexpr qint64 kEditWindowMinutes = 1440;
// The refusal when the stock cannot follow a line's change, in the
// interface's language; the same naming the item it could not follow.
QString stockFailed();
QString stockFailedFor(const QString& item);


// How long ago the invoice was saved: found false when no invoice has the id,
// minutes empty when its time cannot be read.
struct InvoiceAge {
    bool found = false;
    std::optional<qint64> minutes;
};
InvoiceAge invoiceAge(const QSqlDatabase& db, const InvoiceTables& tables, qint64 invoiceId, const QDateTime& now);

// Whether the invoice's kept prices hold its tax, read by the one reader
// (DocumentTotals::keptPricesIncludeTax) from its flag, subtotal and lines
// as they stand before a line changes: a file from before the flag holds 0
// on every sale, and an edit may move the lines' sum past what the reader
// can tell apart. Throws SqlRunner::Error.
bool keptPricesIncludeTax(const QSqlDatabase& db, const InvoiceTables& tables, qint64 invoiceId);

// Sums the invoice again from its lines as the cart sums it, in halalas,
// its prices holding the tax as pricesIncludeTax says (keptPricesIncludeTax
// before the change), stores the new amounts and moves a credit party's
// stored balance by what the final amount changed; lines whose sum is the
// stored one leave every stored figure as it is. keepDiscountInRange: a
// stored discount outside 0..100 counts as none. Throws SqlRunner::Error.
void sumInvoiceAgain(const QSqlDatabase& txn, const InvoiceTables& tables, qint64 invoiceId, bool keepDiscountInRange,
                     bool pricesIncludeTax);

using DifferenceEntry = InvoiceDifferenceOutcome (*)(const QSqlDatabase&, qint64, const QString&, const InvoiceAmounts&);
// The difference entry of an edit, under a savepoint of the edit's own unit:
// a failed entry is undone alone and its reason (the warning) rides on the
// reply. Nothing when the automatic entries are off or no amounts were read.
QString postDifference(const QSqlDatabase& db, DifferenceEntry entry, qint64 invoiceId, const QString& userId,
                       const std::optional<InvoiceAmounts>& before, bool journalOn);
// A success with that message and, when there is one, the warning.
QVariantMap editReply(const QString& message, const QString& warning);

// Runs body and answers what it throws as a failure: prefix and the store's
// refusal (its message), SQLite's error or the exception's text.
QVariantMap guarded(const QString& prefix, const std::function<QVariantMap()>& body);
// The same catch for a body that answers otherwise: what it threw, as text,
// or nothing when it ran through.
std::optional<QString> failureOf(const std::function<void()>& body);

// The invoice a void takes back: its row and its lines (id, product_id,
// product_name, quantity, unit) in the order they were saved.
struct VoidTarget {
    qint64 id = 0;
    QString method;  // "cash" when none is stored
    QVariant party;
    double finalAmount = 0;
    QList<QVariantMap> lines;
};
std::optional<VoidTarget> voidTarget(const QSqlDatabase& db, const InvoiceTables& tables, const QString& invoiceId);
// The credit party's stored balance loses the invoice's final amount, and
// the lines and the invoice row go.
void dropInvoice(const QSqlDatabase& db, const InvoiceTables& tables, const VoidTarget& target);

}  // namespace InvoiceEditRules
