/*
 * Adds, changes and deletes single lines of a saved sales invoice while its edit window is open.
 * The three edits share one course: refuse what can be refused early, open a unit of work, note
 * the invoice's amounts and its tax mode, change the line and the stock, re-sum the totals, post
 * the difference to the journal and commit. The amounts and the tax mode must be read before the
 * line changes, and the journal step must follow the totals, because it works from the change
 * between the two. A refused stock move throws and so ends the edit before its commit, while a
 * journal problem only travels back as a warning.
 */
#include "core/functions/app_clock.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/sales/invoice_edit_rules.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "data/domain/posting/local_invoice_item_journal_helper.h"
#include "data/domain/stock/local_stock_functions.h"
#include "core/functions/json_read.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

using namespace SalesStoreSql;

namespace {

// The difference entry of an edit while the sales switch is on.
QString postEditDifference(const QSqlDatabase& db, InvoiceEditRules::DifferenceEntry entry, qint64 invoiceId,
                           const QString& userId, const std::optional<InvoiceAmounts>& before) {
    // The three edits differ only in the entry function they hand over; the sales switch is read
    // anew at each call, so a change of it applies from the next edit on.
    return InvoiceEditRules::postDifference(db, entry, invoiceId, userId, before, FeaturesHelper::journalAutoSales());
}

}  // namespace

bool LocalSalesInvoiceData::_isInvoiceExpired(qint64 invoiceId) const {
    try {
        const InvoiceEditRules::InvoiceAge age = InvoiceEditRules::invoiceAge(
            database(), InvoiceEditRules::salesTables(), invoiceId, AppClock::now());
        // A missing invoice counts as expired, which stops edits on it. The minutes are optional:
        // without a readable age the comparison is skipped and the invoice counts as open.
        return !age.found || (age.minutes && *age.minutes >= InvoiceEditRules::kEditWindowMinutes);
    } catch (const std::exception&) {
        return false;
    }
}

void LocalSalesInvoiceData::_updateInventory(const QSqlDatabase& txn, const QString& itemId, const QString& unitName,
                                             bool add, double quantity) const {
    // Does nothing when the item has no row for this unit.
    if (const std::optional<UnitRow> u = findUnitRow(txn, itemId, unitName)) {
        const qint64 moved = wholeUnits(quantity);
        // Both directions share the floor of zero: from 10, taking 3 leaves 7 and adding 3 gives
        // 13; from 2, taking 3 leaves 0. A caller that must refuse a shortage has to check it
        // itself, as updateInvoiceItem does.
        setUnitQuantity(txn, u->id, std::max<qint64>(0, add ? u->quantity + moved : u->quantity - moved));
    }
}

void LocalSalesInvoiceData::_updateInvoiceTotals(const QSqlDatabase& txn, qint64 invoiceId, bool pricesIncludeTax) const {
    InvoiceEditRules::sumInvoiceAgain(txn, InvoiceEditRules::salesTables(), invoiceId, true, pricesIncludeTax);
}

QVariantMap LocalSalesInvoiceData::addItemToInvoice(const QVariantList& addons, qint64 invoiceId,
                                                    const QString& itemId, const QString& itemName,
                                                    const QString& unitName, double addonsPrice, double quantity,
                                                    double totalPrice, double unitPrice) const {
    // Put in front of the reason when the unit of work cannot open or commit, and handed to
    // guarded for errors thrown in the body.
    const QString failed = txt("703");
    // A line of no or negative quantity would hand stock and money back.
    if (!(quantity > 0) || !(unitPrice > 0)) return failure(txt("106"));
    return InvoiceEditRules::guarded(failed, [&]() -> QVariantMap {
        const bool allowNegative = allowNegativeStock(m_services);
        // Asked before the unit of work opens, so a refusal leaves nothing to undo.
        if (_isInvoiceExpired(invoiceId)) return failure(txt("244"));
        const QString userId = preferenceUserId(m_services);
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(followedBy(failed, work.lastError()));
        // The starting point for the journal difference. Read after the insert and the new totals,
        // it would already contain the new line and the difference would vanish.
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        // Must be known before the new line is in the table; _updateInvoiceTotals needs the
        // invoice's mode as it stood before the edit.
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::salesTables(), invoiceId);
        // The line total is the caller's figure passed through lineAmount, not worked out here
        // from quantity and price, so the caller has to include the add-ons in it as it wants them
        // stored.
        QSqlQuery& ins = run(db,
                             QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, "
                                            "quantity, unit_price, addons_price, total_price, unit) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {invoiceId, itemId, itemName, quantity, unitPrice, addonsPrice,
                              DocumentTotals::lineAmount(totalPrice), unitName});
        const qint64 lineId = ins.lastInsertId().toLongLong();
        // Each entry is expected to be a map whose keys carry the same names as the columns they
        // fill.
        for (const QVariant& a : addons) {
            const QVariantMap addon = a.toMap();
            run(db,
                QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                               "addons_quantity) VALUES (?, ?, ?, ?)"),
                {lineId, addon.value(QStringLiteral("addons_name")).toString(),
                 JsonRead::safeDouble(addon.value(QStringLiteral("addons_price"))),
                 JsonRead::safeDouble(addon.value(QStringLiteral("addons_quantity")))});
        }
        passPoint("line_updated");
        // With negative stock allowed, the line is added without any stock or unit movement, as in
        // a new sale.
        if (!allowNegative) {
            // The new line takes goods out, hence the minus sign. By now the line and its add-ons
            // are written, so a refusal has to be thrown: that skips the commit below.
            if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unitName, QStringLiteral("sale"), nullableText(userId),
                                                  QStringLiteral("إضافة منتج لفاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId) + QStringLiteral(" - ") + itemName,
                                                  -quantity))
                throw Refusal(InvoiceEditRules::stockFailedFor(itemName));
            // Here the unit quantity stops at zero instead of refusing, the same rule a new sale
            // follows.
            if (!unitName.isEmpty()) _updateInventory(db, itemId, unitName, false, quantity);
        }
        // Runs once the new line is stored, because the totals are summed from the lines in the
        // table.
        _updateInvoiceTotals(db, invoiceId, inclusive);
        // Compares the amounts kept in before with the totals just written. A non-empty warning
        // does not stop the commit; it is passed on in the reply.
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesAddItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        if (!work.commit()) return failure(followedBy(failed, work.lastError()));
        return InvoiceEditRules::editReply(txt("702"), warning);
    });
}

QVariantMap LocalSalesInvoiceData::updateInvoiceItem(qint64 lineId, double quantity, double unitPrice) const {
    // Checked before anything is written: a negative quantity would return
    // stock and money through an edit.
    if (!(quantity > 0) || !(unitPrice > 0)) return failure(txt("106"));
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const bool allowNegative = allowNegativeStock(m_services);
        const QSqlDatabase db = database();
        // The stored line supplies the invoice id, the product and the old figures; the caller
        // gives only the line id, the new quantity and the new price.
        const std::optional<QVariantMap> line = firstRow(
            db,
            QStringLiteral("SELECT invoice_id, quantity, unit_price, total_price, product_id, unit, addons_price FROM "
                           "sales_invoice_details WHERE id = ?"),
            {lineId});
        if (!line) return failure(txt("704"));
        const qint64 invoiceId = line->value(QStringLiteral("invoice_id")).toLongLong();
        if (_isInvoiceExpired(invoiceId)) return failure(txt("244"));
        const QString itemId = line->value(QStringLiteral("product_id")).toString();
        const QString unit = line->value(QStringLiteral("unit")).toString();
        const double oldQuantity = JsonRead::finiteDouble(line->value(QStringLiteral("quantity")));
        // The line keeps its add-ons, so its total keeps their price; a line
        // left as it was keeps what it was stored at.
        const DocumentTotals::EditedLine edited = DocumentTotals::editedLine(
            JsonRead::finiteDouble(line->value(QStringLiteral("total_price"))), oldQuantity,
            JsonRead::finiteDouble(line->value(QStringLiteral("unit_price"))), quantity, unitPrice,
            JsonRead::finiteDouble(line->value(QStringLiteral("addons_price"))));
        // Only the change is moved, not the full quantity. Going from 5 to 8 gives 3 and takes 3
        // more out of stock; going from 8 to 5 gives -3, and the minus sign at the stock call
        // turns it into 3 coming back.
        const double difference = quantity - oldQuantity;
        const QString userId = preferenceUserId(m_services);

        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::salesTables(), invoiceId);
        // Price and total come from the edited line rather than straight from the arguments, so
        // that the two stored figures belong together.
        run(db, QStringLiteral("UPDATE sales_invoice_details SET quantity = ?, unit_price = ?, total_price = ? WHERE id = ?"),
            {quantity, edited.unitPrice, edited.amount, lineId});
        passPoint("line_updated");
        if (!allowNegative) {
            // An edit of the price alone has a difference of 0 and makes no stock move.
            if (difference != 0 &&
                !LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unit, QStringLiteral("sale_edit"), nullableText(userId),
                                                  QStringLiteral("تعديل فاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId),
                                                  -difference))
                throw Refusal(InvoiceEditRules::stockFailed());
            if (!unit.isEmpty()) {
                if (const std::optional<UnitRow> u = findUnitRow(db, itemId, unit)) {
                    // Unlike a new or added line, an edit refuses a shortage of the unit instead
                    // of stopping at zero. With 10 in the unit row, a difference of 3 leaves 7 and
                    // one of -3 gives 13; with 2, a difference of 3 would leave -1, and the
                    // Refusal abandons the line update and stock move made above.
                    const qint64 left = u->quantity - wholeUnits(difference);
                    if (left < 0) throw Refusal(txt("705"));
                    setUnitQuantity(db, u->id, left);
                }
            }
        }
        // Follows the line update, so the sum already sees the new quantity and price; the journal
        // step after it needs these new totals.
        _updateInvoiceTotals(db, invoiceId, inclusive);
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesUpdateItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        if (!work.commit()) return failure(work.lastError());
        return InvoiceEditRules::editReply(txt("706"), warning);
    });
}

QVariantMap LocalSalesInvoiceData::deleteInvoiceItem(qint64 lineId) const {
    return InvoiceEditRules::guarded(QString(), [&]() -> QVariantMap {
        const QSqlDatabase db = database();
        // Everything needed later (product, unit, quantity and name) is taken from the row now,
        // since the row itself is deleted further down.
        const std::optional<QVariantMap> line = firstRow(
            db,
            QStringLiteral("SELECT invoice_id, quantity, product_id, product_name, unit FROM sales_invoice_details "
                           "WHERE id = ?"),
            {lineId});
        if (!line) return failure(txt("707"));
        const qint64 invoiceId = line->value(QStringLiteral("invoice_id")).toLongLong();
        if (_isInvoiceExpired(invoiceId)) return failure(txt("244"));
        const std::optional<QVariantMap> count = firstRow(
            db, QStringLiteral("SELECT COUNT(*) as count FROM sales_invoice_details WHERE invoice_id = ?"), {invoiceId});
        // The last remaining line cannot be deleted, so an invoice is never left without lines by
        // this edit: with two lines one may go, with one the edit is refused. Taking back a whole
        // invoice is the work of voidInvoice.
        if (!count || count->value(QStringLiteral("count")).toLongLong() <= 1) return failure(txt("266"));
        const bool allowNegative = allowNegativeStock(m_services);
        const QString itemId = line->value(QStringLiteral("product_id")).toString();
        const QString unit = line->value(QStringLiteral("unit")).toString();
        const double quantity = JsonRead::finiteDouble(line->value(QStringLiteral("quantity")));
        const QString userId = preferenceUserId(m_services);

        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        // Both readings must come before the deletes: the amounts are what the journal difference
        // is measured against, and the tax mode steers the new totals.
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        const bool inclusive = InvoiceEditRules::keptPricesIncludeTax(db, InvoiceEditRules::salesTables(), invoiceId);
        if (!allowNegative) {
            // The quantity is positive because the line's goods return to stock. This happens
            // before the rows are deleted, and a refusal leaves the line in place.
            if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unit, QStringLiteral("sale_delete"), nullableText(userId),
                                                  QStringLiteral("حذف من فاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId) + QStringLiteral(" - ") +
                                                      line->value(QStringLiteral("product_name")).toString(),
                                                  quantity))
                throw Refusal(InvoiceEditRules::stockFailed());
            // The unit row gets back the line's whole quantity, rounded to whole units; a line
            // without a unit has no such row to correct.
            if (!unit.isEmpty()) _updateInventory(db, itemId, unit, true, quantity);
        }
        // Add-ons go before their line, so no add-on row is left pointing at a line that is gone.
        run(db, QStringLiteral("DELETE FROM sales_invoice_addons WHERE invoice_detail_id = ?"), {lineId});
        run(db, QStringLiteral("DELETE FROM sales_invoice_details WHERE id = ?"), {lineId});
        passPoint("line_updated");
        // Summed after the delete, so the removed line no longer counts; the fall in the totals is
        // what the journal step below picks up.
        _updateInvoiceTotals(db, invoiceId, inclusive);
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesDeleteItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        // A failed commit is answered as an error even when the journal step went through, as that
        // entry was made inside the same unit of work.
        if (!work.commit()) return failure(work.lastError());
        return InvoiceEditRules::editReply(txt("265"), warning);
    });
}
