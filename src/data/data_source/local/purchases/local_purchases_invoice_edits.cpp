/*
 * Corrects the lines of a saved purchase invoice, carrying one added, changed or deleted line
 * through stock, unit quantities, the invoice's amounts and the journal. Each correction opens a
 * UnitOfWork, checks the edit window, and reads the old amounts and the price mode before it
 * writes the line. It then re-sums the invoice, posts the difference entry and commits. The order
 * matters because the entry compares the amounts from before with the re-summed ones. A Refusal
 * thrown midway skips the commit and is left to InvoiceEditRules::guarded, so the private helpers
 * that throw must run inside it.
 */
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/purchases/purchases_store_rules.h"
#include "data/data_source/local/sales/invoice_edit_rules.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "data/domain/posting/local_invoice_item_journal_helper.h"
#include "data/domain/stock/local_stock_functions.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cmath>
#include <exception>
#include <optional>

using namespace SalesStoreSql;

namespace {

// The difference entry of a correction while the purchases switch is on.
QString postPurchaseDifference(const QSqlDatabase& db, InvoiceEditRules::DifferenceEntry entry, qint64 invoiceId,
                               const QString& userId, const std::optional<InvoiceAmounts>& before) {
    // The switch is read at the moment of posting. The returned text becomes the reply's warning;
    // callers do not treat it as a refusal.
    return InvoiceEditRules::postDifference(db, entry, invoiceId, userId, before,
                                            FeaturesHelper::journalAutoPurchases());
}

// Call this before the line is written: _updateInvoiceTotals replaces the stored amounts, and with
// them the starting point of the difference entry.
std::optional<InvoiceAmounts> purchaseAmountsBefore(const QSqlDatabase& db, qint64 invoiceId) {
    return LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Purchase, invoiceId);
}

}  // namespace

// For callers outside a correction. A read that throws counts as expired, so an invoice whose age
// cannot be established stays locked.
bool LocalPurchasesInvoiceData::isInvoiceExpired(qint64 invoiceId, const QDateTime& now) const {
    try {
        return _isInvoiceExpired(database(), invoiceId, now);
    } catch (const std::exception&) {
        return true;
    }
}

bool LocalPurchasesInvoiceData::_isInvoiceExpired(const QSqlDatabase& db, qint64 invoiceId, const QDateTime& now) const {
    // A missing invoice or an unreadable time is locked.
    const InvoiceEditRules::InvoiceAge age =
        InvoiceEditRules::invoiceAge(db, InvoiceEditRules::purchaseTables(), invoiceId, now);
    // The empty case is tested first, which makes the dereference valid. The bound itself is
    // closed: 1439 whole minutes can still be corrected, 1440 cannot.
    return !age.minutes || *age.minutes >= InvoiceEditRules::kEditWindowMinutes;
}

// The query must bind one id and select invoice_id, because the invoice is known only through the
// line; that is also why the age is checked second. Both refusals are thrown, so a caller that
// gets a pair back may go on without further checks.
std::pair<QVariantMap, qint64> LocalPurchasesInvoiceData::_correctableLine(const QSqlDatabase& db, const QString& query,
                                                                          qint64 lineId) const {
    const std::optional<QVariantMap> line = firstRow(db, query, {lineId});
    if (!line) throw Refusal(txt("324"));
    const qint64 invoiceId = line->value(QStringLiteral("invoice_id")).toLongLong();
    if (_isInvoiceExpired(db, invoiceId)) throw Refusal(txt("244"));
    return {*line, invoiceId};
}

void LocalPurchasesInvoiceData::_updateItemUnitQuantity(const QSqlDatabase& txn, const QString& itemId,
                                                        const QString& unitName, bool add, double amount) const {
    // The name may match in either language. Of several matching rows the one with the lowest id
    // gives the starting quantity, and the result is written to all of them: rows at 5 with 3
    // added all become 8.
    const std::optional<QVariantMap> first = firstRow(
        txn,
        QStringLiteral("SELECT quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR unit_name_en = ?) "
                       "ORDER BY id LIMIT 1"),
        {itemId, unitName, unitName});
    // An item without a row for this unit is not an error; there is nothing to move and the
    // correction goes on.
    if (!first) return;
    const double now = JsonRead::finiteDouble(first->value(QStringLiteral("quantity")));
    const double next = add ? now + amount : now - amount;
    // Reaching exactly 0 is allowed: 5 less 5 passes, while 5 less 6 gives -1 and throws before
    // the update runs.
    if (next < 0) throw Refusal(txt("326"));
    run(txn,
        QStringLiteral("UPDATE items_units SET quantity = ? WHERE items_id = ? AND (unit_name_ar = ? OR "
                       "unit_name_en = ?)"),
        {next, itemId, unitName, unitName});
}

void LocalPurchasesInvoiceData::_updateInvoiceTotals(const QSqlDatabase& txn, qint64 invoiceId, bool pricesIncludeTax) const {
    InvoiceEditRules::sumInvoiceAgain(txn, InvoiceEditRules::purchaseTables(), invoiceId, false, pricesIncludeTax);
}

// The line's total is taken from the caller and passed through lineAmount; it is not worked out
// from quantity and price, so a total that holds more than their product is kept.
QVariantMap LocalPurchasesInvoiceData::addInvoiceDetail(const QVariantMap& line) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const qint64 invoiceId = line.value(QStringLiteral("invoice_id")).toLongLong();
        const QString itemId = line.value(QStringLiteral("product_id")).toString();
        const QString unit = PurchasesStoreRules::storedText(line.value(QStringLiteral("unit")));
        const double quantity = JsonRead::safeDouble(line.value(QStringLiteral("quantity")));
        const double unitPrice = JsonRead::safeDouble(line.value(QStringLiteral("unit_price")));
        const QString userId = preferenceUserId(m_services);
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        // This also covers an invoice id that does not exist, since a missing invoice counts as
        // expired. No line can be inserted for it.
        if (_isInvoiceExpired(db, invoiceId)) throw Refusal(txt("244"));
        const std::optional<InvoiceAmounts> before = purchaseAmountsBefore(db, invoiceId);
        // Read ahead of the insert because _updateInvoiceTotals needs the mode the invoice had
        // before this change.
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::purchaseTables(), invoiceId);
        QSqlQuery& ins = run(db,
                             QStringLiteral("INSERT INTO purchases_invoice_details (invoice_id, product_id, "
                                            "product_name, quantity, unit_price, total_price, unit) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {invoiceId, itemId,
                              PurchasesStoreRules::storedText(line.value(QStringLiteral("product_name"))), quantity,
                              unitPrice, DocumentTotals::lineAmount(JsonRead::safeDouble(line.value(QStringLiteral("total_price")))),
                              unit});
        // Taken right after the insert: SQLite keeps the last row id per connection, so an insert
        // made by the stock or journal step would replace it.
        const qint64 lineId = ins.lastInsertId().toLongLong();
        // Bought goods come in, so the quantity is passed as it is. Only this correction hands the
        // unit price along; the update and the delete move a quantity alone. A false result is
        // turned into a refusal so that the inserted line is not committed without its stock move.
        if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, PurchasesStoreRules::stockUnit(unit),
                                              QStringLiteral("purchase"), nullableText(userId),
                                              QStringLiteral("إضافة منتج لفاتورة مشتريات رقم: ") +
                                                  QString::number(invoiceId),
                                              quantity, unitPrice))
            throw Refusal(InvoiceEditRules::stockFailed());
        if (!unit.isEmpty()) _updateItemUnitQuantity(db, itemId, unit, true, quantity);
        _updateInvoiceTotals(db, invoiceId, inclusive);
        // Posted once the totals are re-summed, yet before the commit, so that the entry belongs
        // to the same unit of work.
        const QString warning = postPurchaseDifference(
            db, &LocalInvoiceItemJournalHelper::createPurchaseAddItemEntry, invoiceId, userId, before);
        if (!work.commit()) return failure(work.lastError());
        QVariantMap out = InvoiceEditRules::editReply(QString(), warning);
        out.insert(QStringLiteral("line_id"), lineId);
        return out;
    });
}

// quantity and unitPrice are the line's new values, not changes to it. The old ones are read
// first, because stock and unit rows move only by the difference.
QVariantMap LocalPurchasesInvoiceData::updateInvoiceDetail(qint64 lineId, double quantity, double unitPrice) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const QString userId = preferenceUserId(m_services);
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const auto [line, invoiceId] =
            _correctableLine(db,
                             QStringLiteral("SELECT invoice_id, quantity, unit_price, total_price, product_id, unit FROM "
                                            "purchases_invoice_details WHERE id = ?"),
                             lineId);
        const double oldQuantity = JsonRead::finiteDouble(line.value(QStringLiteral("quantity")));
        const double oldPrice = JsonRead::finiteDouble(line.value(QStringLiteral("unit_price")));
        // Whatever the old total held beyond quantity x price (add-ons of a
        // restored cart line) stays with the line; a halala or less is the
        // line's share of its document's rounding, not an add-on. A line
        // left as it was keeps what it was stored at.
        const double oldTotal = JsonRead::finiteDouble(line.value(QStringLiteral("total_price")));
        // With 2 x 10 stored at 25, beyond is 5 and is carried over; stored at 15 it is -5 and is
        // carried too. Stored at 20.01 it is dropped as rounding. The 1e-9 is needed there, as
        // 20.01 - 20 comes out slightly above 0.01 in binary floating point.
        const double beyond = oldTotal - DocumentTotals::lineAmount(oldQuantity * oldPrice);
        const DocumentTotals::EditedLine edited = DocumentTotals::editedLine(
            oldTotal, oldQuantity, oldPrice, quantity, unitPrice, std::abs(beyond) > 0.01 + 1e-9 ? beyond : 0.0);
        const QString itemId = line.value(QStringLiteral("product_id")).toString();
        const QString unit = line.value(QStringLiteral("unit")).toString();
        const std::optional<InvoiceAmounts> before = purchaseAmountsBefore(db, invoiceId);
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::purchaseTables(), invoiceId);
        // The price and total written are those editedLine returns, which need not equal the
        // unitPrice passed in.
        run(db,
            QStringLiteral("UPDATE purchases_invoice_details SET quantity = ?, unit_price = ?, total_price = ? "
                           "WHERE id = ?"),
            {quantity, edited.unitPrice, edited.amount, lineId});
        const double difference = quantity - oldQuantity;
        // A change of price alone moves no goods, so it leaves stock and unit rows untouched but
        // still re-sums the invoice and posts the entry.
        if (difference != 0) {
            if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, PurchasesStoreRules::stockUnit(unit),
                                                  QStringLiteral("purchase_edit"), nullableText(userId),
                                                  QStringLiteral("تعديل فاتورة مشتريات رقم: ") +
                                                      QString::number(invoiceId),
                                                  difference))
                throw Refusal(InvoiceEditRules::stockFailed());
            // Direction and size are passed separately. From 4 to 10 adds 6; from 10 to 4 takes 6
            // away, and is refused with "326" if the unit row holds less than that.
            if (!unit.isEmpty()) _updateItemUnitQuantity(db, itemId, unit, difference > 0, std::fabs(difference));
        }
        _updateInvoiceTotals(db, invoiceId, inclusive);
        const QString warning = postPurchaseDifference(
            db, &LocalInvoiceItemJournalHelper::createPurchaseUpdateItemEntry, invoiceId, userId, before);
        if (!work.commit()) return failure(work.lastError());
        return InvoiceEditRules::editReply(QString(), warning);
    });
}

// The edit window, the line count and the held unit quantity are all checked before the first
// write.
QVariantMap LocalPurchasesInvoiceData::deleteInvoiceDetail(qint64 lineId) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const QString userId = preferenceUserId(m_services);
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const auto [line, invoiceId] = _correctableLine(
            db, QStringLiteral("SELECT invoice_id, product_id, unit, quantity FROM purchases_invoice_details WHERE id = ?"),
            lineId);
        const std::optional<QVariantMap> count = firstRow(
            db, QStringLiteral("SELECT COUNT(*) as count FROM purchases_invoice_details WHERE invoice_id = ?"),
            {invoiceId});
        // The line to be deleted is itself counted, so fewer than 2 means it is the last one. An
        // invoice therefore keeps at least one line.
        if (!count || count->value(QStringLiteral("count")).toLongLong() < 2) throw Refusal(txt("266"));
        const QString itemId = line.value(QStringLiteral("product_id")).toString();
        const QString unit = line.value(QStringLiteral("unit")).toString();
        const double quantity = JsonRead::finiteDouble(line.value(QStringLiteral("quantity")));
        if (!unit.isEmpty()) {
            const std::optional<QVariantMap> held = firstRow(
                db,
                QStringLiteral("SELECT quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                               "unit_name_en = ?) ORDER BY id LIMIT 1"),
                {itemId, unit, unit});
            // Looks at the same row _updateItemUnitQuantity starts from, but earlier, so the user
            // gets "325" instead of the general "326". Holding 3 against a line of 5 is refused;
            // holding exactly 5 passes, and so does an item without such a unit row.
            if (held && JsonRead::finiteDouble(held->value(QStringLiteral("quantity"))) < quantity)
                throw Refusal(txt("325"));
        }
        const std::optional<InvoiceAmounts> before = purchaseAmountsBefore(db, invoiceId);
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::purchaseTables(), invoiceId);
        // The purchase is taken back, hence the negative quantity.
        if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, PurchasesStoreRules::stockUnit(unit),
                                              QStringLiteral("purchase_delete"), nullableText(userId),
                                              QStringLiteral("حذف من فاتورة مشتريات رقم: ") +
                                                  QString::number(invoiceId),
                                              -quantity))
            throw Refusal(InvoiceEditRules::stockFailed());
        run(db, QStringLiteral("DELETE FROM purchases_invoice_details WHERE id = ?"), {lineId});
        if (!unit.isEmpty()) _updateItemUnitQuantity(db, itemId, unit, false, quantity);
        // Must follow the DELETE, or the removed line would still be summed.
        _updateInvoiceTotals(db, invoiceId, inclusive);
        const QString warning = postPurchaseDifference(
            db, &LocalInvoiceItemJournalHelper::createPurchaseDeleteItemEntry, invoiceId, userId, before);
        if (!work.commit()) return failure(work.lastError());
        return InvoiceEditRules::editReply(QString(), warning);
    });
}
