/*
 * Answers the read requests for purchase items and invoices. Each public method hands a lambda to
 * purchaseRead, which supplies the database and wraps the result, or the error, in a reply map.
 * The lambdas build their SQL from two shared SELECTs that end after the join, so a WHERE or ORDER
 * BY can be appended.
 */
#include "data/data_source/local/purchases/local_purchases_invoice_data.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/sales/sales_store_sql.h"

#include <QSqlQuery>

#include <exception>

using namespace SalesStoreSql;

namespace {

// Both tables have id and name columns; the prefixed aliases keep them from overwriting each other
// in the row map. The LEFT JOIN keeps items without a category, whose categories_ values are then
// null.
const QString kPurchaseItemColumns = QStringLiteral(
    "SELECT items.id AS items_id, items.name_ar AS items_name_ar, items.name_en AS items_name_en, "
    "items.description_ar AS items_description_ar, items.description_en AS items_description_en, "
    "items.image AS items_image, items.barcode AS items_barcode, items.categories_id AS items_categories_id, "
    "categories.id AS categories_id, categories.name_ar AS categories_name_ar, "
    "categories.name_en AS categories_name_en FROM items LEFT JOIN categories ON categories.id = items.categories_id");

// The LEFT JOIN keeps invoices saved without a supplier.
const QString kPurchaseInvoiceColumns = QStringLiteral(
    "SELECT purchases_invoices.*, supplier.name AS supplier_name, supplier.tax_number AS supplier_tax_number "
    "FROM purchases_invoices LEFT JOIN supplier ON supplier.id = purchases_invoices.supplier_id");

// The rows are copied out before finish() resets the statement. The query is only referenced here
// and outlives the call, and an unfinished SELECT can hold SQLite's read lock.
QList<QVariantMap> purchaseRows(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery& q = run(db, sql, values);
    QList<QVariantMap> out = SqlRunner::rows(q);
    q.finish();
    return out;
}

QVariantList purchaseList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

// database() is called inside the try, so an exception from it also becomes a failure reply.
// SqlRunner::Error is caught first to use its own message.
template <typename Read>
QVariantMap purchaseRead(Read read) {
    try {
        QVariantMap out = reply(QStringLiteral("success"), QString());
        out.insert(QStringLiteral("data"), read(database()));
        return out;
    } catch (const SqlRunner::Error& e) {
        return failure(e.message());
    } catch (const std::exception& e) {
        return failure(QString::fromUtf8(e.what()));
    }
}

}  // namespace

QVariantMap LocalPurchasesInvoiceData::getItemsByCategory(qint64 categoryId) const {
    return purchaseRead([categoryId](const QSqlDatabase& db) {
        return QVariant(purchaseList(
            purchaseRows(db, kPurchaseItemColumns + QStringLiteral(" WHERE items.categories_id = ?"), {categoryId})));
    });
}

QVariantMap LocalPurchasesInvoiceData::getItemsAndUnit() const {
    return purchaseRead([](const QSqlDatabase& db) {
        QVariantList out;
        // Runs one more query per item. The loop copies each row because "units" is added to it;
        // an item without units gets an empty list.
        for (QVariantMap item : purchaseRows(db, kPurchaseItemColumns)) {
            item.insert(QStringLiteral("units"),
                        purchaseList(purchaseRows(db, QStringLiteral("SELECT * FROM items_units WHERE items_id = ?"),
                                                  {item.value(QStringLiteral("items_id"))})));
            out.append(item);
        }
        return QVariant(out);
    });
}

// Newest is judged by id, not by created_at.
QVariantMap LocalPurchasesInvoiceData::getAllInvoices() const {
    return purchaseRead([](const QSqlDatabase& db) {
        return QVariant(
            purchaseList(purchaseRows(db, kPurchaseInvoiceColumns + QStringLiteral(" ORDER BY purchases_invoices.id DESC"))));
    });
}

QVariantMap LocalPurchasesInvoiceData::getInvoiceDetails(qint64 invoiceId) const {
    return purchaseRead([invoiceId](const QSqlDatabase& db) {
        const QList<QVariantMap> found =
            purchaseRows(db, kPurchaseInvoiceColumns + QStringLiteral(" WHERE purchases_invoices.id = ?"), {invoiceId});
        // Still a success reply, so callers can tell a missing invoice from a failed read by the
        // status.
        if (found.isEmpty()) return QVariant();
        QVariantMap invoice = found.first();
        invoice.insert(QStringLiteral("details"),
                       purchaseList(purchaseRows(
                           db, QStringLiteral("SELECT * FROM purchases_invoice_details WHERE invoice_id = ?"),
                           {invoiceId})));
        return QVariant(invoice);
    });
}
