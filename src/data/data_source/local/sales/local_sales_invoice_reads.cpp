/*
 * Builds the reply maps for reading invoices, a return's amount, catalogue items and categories.
 * Each public read hands salesRead a failure prefix and a lambda; salesRead opens the database,
 * runs the lambda and turns a thrown error into a failure reply. The list reads go through
 * salesListReply and a plain forward query, while the reads by id use firstRow and rows from
 * SalesStoreSql, which run on its shared statement cache. A row that is not found is answered by
 * the lambda itself, without the prefix.
 */
#include "data/data_source/local/sales/local_sales_invoice_data.h"

#include "core/localization/my_translation.h"
#include "core/services/sqlite/closed_period_guard.h"
#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/items/line_catalogue_names.h"
#include "data/data_source/local/sales/sales_store_sql.h"
#include "data/domain/document_time/document_time.h"

#include <QHash>
#include <QSqlQuery>

#include <exception>

using namespace SalesStoreSql;

namespace {

// Kept apart from the FROM part so that getInvoiceById can add one more column between the two.
const QString kInvoiceColumns =
    QStringLiteral("SELECT si.*, c.name as customer_name, c.tax_number as customer_tax_number");
// The LEFT JOIN keeps an invoice without a matching customer; its customer_name and
// customer_tax_number are then NULL.
const QString kInvoiceFrom = QStringLiteral(" FROM sales_invoices si LEFT JOIN customers c ON si.customer_id = c.id");
// Globals of one file are initialized in the order of their definition, so both parts must stay
// above this line.
const QString kInvoiceSelect = kInvoiceColumns + kInvoiceFrom;

// Both tables have id, name_ar and name_en, and rows are keyed by column name, so each column gets
// its own alias. For an item whose category row is gone, items_categories_id still holds the
// stored id while categories_id is NULL.
const QString kItemsSelect = QStringLiteral(
    "SELECT i.id AS items_id, i.name_ar AS items_name_ar, i.name_en AS items_name_en, "
    "i.description_ar AS items_description_ar, i.description_en AS items_description_en, i.image AS items_image, "
    "i.categories_id AS items_categories_id, i.barcode AS items_barcode, c.id AS categories_id, "
    "c.name_ar AS categories_name_ar, c.name_en AS categories_name_en "
    "FROM items i LEFT JOIN categories c ON i.categories_id = c.id");

// Runs a read into "data" (or key); failures answer prefix + the reason.
template <typename Body>
QVariantMap salesRead(const QString& failurePrefix, Body body) {
    // The database is opened inside the try, so a failure to open it is answered like a failed
    // statement.
    try {
        return body(database());
    } catch (const SqlRunner::Error& e) {
        return failure(followedBy(failurePrefix, e.message()));
    } catch (const std::exception& e) {
        return failure(followedBy(failurePrefix, QString::fromUtf8(e.what())));
    }
}

QVariantMap salesListReply(const char* key, const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    // Plain statements: the lists are read once per screen, not per line.
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, values);
    QVariantMap out = reply(QStringLiteral("success"), QString());
    // There is no check for an empty result: a list without rows is still a success.
    out.insert(QString::fromLatin1(key), SqlRunner::rowList(q));
    return out;
}

}  // namespace

QVariantMap LocalSalesInvoiceData::getAllInvoices() const {
    return salesRead(txt("708"), [](const QSqlDatabase& db) {
        return salesListReply("data", db, kInvoiceSelect + QStringLiteral(" ORDER BY si.id DESC"), {});
    });
}

QVariantMap LocalSalesInvoiceData::getExchangeReturnAmount(const QString& returnId) const {
    return salesRead(txt("708"), [&returnId](const QSqlDatabase& db) {
        const std::optional<QVariantMap> row =
            firstRow(db, QStringLiteral("SELECT final_return_amount FROM returns_sales_invoices WHERE id = ?"), {returnId});
        // Only a missing row sets not_found, which lets a caller tell it from a failed read. A row
        // whose amount is NULL is a success with a null value under "data".
        if (!row) {
            QVariantMap out = failure(txt("606"));
            out.insert(QStringLiteral("not_found"), true);
            return out;
        }
        QVariantMap out = reply(QStringLiteral("success"), QString());
        out.insert(QStringLiteral("data"), row->value(QStringLiteral("final_return_amount")));
        return out;
    });
}

QVariantMap LocalSalesInvoiceData::getInvoiceById(qint64 invoiceId) const {
    // The register shows the invoice's lock with it: whether its day lies in
    // a closed period rides on its row.
    static const QString invoiceSql =
        kInvoiceColumns + QStringLiteral(", ") + ClosedPeriodGuard::closedDay(DocumentTime::daySql(QStringLiteral("si.created_at"))) +
        QStringLiteral(" AS ") + LocalSalesInvoiceData::kInClosedPeriod + kInvoiceFrom + QStringLiteral(" WHERE si.id = ?");
    static const QString linesSql =
        QStringLiteral("SELECT d.*, %1 FROM sales_invoice_details d WHERE d.invoice_id = ? ORDER BY d.id")
            .arg(LineCatalogueNames::columns(QStringLiteral("d")));
    return salesRead(txt("708"), [invoiceId](const QSqlDatabase& db) {
        std::optional<QVariantMap> invoice = firstRow(db, invoiceSql, {invoiceId});
        // Leaves before the lines and add-ons are read; this message carries no prefix, since no
        // error was thrown.
        if (!invoice) return failure(txt("323"));
        QList<QVariantMap> lines = rows(db, linesSql, {invoiceId});
        // Works on the line maps in place, so it has to run before they are copied into details
        // below.
        for (QVariantMap& line : lines) LineCatalogueNames::name(line);
        // Every add-on of the invoice in one read, handed to its line.
        QHash<qint64, QVariantList> addonsByLine;
        for (const QVariantMap& a : rows(db,
                                         QStringLiteral("SELECT a.* FROM sales_invoice_addons a JOIN sales_invoice_details d "
                                                        "ON d.id = a.invoice_detail_id WHERE d.invoice_id = ? ORDER BY a.id"),
                                         {invoiceId}))
            addonsByLine[a.value(QStringLiteral("invoice_detail_id")).toLongLong()].append(a);
        QVariantList details;
        for (QVariantMap& line : lines) {
            // A line without add-ons gets an empty list, so the "addons" key is present on every
            // line.
            line.insert(QStringLiteral("addons"), addonsByLine.value(line.value(QStringLiteral("id")).toLongLong()));
            details.append(line);
        }
        invoice->insert(QStringLiteral("details"), details);
        QVariantMap out = reply(QStringLiteral("success"), QString());
        out.insert(QStringLiteral("data"), *invoice);
        return out;
    });
}

QVariantMap LocalSalesInvoiceData::getItemsView() const {
    return salesRead(txt("710"), [](const QSqlDatabase& db) { return salesListReply("data", db, kItemsSelect, {}); });
}

QVariantMap LocalSalesInvoiceData::getCategories() const {
    return salesRead(txt("709"), [](const QSqlDatabase& db) {
        // This list is placed under "categories", not under "data" as in the other list reads.
        return salesListReply("categories", db, QStringLiteral("SELECT * FROM categories"), {});
    });
}

QVariantMap LocalSalesInvoiceData::getItemsByCategory(qint64 categoryId) const {
    return salesRead(txt("711"), [categoryId](const QSqlDatabase& db) {
        // An equality test does not match NULL, so items without a category appear under no
        // categoryId.
        return salesListReply("data", db, kItemsSelect + QStringLiteral(" WHERE i.categories_id = ?"), {categoryId});
    });
}
