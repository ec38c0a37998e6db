#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include "core/functions/document_totals.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "helper/posting/local_invoice_item_journal_helper.h"
#include "helper/stock/local_stock_functions.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

using namespace SalesStoreSql;

namespace {

constexpr qint64 kEditWindowMinutes = 1440;
const QString kStockFailed = QStringLiteral("فشل في تحديث المخزون");

using DifferenceEntry = InvoiceDifferenceOutcome (*)(const QSqlDatabase&, qint64, const QString&,
                                                     const InvoiceAmounts&);

// The difference entry of an edit, under a savepoint of the edit's own unit:
// a failed entry is undone alone and its reason rides on the reply.
QString postEditDifference(const QSqlDatabase& db, DifferenceEntry entry, qint64 invoiceId, const QString& userId,
                           const std::optional<InvoiceAmounts>& before) {
    if (!before || !FeaturesHelper::journalAutoSales()) return {};
    const InvoiceDifferenceOutcome outcome =
        entry(db, invoiceId, userId.isEmpty() ? QStringLiteral("1") : userId, *before);
    return outcome.warning;
}

QVariantMap editReply(const QString& message, const QString& warning) {
    QVariantMap out = reply(QStringLiteral("success"), message);
    if (!warning.isEmpty()) out.insert(QStringLiteral("warning"), warning);
    return out;
}

// A stored percent read as a number; anything else (text, null) is 0.
double storedNumber(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

}  // namespace

bool LocalSalesInvoiceData::_isInvoiceExpired(qint64 invoiceId) const {
    try {
        const std::optional<QVariantMap> row =
            firstRow(database(), QStringLiteral("SELECT created_at FROM sales_invoices WHERE id = ?"), {invoiceId});
        if (!row) return true;
        const QString text = row->value(QStringLiteral("created_at")).toString().trimmed();
        QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
        if (!at.isValid()) return false;
        if (at.timeSpec() != Qt::LocalTime) at = at.toLocalTime();
        const qint64 minutes = at.secsTo(QDateTime::currentDateTime()) / 60;
        return minutes >= kEditWindowMinutes;
    } catch (const std::exception&) {
        return false;
    }
}

void LocalSalesInvoiceData::_updateInventory(const QSqlDatabase& txn, const QString& itemId, const QString& unitName,
                                             bool add, double quantity) const {
    if (const std::optional<UnitRow> u = findUnitRow(txn, itemId, unitName)) {
        const qint64 moved = wholeUnits(quantity);
        setUnitQuantity(txn, u->id, std::max<qint64>(0, add ? u->quantity + moved : u->quantity - moved));
    }
}

void LocalSalesInvoiceData::_updateInvoiceTotals(const QSqlDatabase& txn, qint64 invoiceId) const {
    const std::optional<QVariantMap> sum = firstRow(
        txn, QStringLiteral("SELECT SUM(total_price) as total FROM sales_invoice_details WHERE invoice_id = ?"),
        {invoiceId});
    double s = sum ? storedNumber(sum->value(QStringLiteral("total"))) : 0.0;
    const std::optional<QVariantMap> inv = firstRow(
        txn,
        QStringLiteral("SELECT discount_percent, tax_percent, tax_inclusive, selected_payment_method, customer_id, "
                       "final_amount FROM sales_invoices WHERE id = ?"),
        {invoiceId});
    if (!inv) return;
    double d = storedNumber(inv->value(QStringLiteral("discount_percent")));
    // The cart keeps a discount only between 0 and 100; a stored one outside
    // that would turn the final amount negative at the first edit.
    if (d < 0 || d > 100) d = 0;
    const double t = storedNumber(inv->value(QStringLiteral("tax_percent")));
    const double f0 = storedNumber(inv->value(QStringLiteral("final_amount")));
    // The invoice is summed again as the cart sums a sale, in halalas.
    DocumentTerms terms;
    terms.ratePercent = t;
    terms.pricesIncludeTax = storedNumber(inv->value(QStringLiteral("tax_inclusive"))) == 1 && t > 0;
    terms.discountPercent = d;
    const DocumentTotals totals = DocumentTotals::of(s, terms);
    const double f = totals.finalAmount;
    run(txn,
        QStringLiteral("UPDATE sales_invoices SET total_amount = ?, discount_amount = ?, tax_amount = ?, "
                       "final_amount = ? WHERE id = ?"),
        {totals.total, totals.discount, totals.tax, f, invoiceId});
    const QVariant customer = inv->value(QStringLiteral("customer_id"));
    const double delta = f - f0;
    if (inv->value(QStringLiteral("selected_payment_method")).toString() == QLatin1String("deferred") &&
        !customer.isNull() && delta != 0)
        run(txn, QStringLiteral("UPDATE customers SET balance = balance + ? WHERE id = ?"), {delta, customer});
}

QVariantMap LocalSalesInvoiceData::addItemToInvoice(const QVariantList& addons, qint64 invoiceId,
                                                    const QString& itemId, const QString& itemName,
                                                    const QString& unitName, double addonsPrice, double quantity,
                                                    double totalPrice, double unitPrice) const {
    const QString failed = txt("703");
    // A line of no or negative quantity would hand stock and money back.
    if (!(quantity > 0) || !(unitPrice > 0)) return failure(txt("106"));
    try {
        const bool allowNegative = allowNegativeStock(m_services);
        if (_isInvoiceExpired(invoiceId)) return failure(txt("244"));
        const QString userId = preferenceUserId(m_services);
        const QSqlDatabase db = database();
        UnitOfWork work(db);
        if (!work.isOpen()) return failure(failed + work.lastError());
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        QSqlQuery& ins = run(db,
                             QStringLiteral("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, "
                                            "quantity, unit_price, addons_price, total_price, unit) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {invoiceId, itemId, itemName, quantity, unitPrice, addonsPrice,
                              DocumentTotals::lineAmount(totalPrice), unitName});
        const qint64 lineId = ins.lastInsertId().toLongLong();
        for (const QVariant& a : addons) {
            const QVariantMap addon = a.toMap();
            run(db,
                QStringLiteral("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, "
                               "addons_quantity) VALUES (?, ?, ?, ?)"),
                {lineId, addon.value(QStringLiteral("addons_name")).toString(),
                 addon.value(QStringLiteral("addons_price")).toDouble(),
                 addon.value(QStringLiteral("addons_quantity")).toDouble()});
        }
        passPoint("line_updated");
        if (!allowNegative) {
            if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unitName, QStringLiteral("sale"), nullableText(userId),
                                                  QStringLiteral("إضافة منتج لفاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId) + QStringLiteral(" - ") + itemName,
                                                  -quantity))
                throw Refusal(QStringLiteral("فشل في تحديث المخزون للمنتج: ") + itemName);
            if (!unitName.isEmpty()) _updateInventory(db, itemId, unitName, false, quantity);
        }
        _updateInvoiceTotals(db, invoiceId);
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesAddItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        if (!work.commit()) return failure(failed + work.lastError());
        return editReply(txt("702"), warning);
    } catch (const Refusal& r) {
        return failure(failed + r.described());
    } catch (const SqlRunner::Error& e) {
        return failure(failed + e.message());
    } catch (const std::exception& e) {
        return failure(failed + QString::fromUtf8(e.what()));
    }
}

QVariantMap LocalSalesInvoiceData::updateInvoiceItem(qint64 lineId, double quantity, double unitPrice) const {
    // Checked before anything is written: a negative quantity would return
    // stock and money through an edit.
    if (!(quantity > 0) || !(unitPrice > 0)) return failure(txt("106"));
    try {
        const bool allowNegative = allowNegativeStock(m_services);
        const QSqlDatabase db = database();
        const std::optional<QVariantMap> line = firstRow(
            db,
            QStringLiteral("SELECT invoice_id, quantity, unit_price, product_id, unit, addons_price FROM "
                           "sales_invoice_details WHERE id = ?"),
            {lineId});
        if (!line) return failure(txt("704"));
        const qint64 invoiceId = line->value(QStringLiteral("invoice_id")).toLongLong();
        if (_isInvoiceExpired(invoiceId)) return failure(txt("244"));
        const QString itemId = line->value(QStringLiteral("product_id")).toString();
        const QString unit = line->value(QStringLiteral("unit")).toString();
        const double oldQuantity = storedNumber(line->value(QStringLiteral("quantity")));
        // The line keeps its add-ons, so its total keeps their price.
        const double newTotal =
            DocumentTotals::lineAmount(quantity * unitPrice + storedNumber(line->value(QStringLiteral("addons_price"))));
        const double difference = quantity - oldQuantity;
        const QString userId = preferenceUserId(m_services);

        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        run(db, QStringLiteral("UPDATE sales_invoice_details SET quantity = ?, unit_price = ?, total_price = ? WHERE id = ?"),
            {quantity, unitPrice, newTotal, lineId});
        passPoint("line_updated");
        if (!allowNegative) {
            if (difference != 0 &&
                !LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unit, QStringLiteral("sale_edit"), nullableText(userId),
                                                  QStringLiteral("تعديل فاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId),
                                                  -difference))
                throw Refusal(kStockFailed);
            if (!unit.isEmpty()) {
                if (const std::optional<UnitRow> u = findUnitRow(db, itemId, unit)) {
                    const qint64 left = u->quantity - wholeUnits(difference);
                    if (left < 0) throw Refusal(txt("705"));
                    setUnitQuantity(db, u->id, left);
                }
            }
        }
        _updateInvoiceTotals(db, invoiceId);
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesUpdateItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        if (!work.commit()) return failure(work.lastError());
        return editReply(txt("706"), warning);
    } catch (const Refusal& r) {
        return failure(r.described());
    } catch (const SqlRunner::Error& e) {
        return failure(e.message());
    } catch (const std::exception& e) {
        return failure(QString::fromUtf8(e.what()));
    }
}

QVariantMap LocalSalesInvoiceData::deleteInvoiceItem(qint64 lineId) const {
    try {
        const QSqlDatabase db = database();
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
        if (!count || count->value(QStringLiteral("count")).toLongLong() <= 1) return failure(txt("266"));
        const bool allowNegative = allowNegativeStock(m_services);
        const QString itemId = line->value(QStringLiteral("product_id")).toString();
        const QString unit = line->value(QStringLiteral("unit")).toString();
        const double quantity = storedNumber(line->value(QStringLiteral("quantity")));
        const QString userId = preferenceUserId(m_services);

        UnitOfWork work(db);
        if (!work.isOpen()) return failure(work.lastError());
        const std::optional<InvoiceAmounts> before =
            LocalInvoiceItemJournalHelper::readAmounts(db, LocalInvoiceItemJournalHelper::Side::Sales, invoiceId);
        if (!allowNegative) {
            if (!LocalStockFunctions::updateStockInGuardedUnit(db, itemId, unit, QStringLiteral("sale_delete"), nullableText(userId),
                                                  QStringLiteral("حذف من فاتورة مبيعات رقم: ") +
                                                      QString::number(invoiceId) + QStringLiteral(" - ") +
                                                      line->value(QStringLiteral("product_name")).toString(),
                                                  quantity))
                throw Refusal(kStockFailed);
            if (!unit.isEmpty()) _updateInventory(db, itemId, unit, true, quantity);
        }
        run(db, QStringLiteral("DELETE FROM sales_invoice_addons WHERE invoice_detail_id = ?"), {lineId});
        run(db, QStringLiteral("DELETE FROM sales_invoice_details WHERE id = ?"), {lineId});
        passPoint("line_updated");
        _updateInvoiceTotals(db, invoiceId);
        const QString warning = postEditDifference(db, &LocalInvoiceItemJournalHelper::createSalesDeleteItemEntry,
                                                   invoiceId, userId, before);
        passPoint("before_commit");
        if (!work.commit()) return failure(work.lastError());
        return editReply(txt("265"), warning);
    } catch (const Refusal& r) {
        return failure(r.described());
    } catch (const SqlRunner::Error& e) {
        return failure(e.message());
    } catch (const std::exception& e) {
        return failure(QString::fromUtf8(e.what()));
    }
}
