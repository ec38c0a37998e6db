/*
 * Finds an invoice that can still be returned and stores its return for either side.
 * ReturnSideNames supplies the tables and texts, so sales and purchases share one path and differ
 * mostly in the direction stock moves. processReturn writes inside one UnitOfWork: the header
 * first, since the lines need its id, then the lines with their stock, the party's balance, the
 * invoice's mark and the journal entry. A refusal or error on the way leaves before the commit and
 * comes back as a failure map.
 */
#include "data/data_source/local/returns/local_returns_store.h"
#include "data/data_source/local/items/line_catalogue_names.h"

#include "core/functions/kill_points.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/returns/return_journal_posting.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "core/functions/json_read.h"
#include "data/model/returns/return_choices.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/stock/local_stock_functions.h"

#include <QHash>
#include <QSqlQuery>

#include <exception>

namespace {

// processReturn passes "header", then "line_stock" for each line, "entry" if a journal entry was
// written, and "before_commit" last.
void returnsPassPoint(const char* point) {
    KillPoints::pass(KillPoints::Store::Returns, point);
}

// A table name cannot be a bound value, so it is placed in the text itself. A %2 in the pattern is
// left for a later arg(), as searchInvoice does.
QString tableSql(const char* pattern, const char* table) {
    return QString::fromLatin1(pattern).arg(QLatin1String(table));
}

// Writes one line of the return and its stock and unit effects; refusals
// throw SalesStoreSql::Refusal.
void writeReturnLine(const QSqlDatabase& db, ReturnSide side, qint64 returnId, const ReturnRequest& r,
                     const QVariantMap& item) {
    using namespace SalesStoreSql;
    // Must run inside the caller's open unit of work: a refusal can come after the line is
    // inserted, and the insert is undone by not committing.
    const ReturnSideNames& names = ReturnSideNames::of(side);
    const QVariant lineId = item.value(QStringLiteral("original_item_id"));
    const QString productName = item.value(QStringLiteral("product_name")).toString();
    // The product, unit and invoiced quantity are read from the stored invoice line, not from the
    // request, so the return moves the stock of the item that was invoiced.
    const std::optional<QVariantMap> line =
        firstRow(db, tableSql("SELECT product_id, unit, quantity FROM %1 WHERE id = ? LIMIT 1", names.lines), {lineId});
    if (!line) throw Refusal(translateDatabase("خطأ في بيانات المنتج: ", "The item's data is wrong: ") + productName);
    const QString itemId = line->value(QStringLiteral("product_id")).toString();
    const QString unit = line->value(QStringLiteral("unit")).toString();
    const double invoiced = JsonRead::safeDouble(line->value(QStringLiteral("quantity")));
    // Sums what is already returned of this invoice line, including rows written earlier in the
    // same request. With 5 invoiced and the line sent twice at 3, the first passes and the second
    // finds 3 + 3 > 5 and is refused.
    const double returned =
        JsonRead::safeDouble(firstRow(db,
                           QStringLiteral("SELECT COALESCE(SUM(rd.return_quantity),0) AS s FROM %1 rd JOIN %2 r ON "
                                          "r.id = rd.return_invoice_id WHERE rd.original_item_id = ?")
                               .arg(QLatin1String(names.returnLines), QLatin1String(names.returns)),
                           {lineId})
                      .value_or(QVariantMap())
                      .value(QStringLiteral("s")));
    const double quantity = JsonRead::safeDouble(item.value(QStringLiteral("return_quantity")));
    // The 0.001 absorbs floating-point error: 0.1 + 0.2 comes out slightly above 0.3 and would
    // otherwise be refused. The text shows what is left, such as 5 - 3 = 2.
    if (quantity + returned > invoiced + 0.001)
        throw Refusal(translateDatabase("الكمية المرتجعة تتجاوز المتبقّي للصنف: ", "The returned quantity is more than what is left of the item: ") +
                      productName + translateDatabase(" (المتاح: ", " (left: ") + JsonRead::realText(invoiced - returned) + QStringLiteral(")"));

    run(db,
        tableSql("INSERT INTO %1 (return_invoice_id, original_item_id, product_id, product_name, return_quantity, "
                 "unit_price, return_amount, unit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 names.returnLines),
        {returnId, lineId, itemId, productName, quantity, JsonRead::safeDouble(item.value(QStringLiteral("unit_price"))),
         JsonRead::safeDouble(item.value(QStringLiteral("return_amount"))), unit});

    const bool sales = side == ReturnSide::Sales;
    // The note ties the stock move to the invoice number and the product.
    const QString note = QString::fromUtf8(names.stockNote) + r.invoiceNumber + QStringLiteral(" - ") + productName;
    // Both sides log the move under the signed-in user.
    const QVariant mover = nullableText(preferenceUserId(nullptr));
    // Goods come back on a sales return (+quantity) and leave on a purchases return (-quantity). A
    // false answer from the stock update abandons the whole return, not this line alone.
    if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unit.isEmpty() ? QStringLiteral("default") : unit,
                                          QString::fromLatin1(names.stockMove), mover, note,
                                          sales ? quantity : -quantity))
        throw Refusal(translateDatabase(names.stockRefusal, names.stockRefusalEn) + productName);
    returnsPassPoint("line_stock");
    // A line without a unit moves stock under "default" and has no unit name to look for in
    // items_units.
    if (unit.isEmpty()) return;
    const std::optional<QVariantMap> unitRow =
        firstRow(db,
                 QStringLiteral("SELECT id, quantity FROM items_units WHERE items_id = ? AND (unit_name_ar = ? OR "
                                "unit_name_en = ?) ORDER BY id LIMIT 1"),
                 {itemId, unit, unit});
    // An item without a row for this unit keeps the stock move made above; nothing more is
    // written.
    if (!unitRow) return;
    const double had = JsonRead::safeDouble(unitRow->value(QStringLiteral("quantity")));
    // With 2 in the row and 3 returned, sales store 5 and purchases store 0, since the unit row is
    // not taken below zero.
    const double now = sales ? had + quantity : qMax(0.0, had - quantity);
    run(db, QStringLiteral("UPDATE items_units SET quantity = ? WHERE id = ?"),
        {now, unitRow->value(QStringLiteral("id"))});
}

// The party's stored balance is what the party owes (customers) or is owed
// (suppliers), the same figure as its derived balance and the journal's
// party account: a return that settles against the party's account lowers
// it on either side; one that goes through the cash box leaves it.
void moveReturnParty(const QSqlDatabase& db, ReturnSide side, const ReturnRequest& r, const QVariantMap& invoice) {
    using namespace SalesStoreSql;
    // The refund method and the invoice's own payment method decide together whether the account
    // is touched.
    if (!ReturnSettlement::onAccount(side, r.refundMethod,
                                     invoice.value(QStringLiteral("selected_payment_method")).toString()))
        return;
    // A balance of 500 with a return of 120 becomes 380 on both sides, so neither branch needs a
    // different sign.
    const double amount = JsonRead::safeDouble(r.finalAmount);
    if (side == ReturnSide::Sales) {
        const QVariant customer = invoice.value(QStringLiteral("customer_id"));
        // An invoice without a customer has no balance to change; the return itself still goes on.
        if (customer.isNull() || customer.toString().isEmpty()) return;
        run(db, QStringLiteral("UPDATE customers SET balance = balance - ? WHERE id = ?"), {amount, customer});
        return;
    }
    const QVariant supplier = invoice.value(QStringLiteral("supplier_id"));
    if (supplier.isNull() || supplier.toString().isEmpty()) return;
    // The subtraction is done in SQL on the current balance, so no earlier reading of it is
    // needed.
    run(db, QStringLiteral("UPDATE supplier SET balance = balance - ? WHERE id = ?"), {amount, supplier});
}

// Whether a return against the invoice is stored already.
bool invoiceHasReturn(const QSqlDatabase& db, const ReturnSideNames& names, const QString& invoiceNumber) {
    return SalesStoreSql::firstRow(db, tableSql("SELECT 1 FROM %1 WHERE original_invoice_id = ? LIMIT 1", names.returns),
                                   {invoiceNumber})
        .has_value();
}

}  // namespace

LocalReturnsStore::LocalReturnsStore(ReturnSide side) : m_side(side) {}

QVariantMap LocalReturnsStore::searchInvoice(const QString& invoiceNumber) const {
    using namespace SalesStoreSql;
    // The side chosen at construction decides which invoice, line and return tables are read
    // below.
    const ReturnSideNames& names = ReturnSideNames::of(m_side);
    const bool sales = m_side == ReturnSide::Sales;
    try {
        const QSqlDatabase db = database();
        const std::optional<QVariantMap> invoice =
            firstRow(db, tableSql("SELECT * FROM %1 WHERE id = ? LIMIT 1", names.invoices), {invoiceNumber});
        // The sales refusal names the number that was searched for; the purchases one is a fixed
        // text.
        if (!invoice) return failure(sales ? followedBy(txt("696"), invoiceNumber) : txt("487"));
        // One return per invoice, as the returns pages tell the user: an
        // invoice returned before is refused here, before anything is picked.
        if (invoiceHasReturn(db, names, invoiceNumber)) return failure(txt("576"));
        QList<QVariantMap> lines;
        {
            // tableSql fills %1 with the table and arg() then fills the remaining %2 with the
            // catalogue name columns. The rows are copied out before finish(), because the
            // statement belongs to the cache.
            QSqlQuery& q = run(db,
                               tableSql("SELECT d.*, %2 FROM %1 d WHERE d.invoice_id = ?", names.lines)
                                   .arg(LineCatalogueNames::columns(QStringLiteral("d"))),
                               {invoiceNumber});
            lines = SqlRunner::rows(q);
            q.finish();
            // Each item named in the interface's language; the unit stays as
            // stored, for the stock it moves back.
            for (QVariantMap& l : lines) {
                const QVariant unit = l.value(QStringLiteral("unit"));
                LineCatalogueNames::name(l);
                l.insert(QStringLiteral("unit"), unit);
            }
        }
        QVariantList items;
        if (sales) {
            // Every line's add-ons in one read, grouped by line.
            QHash<qint64, QVariantList> addons;
            QSqlQuery& q = run(db,
                               QStringLiteral("SELECT a.* FROM sales_invoice_addons a JOIN sales_invoice_details d ON "
                                              "d.id = a.invoice_detail_id WHERE d.invoice_id = ? ORDER BY a.id"),
                               {invoiceNumber});
            const SqlRunner::RowReader reader(q);
            while (q.next()) {
                const QVariantMap a = reader.read(q);
                // Add-ons arrive in id order, so each line's list keeps that order.
                addons[a.value(QStringLiteral("invoice_detail_id")).toLongLong()].append(a);
            }
            q.finish();
            for (QVariantMap& l : lines) {
                // QHash::value gives an empty list for a line without add-ons, so "addons" is
                // present on each sales line.
                l.insert(QStringLiteral("addons"), addons.value(l.value(QStringLiteral("id")).toLongLong()));
                items.append(l);
            }
        } else {
            for (const QVariantMap& l : lines) items.append(l);
        }
        QVariantMap out = reply(QStringLiteral("success"), QString());
        out.insert(QStringLiteral("invoice"), *invoice);
        out.insert(QStringLiteral("items"), items);
        // Can be a fixed false, because an invoice with a return was refused above.
        out.insert(QStringLiteral("has_previous_return"), false);
        if (sales) out.insert(QStringLiteral("can_return"), true);
        return out;
    } catch (const SqlRunner::Error& e) {
        return failure(e.message());
    } catch (const std::exception& e) {
        return failure(QString::fromUtf8(e.what()));
    }
}

QVariantMap LocalReturnsStore::processReturn(const ReturnRequest& r, const std::optional<ReturnEntryInput>& entry) const {
    using namespace SalesStoreSql;
    const ReturnSideNames& names = ReturnSideNames::of(m_side);
    const bool sales = m_side == ReturnSide::Sales;
    try {
        const QSqlDatabase db = database();
        // Opened before the check for an earlier return, so the check and the writes that depend
        // on it belong to the same unit.
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        // searchInvoice asks this too, but a return may have been stored since the invoice was
        // picked.
        if (invoiceHasReturn(db, names, r.invoiceNumber)) throw Refusal(txt("576"));

        // The values are bound by position and must keep the order of the names in columns. The
        // reason and refund method are passed through ReturnChoices, which gives the form that is
        // stored, and null notes become "".
        QVariantList header{r.invoiceNumber, JsonRead::safeDouble(r.totalAmount), JsonRead::safeDouble(r.taxPercent),
                            JsonRead::safeDouble(r.finalAmount), ReturnChoices::reasonValue(r.returnReason),
                            r.notes.isNull() ? QStringLiteral("") : r.notes, ReturnChoices::refundMethodValue(r.refundMethod, !sales),
                            LocalStockFunctions::nowText()};
        QString columns = QStringLiteral("original_invoice_id, total_return_amount, tax_return_percent, "
                                         "final_return_amount, return_reason, notes, refund_method, created_at");
        QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?");
        // Only the sales table receives a user, so the name, the mark and the value are added
        // together; leaving one out would break the match between columns and bound values.
        if (sales) {
            columns += QStringLiteral(", user_id");
            marks += QStringLiteral(", ?");
            header.append(nullableText(r.userId));
        }
        QSqlQuery& ins = run(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(QLatin1String(names.returns), columns, marks),
                             header);
        // Read before the statement is finished and before the lines run inserts of their own;
        // this id links the lines and the journal entry to the header.
        const qint64 returnId = ins.lastInsertId().toLongLong();
        ins.finish();
        returnsPassPoint("header");

        // The lines are written in request order, so each check counts the ones before it. The
        // first refusal ends the loop and the return.
        for (const QVariant& item : r.items) writeReturnLine(db, m_side, returnId, r, item.toMap());

        // Without an invoice row there is no party to settle with, and the journal entry below is
        // skipped.
        const std::optional<QVariantMap> invoice =
            firstRow(db, tableSql("SELECT * FROM %1 WHERE id = ? LIMIT 1", names.invoices), {r.invoiceNumber});
        if (invoice) moveReturnParty(db, m_side, r, *invoice);
        run(db, tableSql("UPDATE %1 SET has_returns = 1 WHERE id = ?", names.invoices), {r.invoiceNumber});

        bool posted = false;
        // A sales return gets an entry only if its invoice is marked as posted, so it does not
        // reverse a sale the journal does not hold. Purchases are not asked for that mark.
        const bool invoicePosted =
            !sales || (invoice && invoice->value(QStringLiteral("journal_posted")).toString() == QLatin1String("1"));
        if (entry && invoice && invoicePosted) {
            // The return and its entry are one: a return whose entry cannot
            // be made is not stored, and the user is told why.
            QString why;
            // Errors are caught here rather than by the outer handlers, so that the reason can be
            // logged and worded as a refused entry.
            try {
                ReturnJournalPosting::write(
                    db, m_side, returnId,
                    {r.invoiceNumber, invoice->value(QStringLiteral("selected_payment_method")).toString()},
                    r.refundMethod, *entry);
                returnsPassPoint("entry");
                // The mark on the return row is written for sales alone, and inside this try: if
                // it fails, the return is refused with its entry.
                if (sales)
                    run(db, QStringLiteral("UPDATE returns_sales_invoices SET journal_posted = 1 WHERE id = ?"),
                        {returnId});
                // Set last, so an error in any step above leaves it false and leads to the refusal
                // below.
                posted = true;
            } catch (const PostingError& e) {
                why = e.message();
            } catch (const SqlRunner::Error& e) {
                why = e.message();
            }
            if (!posted) {
                ErrorLogService::logError(QStringLiteral("LocalReturnsStore"),
                                          (sales ? QStringLiteral("⚠️ فشل قيد مرتجع المبيعات: ")
                                                 : QStringLiteral("⚠️ فشل قيد مرتجع المشتريات: ")) +
                                              QStringLiteral("invoice %1: ").arg(r.invoiceNumber) + why);
                // Returning here skips the commit, so the header, lines, stock and balance written
                // above are not kept.
                return failure(ReturnJournalPosting::refusedText(why));
            }
        }
        returnsPassPoint("before_commit");
        // Success is reported only after the commit; a commit that fails answers with the unit's
        // own error.
        if (!work.commit()) return failure(work.lastError());
        QVariantMap out = reply(QStringLiteral("success"), txt("493"));
        out.insert(QStringLiteral("return_invoice_id"), QString::number(returnId));
        // False is not a failure: no entry was asked for, or the sales invoice was not posted.
        out.insert(QStringLiteral("journal_posted"), posted);
        return out;
    } catch (const Refusal& e) {
        // Refusals are handled ahead of the general handlers, so the user gets their own wording.
        return failure(e.described());
    } catch (const SqlRunner::Error& e) {
        return failure(e.message());
    } catch (const std::exception& e) {
        return failure(QString::fromUtf8(e.what()));
    }
}
