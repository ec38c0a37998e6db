/*
 * Reads a saved return and the invoice it came from out of the local database, for sales and
 * purchases alike. storedSide supplies the table and column names for the chosen side, and the
 * queries are assembled from them while values are bound. load fills the row and both line lists;
 * figures and returnedQuantity then work on that loaded data without going back to the database.
 * addInvoiceTax serves rows that came from elsewhere, adding the invoice keys that figures looks
 * up.
 */
#include "documents/returns_print/stored_return.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "documents/print/print_format.h"
#include "documents/returns_print/return_print_setup.h"
#include "data/data_source/local/items/line_catalogue_names.h"
#include "core/functions/json_read.h"

#include <QSqlQuery>

namespace {

// Table and column names are fixed per side, never taken from input.
struct StoredSide {
    const char* returns;
    const char* returnLines;
    const char* invoices;
    const char* invoiceLines;
    // Each side joins its party table under the alias p, so the query in load can read p.name and
    // p.tax_number without knowing the side.
    const char* partyJoin;
    // An SQL expression rather than a plain name: purchases put NULL here, which keeps a
    // delivery_number key in the row for both sides.
    const char* deliveryColumn;
};

const StoredSide& storedSide(bool purchases) {
    static const StoredSide sales{"returns_sales_invoices", "returns_sales_invoice_details", "sales_invoices",
                                  "sales_invoice_details",
                                  "LEFT JOIN customers p ON p.id = CAST(i.customer_id AS INTEGER)",
                                  "i.delivery_number"};
    static const StoredSide purch{"returns_purchases_invoices", "returns_purchases_invoice_details",
                                  "purchases_invoices", "purchases_invoice_details",
                                  "LEFT JOIN supplier p ON p.id = CAST(i.supplier_id AS INTEGER)",
                                  "NULL"};
    return purchases ? purch : sales;
}

// Runs one query with its values bound in order to the question marks; PrintError is the exception
// type given for a failed query.
QList<QVariantMap> storedRows(const QString& sql, const QVariantList& values) {
    QSqlQuery q = SqlRunner::forwardQueryAs<PrintError>(SqliteService::db(), sql, values);
    return SqlRunner::rows(q);
}

QVariantList storedList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

}  // namespace

QString StoredReturn::id() const { return ReturnPrintText::text(row.value(QStringLiteral("id"))); }

ReturnFigures StoredReturn::figures() const {
    // The invoice's own rate, unrounded, as the submission used it; the
    // return's stored copy is cut to two decimals.
    const QVariant invoiceRate = row.value(QStringLiteral("invoice_tax_percent"));
    // The return's own percentage serves only when the invoice has none, for example when the join
    // found no invoice. An invoice rate of 0 is a real value and is kept.
    const QVariant rate = invoiceRate.isNull() || !invoiceRate.isValid() ? row.value(QStringLiteral("tax_return_percent"))
                                                                         : invoiceRate;
    return ReturnFigures::of(JsonRead::safeDouble(row.value(QStringLiteral("total_return_amount"))),
                             JsonRead::safeDouble(rate),
                             JsonRead::safeDouble(row.value(QStringLiteral("invoice_tax_amount"))),
                             JsonRead::safeDouble(row.value(QStringLiteral("invoice_tax_inclusive"))) != 0,
                             JsonRead::safeDouble(row.value(QStringLiteral("invoice_discount_amount"))),
                             JsonRead::safeDouble(row.value(QStringLiteral("invoice_total_amount"))),
                             JsonRead::safeDouble(row.value(QStringLiteral("original_invoice_amount"))));
}

double StoredReturn::returnedQuantity(qint64 invoiceLineId) const {
    double q = 0;
    // Adds up, because several return lines may point at the same invoice line: quantities 2 and
    // 1.5 give 3.5.
    for (const QVariant& v : lines) {
        const QVariantMap l = v.toMap();
        if (l.value(QStringLiteral("original_item_id")).toLongLong() == invoiceLineId)
            q += JsonRead::safeDouble(l.value(QStringLiteral("return_quantity")));
    }
    return q;
}

std::optional<StoredReturn> StoredReturn::load(bool purchases, const QString& returnId) {
    const StoredSide& s = storedSide(purchases);
    // The left joins keep a return whose invoice or party is gone; those columns are then null.
    // The invoice's columns get aliases because r.* already brings an id, and a row map holds one
    // value per name. Text that is not a number turns into id 0.
    const QList<QVariantMap> head = storedRows(
        QStringLiteral("SELECT r.*, i.id AS original_invoice_number, i.created_at AS original_invoice_date, "
                       "i.final_amount AS original_invoice_amount, i.tax_amount AS invoice_tax_amount, "
                       "i.tax_percent AS invoice_tax_percent, i.tax_inclusive AS invoice_tax_inclusive, "
                       "i.discount_amount AS invoice_discount_amount, i.total_amount AS invoice_total_amount, "
                       "p.name AS party_name, p.tax_number AS party_tax_number, %1 AS delivery_number "
                       "FROM %2 r LEFT JOIN %3 i ON i.id = r.original_invoice_id %4 WHERE r.id = ?")
            .arg(QLatin1String(s.deliveryColumn), QLatin1String(s.returns), QLatin1String(s.invoices),
                 QLatin1String(s.partyJoin)),
        {returnId.trimmed().toLongLong()});
    if (head.isEmpty()) return std::nullopt;
    StoredReturn r;
    r.purchases = purchases;
    r.row = head.first();
    // Uses the id as read from the row, not the caller's text. The order by id keeps the printed
    // lines in a stable sequence.
    r.lines = storedList(storedRows(
        QStringLiteral("SELECT * FROM %1 WHERE return_invoice_id = ? ORDER BY id").arg(QLatin1String(s.returnLines)),
        {r.row.value(QStringLiteral("id"))}));
    // Both placeholders are filled in a single arg call, so a percent sign inside the inserted
    // column list is not taken for another placeholder.
    QList<QVariantMap> invoiceLines = storedRows(
        QStringLiteral("SELECT d.*, %2 FROM %1 d WHERE d.invoice_id = ? ORDER BY d.id")
            .arg(QLatin1String(s.invoiceLines), LineCatalogueNames::columns(QStringLiteral("d"))),
        {r.row.value(QStringLiteral("original_invoice_id"))});
    // Works on each line in place, so it has to come before the lines are copied into the
    // QVariantList.
    for (QVariantMap& line : invoiceLines) LineCatalogueNames::name(line);
    r.invoiceLines = storedList(invoiceLines);
    return r;
}

void StoredReturn::addInvoiceTax(bool purchases, QVariantMap& row) {
    const StoredSide& s = storedSide(purchases);
    // A caller's row may carry the invoice only under original_invoice_number, the name load gives
    // to the invoice's id, so that is the second choice.
    QVariant invoiceId = row.value(QStringLiteral("original_invoice_id"));
    if (invoiceId.isNull() || !invoiceId.isValid()) invoiceId = row.value(QStringLiteral("original_invoice_number"));
    const QList<QVariantMap> inv = storedRows(
        QStringLiteral("SELECT tax_amount, tax_percent, tax_inclusive, discount_amount, total_amount FROM %1 WHERE id = ?")
            .arg(QLatin1String(s.invoices)),
        {invoiceId});
    // With no matching invoice the row stays as it was, and figures falls back to the return's own
    // percentage if the row has no invoice rate.
    if (inv.isEmpty()) return;
    // Same key names as the aliases in load, since figures reads them from either source. Values
    // already under these keys are replaced. The invoice's final amount is not among them, so
    // original_invoice_amount must come from the caller.
    row.insert(QStringLiteral("invoice_tax_amount"), inv.first().value(QStringLiteral("tax_amount")));
    row.insert(QStringLiteral("invoice_tax_percent"), inv.first().value(QStringLiteral("tax_percent")));
    row.insert(QStringLiteral("invoice_tax_inclusive"), inv.first().value(QStringLiteral("tax_inclusive")));
    row.insert(QStringLiteral("invoice_discount_amount"), inv.first().value(QStringLiteral("discount_amount")));
    row.insert(QStringLiteral("invoice_total_amount"), inv.first().value(QStringLiteral("total_amount")));
}
