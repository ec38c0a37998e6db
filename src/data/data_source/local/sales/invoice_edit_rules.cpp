/*
 * Corrects and voids saved invoices of both kinds with one set of SQL, the InvoiceTables passed in
 * deciding which tables and party are touched. An edit asks keptPricesIncludeTax before its line
 * is written, then calls sumInvoiceAgain, which rewrites the amounts and the party's balance, and
 * postDifference with the amounts read beforehand. A void reads everything through voidTarget
 * first, because dropInvoice deletes the rows it came from. No transaction is opened here, so the
 * caller's has to hold these steps together. Database errors travel as exceptions until failureOf
 * or guarded turns them into text or a reply.
 */
#include "data/data_source/local/sales/invoice_edit_rules.h"

#include "core/localization/my_translation.h"

#include "core/functions/document_totals.h"
#include "core/functions/money.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "core/functions/json_read.h"

#include <cmath>
#include <exception>

namespace InvoiceEditRules {

QString stockFailed() { return translateDatabase("فشل في تحديث المخزون", "Stock could not be updated"); }

QString stockFailedFor(const QString& item) {
    // A sale's move is refused when the item has too little in stock (and
    // negative stock is not allowed): the cashier reads that, not a failure.
    return translateDatabase("لا يوجد مخزون كافٍ من الصنف: ", "Not enough stock of the item: ") + item;
}

// The names are spliced into the SQL text because a placeholder can bind a value but not a table
// or column; ids and amounts are still bound. The static is built on the first call, so the
// reference stays valid afterwards.
const InvoiceTables& salesTables() {
    static const InvoiceTables t{QStringLiteral("sales_invoices"), QStringLiteral("sales_invoice_details"),
                                 QStringLiteral("customer_id"), QStringLiteral("customers")};
    return t;
}

const InvoiceTables& purchaseTables() {
    static const InvoiceTables t{QStringLiteral("purchases_invoices"), QStringLiteral("purchases_invoice_details"),
                                 QStringLiteral("supplier_id"), QStringLiteral("supplier")};
    return t;
}

InvoiceAge invoiceAge(const QSqlDatabase& db, const InvoiceTables& tables, qint64 invoiceId, const QDateTime& now) {
    const std::optional<QVariantMap> row = SalesStoreSql::firstRow(
        db, QStringLiteral("SELECT created_at FROM %1 WHERE id = ?").arg(tables.invoices), {invoiceId});
    InvoiceAge age;
    if (!row) return age;
    age.found = true;
    const QString text = row->value(QStringLiteral("created_at")).toString().trimmed();
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) return age;
    if (at.timeSpec() != Qt::LocalTime) at = at.toLocalTime();
    // Whole minutes, the remainder dropped: 119 seconds count as 1. A saved time later than now
    // gives zero or a negative age.
    age.minutes = at.secsTo(now) / 60;
    return age;
}

namespace {

// SUM over an invoice without lines still yields one row, holding NULL, so that case goes through
// finiteDouble and not the 0.0 branch.
double linesSum(const QSqlDatabase& db, const InvoiceTables& tables, qint64 invoiceId) {
    const std::optional<QVariantMap> sum = SalesStoreSql::firstRow(
        db, QStringLiteral("SELECT SUM(total_price) as total FROM %1 WHERE invoice_id = ?").arg(tables.lines),
        {invoiceId});
    return sum ? JsonRead::finiteDouble(sum->value(QStringLiteral("total"))) : 0.0;
}

}  // namespace

// The lines are summed as they stand at the time of the call, so a call after the line's write
// would judge the new sum against the old subtotal. An unknown invoice answers false, and the flag
// counts as set only when it is exactly 1.
bool keptPricesIncludeTax(const QSqlDatabase& db, const InvoiceTables& tables, qint64 invoiceId) {
    const std::optional<QVariantMap> inv = SalesStoreSql::firstRow(
        db, QStringLiteral("SELECT tax_inclusive, total_amount, tax_percent FROM %1 WHERE id = ?").arg(tables.invoices),
        {invoiceId});
    if (!inv) return false;
    return DocumentTotals::keptPricesIncludeTax(JsonRead::finiteDouble(inv->value(QStringLiteral("tax_inclusive"))) == 1,
                                                JsonRead::finiteDouble(inv->value(QStringLiteral("total_amount"))),
                                                linesSum(db, tables, invoiceId),
                                                JsonRead::finiteDouble(inv->value(QStringLiteral("tax_percent"))));
}

void sumInvoiceAgain(const QSqlDatabase& txn, const InvoiceTables& tables, qint64 invoiceId, bool keepDiscountInRange,
                     bool pricesIncludeTax) {
    const double total = linesSum(txn, tables, invoiceId);
    const std::optional<QVariantMap> inv = SalesStoreSql::firstRow(
        txn,
        QStringLiteral("SELECT discount_percent, tax_percent, final_amount, total_amount, tax_amount, "
                       "%1 AS party, selected_payment_method FROM %2 WHERE id = ?")
            .arg(tables.partyColumn, tables.invoices),
        {invoiceId});
    if (!inv) return;
    double discountPercent = JsonRead::finiteDouble(inv->value(QStringLiteral("discount_percent")));
    // The cart keeps a discount only between 0 and 100; a stored one outside
    // that would turn the final amount negative at the first edit.
    const bool discountDropped = keepDiscountInRange && (discountPercent < 0 || discountPercent > 100);
    // Dropping the discount also bypasses the unchanged-sum exit below, so an invoice stored with
    // 120 percent gets new figures even if its lines add up as before.
    if (discountDropped) discountPercent = 0;
    const double taxPercent = JsonRead::finiteDouble(inv->value(QStringLiteral("tax_percent")));
    const double oldFinal = JsonRead::finiteDouble(inv->value(QStringLiteral("final_amount")));
    DocumentTerms terms;
    terms.ratePercent = taxPercent;
    // At a rate of 0 there is no tax inside the prices, and the stored sum is then the subtotal
    // alone.
    terms.pricesIncludeTax = pricesIncludeTax && taxPercent > 0;
    terms.discountPercent = discountPercent;
    // An edit that leaves the lines' sum as it was leaves the document's
    // figures as they were fixed when it was made (whatever rule made them,
    // a whole-number final included): no figure moves and no difference is
    // posted. The stored sum is the subtotal, or with prices including the
    // tax the subtotal and its tax.
    const double storedTotal = JsonRead::finiteDouble(inv->value(QStringLiteral("total_amount")));
    const double storedTax = JsonRead::finiteDouble(inv->value(QStringLiteral("tax_amount")));
    // With tax in the prices, a subtotal of 100 and a tax of 15 compare as 115 with the lines'
    // sum.
    const double storedSum = terms.pricesIncludeTax ? Money::round(storedTotal + storedTax) : storedTotal;
    // The tolerance absorbs floating-point noise but lets a change of 0.01 through.
    if (!discountDropped && std::abs(Money::round(total) - storedSum) < 0.005) return;
    const DocumentTotals totals = DocumentTotals::of(total, terms);
    SalesStoreSql::run(txn,
                       QStringLiteral("UPDATE %1 SET total_amount = ?, discount_amount = ?, tax_amount = ?, "
                                      "final_amount = ? WHERE id = ?")
                           .arg(tables.invoices),
                       {totals.total, totals.discount, totals.tax, totals.finalAmount, invoiceId});
    const QVariant party = inv->value(QStringLiteral("party"));
    // The old final amount was read before the UPDATE above. Going from 115 to 92 gives -23, so a
    // credit party's balance falls by 23.
    const double delta = totals.finalAmount - oldFinal;
    if (inv->value(QStringLiteral("selected_payment_method")).toString() == QLatin1String("deferred") &&
        !party.isNull() && !party.toString().isEmpty() && delta != 0)
        SalesStoreSql::run(txn, QStringLiteral("UPDATE %1 SET balance = balance + ? WHERE id = ?").arg(tables.partyTable),
                           {delta, party});
}

// An empty result can mean no earlier amounts, entries switched off, or an entry made without a
// warning. An empty user id is posted as "1".
QString postDifference(const QSqlDatabase& db, DifferenceEntry entry, qint64 invoiceId, const QString& userId,
                       const std::optional<InvoiceAmounts>& before, bool journalOn) {
    if (!before || !journalOn) return {};
    return entry(db, invoiceId, userId.isEmpty() ? QStringLiteral("1") : userId, *before).warning;
}

QVariantMap editReply(const QString& message, const QString& warning) {
    QVariantMap out = SalesStoreSql::reply(QStringLiteral("success"), message);
    if (!warning.isEmpty()) out.insert(QStringLiteral("warning"), warning);
    return out;
}

// The std::exception handler stands last, since placed first it would catch any of the other types
// derived from it. Nothing is rolled back here; undoing what the body wrote is left to the caller.
std::optional<QString> failureOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const SalesStoreSql::Refusal& r) {
        return r.described();
    } catch (const SqlRunner::Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

QVariantMap guarded(const QString& prefix, const std::function<QVariantMap()>& body) {
    QVariantMap out;
    // out is assigned only if the body returns, so a throw leaves no partial reply behind.
    if (const std::optional<QString> why = failureOf([&] { out = body(); })) return SalesStoreSql::failure(followedBy(prefix, *why));
    return out;
}

std::optional<VoidTarget> voidTarget(const QSqlDatabase& db, const InvoiceTables& tables, const QString& invoiceId) {
    const std::optional<QVariantMap> invoice = SalesStoreSql::firstRow(
        db,
        QStringLiteral("SELECT id, selected_payment_method, %1 AS party, final_amount FROM %2 WHERE id = ? LIMIT 1")
            .arg(tables.partyColumn, tables.invoices),
        {invoiceId});
    if (!invoice) return std::nullopt;
    VoidTarget t;
    t.id = invoice->value(QStringLiteral("id")).toLongLong();
    const QVariant method = invoice->value(QStringLiteral("selected_payment_method"));
    t.method = method.isNull() ? QStringLiteral("cash") : method.toString();
    t.party = invoice->value(QStringLiteral("party"));
    t.finalAmount = JsonRead::safeDouble(invoice->value(QStringLiteral("final_amount")));
    QSqlQuery& q = SalesStoreSql::run(
        db,
        QStringLiteral("SELECT id, product_id, product_name, quantity, unit FROM %1 WHERE invoice_id = ? ORDER BY id")
            .arg(tables.lines),
        {t.id});
    t.lines = SqlRunner::rows(q);
    // finish() discards the result set, so it has to follow the copy into t.lines; it also keeps
    // this read from staying open while the void goes on to write.
    q.finish();
    return t;
}

// Reverses the balance with the amount held in target, so target must still match the stored row:
// a balance of 300 and a final amount of 115 leave 185. Stock is not touched here.
void dropInvoice(const QSqlDatabase& db, const InvoiceTables& tables, const VoidTarget& target) {
    if (target.method == QLatin1String("deferred") && !target.party.isNull() && !target.party.toString().isEmpty() &&
        target.finalAmount != 0)
        SalesStoreSql::run(db, QStringLiteral("UPDATE %1 SET balance = balance - ? WHERE id = ?").arg(tables.partyTable),
                           {target.finalAmount, target.party});
    // Lines go before the invoice they refer to, the order an enforced foreign key would require.
    SalesStoreSql::run(db, QStringLiteral("DELETE FROM %1 WHERE invoice_id = ?").arg(tables.lines), {target.id});
    SalesStoreSql::run(db, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(tables.invoices), {target.id});
}

}  // namespace InvoiceEditRules
