/*
 * Works out the tax report from posted, unreversed journal lines on the tax account rather than
 * from the invoices' own tax fields. taxLines supplies the common FROM and WHERE text, and the row
 * queries splice their joins to documents and parties into it. load turns the two dates into one
 * half-open range, passes it to each query on the caller's connection, and combines the totals
 * into the net tax. The row lists describe the same movements, document by document.
 */
#include "data/data_source/local/tax_report/local_tax_report_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/seed_code.h"

#include <QDate>
#include <QSqlQuery>

namespace {

// The lines of 2120 of one reference type in the range (jel, je, a): the
// type's entries of the range straight from their index, whatever the
// planner would guess from the file's statistics.
QString taxLines(const char* referenceType) {
    // Callers add joins by replacing the word WHERE, and replace() changes each match, so it must
    // occur once in this text. The spaces at both ends let a SELECT list stand before it and a
    // further AND after it. The two question marks take the start and the excluded end, in that
    // order. SQLite rejects the statement if the index named by INDEXED BY doesn't exist.
    return QStringLiteral(" FROM journal_entry_lines jel "
                          "JOIN journal_entries je INDEXED BY ext_idx_journal_entries_type_date ON je.id = jel.journal_entry_id "
                          "JOIN accounts a ON a.id = jel.account_id "
                          "WHERE a.code = '%2' AND je.is_posted = 1 AND je.is_reversed = 0 "
                          "AND je.entry_date >= ? AND je.entry_date < ? AND je.reference_type = '%1' ")
        .arg(QLatin1String(referenceType), SeedCode::vat());
}

double taxTotal(QSqlDatabase& db, const char* side, const char* referenceType, const QVariantList& range) {
    // A column name can't be bound as a parameter, so the side is written into the SQL and must be
    // one of the fixed names "credit" or "debit". Lines of the other side are left out, not
    // subtracted.
    QSqlQuery q = ReportSql::query(db,
                           QStringLiteral("SELECT COALESCE(SUM(jel.%1), 0) AS tax").arg(QLatin1String(side)) +
                               taxLines(referenceType) + QStringLiteral("AND jel.%1 > 0").arg(QLatin1String(side)),
                           range);
    // An aggregate without GROUP BY yields a row even when no line matches, and COALESCE makes its
    // sum 0 rather than NULL.
    if (!q.next()) return 0;
    return JsonRead::safeDouble(q.value(0));
}

QList<TaxInvoiceRow> invoiceRows(const QList<QVariantMap>& rows) {
    QList<TaxInvoiceRow> out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(TaxInvoiceRow::fromJson(r));
    return out;
}

QList<TaxInvoiceRow> taxSalesRows(QSqlDatabase& db, const QVariantList& range) {
    // Lines are grouped by invoice number, so an invoice with several tax lines gives one row with
    // their sum. The tax comes from the journal, the other amounts from the invoice, where MAX
    // merely picks the one joined value. The LEFT JOINs keep an entry whose invoice or customer is
    // gone; a missing customer name gets the fixed text in COALESCE.
    QSqlQuery q = ReportSql::query(
        db,
        QStringLiteral("SELECT je.reference_id AS invoice_id, MAX(si.created_at) AS created_at, "
                       "COALESCE(MAX(c.name), 'نقدي') AS party_name, MAX(si.total_amount) AS total_amount, "
                       "MAX(si.tax_percent) AS tax_percent, SUM(jel.credit) AS tax_amount, "
                       "MAX(si.final_amount) AS final_amount") +
            taxLines("sales_invoice").replace(QStringLiteral("WHERE"),
                                              QStringLiteral("LEFT JOIN sales_invoices si ON si.id = je.reference_id "
                                                             "LEFT JOIN customers c ON c.id = si.customer_id WHERE")) +
            // The sum by itself: "tax_amount" would name the invoice's column.
            QStringLiteral("AND jel.credit > 0 GROUP BY je.reference_id HAVING SUM(jel.credit) > 0 "
                           "ORDER BY je.reference_id DESC"),
        range);
    return invoiceRows(SqlRunner::rows(q));
}

// The documents whose tax the shop may reclaim, each with the tax it put
// on 2120: purchase invoices, expenses (their payment voucher's entry) and
// fixed-asset purchases by their debits, an asset disposal by its credit
// (tax collected on the sale, so it counts against the input). Together
// with the sales and the returns they are every document that moves 2120,
// so the report's net is that account's movement from documents. Purchase
// invoices first, then expenses, then assets; the highest number first.
QList<TaxInvoiceRow> taxPurchaseRows(QSqlDatabase& db, const QVariantList& range) {
    // This SELECT stands first in the UNION, so its aliases name the columns of the whole result
    // and the others must match it by position. The first two columns serve the sorting. The id is
    // cast to text because this column holds voucher and asset numbers in the other parts.
    const QString purchases =
        QStringLiteral("SELECT 0 AS kind_order, je.reference_id AS sort_id, 'purchase_invoice' AS document_type, "
                       "CAST(je.reference_id AS TEXT) AS invoice_id, MAX(pi.created_at) AS created_at, "
                       "COALESCE(MAX(s.name), 'غير محدد') AS party_name, MAX(pi.total_amount) AS total_amount, "
                       "MAX(pi.tax_percent) AS tax_percent, SUM(jel.debit) AS tax_amount, "
                       "MAX(pi.final_amount) AS final_amount") +
        taxLines("purchase_invoice")
            .replace(QStringLiteral("WHERE"), QStringLiteral("LEFT JOIN purchases_invoices pi ON pi.id = je.reference_id "
                                                             "LEFT JOIN supplier s ON s.id = pi.supplier_id WHERE")) +
        QStringLiteral("AND jel.debit > 0 GROUP BY je.reference_id HAVING SUM(jel.debit) > 0 ");
    // The journal entry refers to the voucher, and the expense is reached through the voucher's
    // source_id. The name falls back from the expense title to the payee and then to a fixed word,
    // so a voucher without an expense still gets a row. The date is the entry's own.
    const QString expenses =
        QStringLiteral("SELECT 1, je.reference_id, 'expense', MAX(pv.voucher_number), MAX(je.entry_date), "
                       "COALESCE(MAX(ex.expense_title), MAX(pv.payee_name), 'مصروف'), MAX(ex.net_amount), "
                       "MAX(ex.tax_percent), SUM(jel.debit), MAX(pv.amount)") +
        taxLines("payment_voucher")
            .replace(QStringLiteral("WHERE"),
                     QStringLiteral("LEFT JOIN payment_vouchers pv ON pv.id = je.reference_id "
                                    "LEFT JOIN expenses ex ON pv.source_id IS NOT NULL AND ex.id = CAST(pv.source_id AS INTEGER) "
                                    "WHERE")) +
        QStringLiteral("AND jel.debit > 0 GROUP BY je.reference_id HAVING SUM(jel.debit) > 0 ");
    // The sign applies to the tax column alone, not to the final amount. A disposal of 1000 with
    // 150 credited gives a tax of -150 and a final amount of 1000 + 150 = 1150; a purchase passes
    // an empty sign and keeps its tax positive. The tax percent is a fixed 0 here.
    const auto assetRows = [](const char* type, const char* side, const char* sign, const char* amount) {
        return QStringLiteral("SELECT 2, je.reference_id, '%1', MAX(fa.asset_number), MAX(je.entry_date), "
                              "COALESCE(MAX(fa.name_ar), MAX(fa.name_en), '-'), MAX(%4), 0, %3 SUM(jel.%2), "
                              "MAX(%4) + SUM(jel.%2)")
                   .arg(QLatin1String(type), QLatin1String(side), QLatin1String(sign), QLatin1String(amount)) +
               taxLines(type).replace(QStringLiteral("WHERE"),
                                      QStringLiteral("LEFT JOIN fixed_assets fa ON fa.id = je.reference_id WHERE")) +
               QStringLiteral("AND jel.%1 > 0 GROUP BY je.reference_id ").arg(QLatin1String(side));
    };
    const QString sql = purchases + QStringLiteral("UNION ALL ") + expenses + QStringLiteral("UNION ALL ") +
                        assetRows("asset_purchase", "debit", "", "fa.purchase_cost") + QStringLiteral("UNION ALL ") +
                        assetRows("asset_disposal", "credit", "-", "fa.disposal_amount") +
                        QStringLiteral("ORDER BY 1, 2 DESC");
    // The four SELECTs have two placeholders each, so the range is repeated four times, eight
    // values in all. Another SELECT in the UNION needs another copy.
    QSqlQuery q = ReportSql::query(db, sql, range + range + range + range);
    return invoiceRows(SqlRunner::rows(q));
}

QList<TaxReturnRow> taxReturnRows(QSqlDatabase& db, const QVariantList& range) {
    // A sales return is found by its debit and a purchase return by its credit, the reverse of the
    // invoices they undo. The party isn't on the return, so it is reached through the original
    // invoice. The closing ORDER BY covers both halves by their second column, created_at; SQLite
    // puts rows without a date last in descending order.
    const QString sql =
        QStringLiteral("SELECT je.reference_id AS return_id, MAX(rsi.created_at) AS created_at, "
                       "COALESCE(MAX(c.name), 'نقدي') AS party_name, MAX(rsi.total_return_amount) AS total_return_amount, "
                       "MAX(rsi.tax_return_percent) AS tax_return_percent, "
                       "MAX(rsi.final_return_amount) AS final_return_amount, 'sales_return' AS return_type") +
        taxLines("sales_return")
            .replace(QStringLiteral("WHERE"), QStringLiteral("LEFT JOIN returns_sales_invoices rsi ON rsi.id = je.reference_id "
                                                             "LEFT JOIN sales_invoices si ON si.id = rsi.original_invoice_id "
                                                             "LEFT JOIN customers c ON c.id = si.customer_id WHERE")) +
        QStringLiteral("AND jel.debit > 0 GROUP BY je.reference_id UNION ALL "
                       "SELECT je.reference_id AS return_id, MAX(rpi.created_at) AS created_at, "
                       "COALESCE(MAX(s.name), 'غير محدد') AS party_name, MAX(rpi.total_return_amount) AS total_return_amount, "
                       "MAX(rpi.tax_return_percent) AS tax_return_percent, "
                       "MAX(rpi.final_return_amount) AS final_return_amount, 'purchase_return' AS return_type") +
        taxLines("purchase_return")
            .replace(QStringLiteral("WHERE"),
                     QStringLiteral("LEFT JOIN returns_purchases_invoices rpi ON rpi.id = je.reference_id "
                                    "LEFT JOIN purchases_invoices pi ON pi.id = rpi.original_invoice_id "
                                    "LEFT JOIN supplier s ON s.id = pi.supplier_id WHERE")) +
        QStringLiteral("AND jel.credit > 0 GROUP BY je.reference_id ORDER BY 2 DESC");
    // One range for each half of the UNION.
    QSqlQuery q = ReportSql::query(db, sql, range + range);
    QList<TaxReturnRow> out;
    for (const QVariantMap& r : SqlRunner::rows(q)) out.append(TaxReturnRow::fromJson(r));
    return out;
}

}  // namespace

TaxReportFigures LocalTaxReportData::load(QSqlDatabase& db, const QString& from, const QString& to) {
    const QDate end = QDate::fromString(to, QStringLiteral("yyyy-MM-dd"));
    // The queries compare with "< end", so the last day is moved on by one: "2024-03-31" becomes
    // "2024-04-01", and entries of the 31st that carry a time of day still count. An end that is
    // no valid date is passed on unchanged.
    const QVariantList range{from, end.isValid() ? end.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : to};
    TaxReportFigures f;
    f.outputTax = taxTotal(db, "credit", "sales_invoice", range);
    f.purchaseRows = taxPurchaseRows(db, range);
    // Input tax is summed from the listed rows, not queried apart, so the total always agrees with
    // the list. Disposal rows are negative and lower it; a row without a tax amount adds 0.
    for (const TaxInvoiceRow& r : f.purchaseRows) f.inputTax += r.taxAmount.value_or(0);
    f.salesReturnsTax = taxTotal(db, "debit", "sales_return", range);
    f.purchaseReturnsTax = taxTotal(db, "credit", "purchase_return", range);
    f.salesRows = taxSalesRows(db, range);
    f.returnRows = taxReturnRows(db, range);
    // This adds both kinds of return as a plain total and doesn't enter the net, where the two
    // have opposite effects.
    f.returnsTax = f.salesReturnsTax + f.purchaseReturnsTax;
    // Each kind of return reduces its own side first. With output 300, sales returns 30, input 120
    // and purchase returns 20, the net is (300 - 30) - (120 - 20) = 170. A negative result means
    // the input side is larger.
    f.netTax = (f.outputTax - f.salesReturnsTax) - (f.inputTax - f.purchaseReturnsTax);
    return f;
}

QVariant LocalTaxReportData::toVariant(const TaxReportFigures& f) { return QVariant::fromValue(f); }

// Reverses toVariant; a variant that holds another type and can't be converted gives default
// figures, not an error.
TaxReportFigures LocalTaxReportData::fromVariant(const QVariant& v) { return v.value<TaxReportFigures>(); }
