#include "data/data_source/local/tax_report/local_tax_report_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"

#include <QDate>
#include <QSqlQuery>

namespace {

// The lines of 2120 of one reference type in the range (jel, je, a).
QString taxLines(const char* referenceType) {
    return QStringLiteral(" FROM journal_entry_lines jel "
                          "JOIN journal_entries je ON je.id = jel.journal_entry_id "
                          "JOIN accounts a ON a.id = jel.account_id "
                          "WHERE a.code = '2120' AND je.is_posted = 1 AND je.is_reversed = 0 "
                          "AND je.entry_date >= ? AND je.entry_date < ? AND je.reference_type = '%1' ")
        .arg(QLatin1String(referenceType));
}

double taxTotal(QSqlDatabase& db, const char* side, const char* referenceType, const QVariantList& range) {
    QSqlQuery q = SqlRunner::forwardQuery(db,
                           QStringLiteral("SELECT COALESCE(SUM(jel.%1), 0) AS tax").arg(QLatin1String(side)) +
                               taxLines(referenceType) + QStringLiteral("AND jel.%1 > 0").arg(QLatin1String(side)),
                           range);
    if (!q.next()) return 0;
    bool ok = false;
    const double v = q.value(0).toString().toDouble(&ok);
    return ok ? v : 0;
}

QList<QVariantMap> taxInvoiceRows(QSqlDatabase& db, bool sales, const QVariantList& range) {
    const QString side = sales ? QStringLiteral("credit") : QStringLiteral("debit");
    const QString sql =
        sales ? QStringLiteral("SELECT je.reference_id AS invoice_id, MAX(si.created_at) AS created_at, "
                               "COALESCE(MAX(c.name), 'نقدي') AS party_name, MAX(si.total_amount) AS total_amount, "
                               "MAX(si.tax_percent) AS tax_percent, SUM(jel.credit) AS tax_amount, "
                               "MAX(si.final_amount) AS final_amount") +
                    taxLines("sales_invoice").replace(QStringLiteral("WHERE"),
                                                      QStringLiteral("LEFT JOIN sales_invoices si ON si.id = je.reference_id "
                                                                     "LEFT JOIN customers c ON c.id = si.customer_id WHERE"))
              : QStringLiteral("SELECT je.reference_id AS invoice_id, MAX(pi.created_at) AS created_at, "
                               "COALESCE(MAX(s.name), 'غير محدد') AS party_name, MAX(pi.total_amount) AS total_amount, "
                               "MAX(pi.tax_percent) AS tax_percent, SUM(jel.debit) AS tax_amount, "
                               "MAX(pi.final_amount) AS final_amount") +
                    taxLines("purchase_invoice")
                        .replace(QStringLiteral("WHERE"), QStringLiteral("LEFT JOIN purchases_invoices pi ON pi.id = je.reference_id "
                                                                         "LEFT JOIN supplier s ON s.id = pi.supplier_id WHERE"));
    QSqlQuery q = SqlRunner::forwardQuery(db,
                           sql + QStringLiteral("AND jel.%1 > 0 GROUP BY je.reference_id HAVING tax_amount > 0 "
                                                "ORDER BY je.reference_id DESC")
                                     .arg(side),
                           range);
    return SqlRunner::rows(q);
}

QList<QVariantMap> taxReturnRows(QSqlDatabase& db, const QVariantList& range) {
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
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, range + range);
    return SqlRunner::rows(q);
}

}  // namespace

TaxReportFigures LocalTaxReportData::load(QSqlDatabase& db, const QString& from, const QString& to) {
    const QDate end = QDate::fromString(to, QStringLiteral("yyyy-MM-dd"));
    const QVariantList range{from, end.isValid() ? end.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : to};
    TaxReportFigures f;
    f.outputTax = taxTotal(db, "credit", "sales_invoice", range);
    f.inputTax = taxTotal(db, "debit", "purchase_invoice", range);
    f.salesReturnsTax = taxTotal(db, "debit", "sales_return", range);
    f.purchaseReturnsTax = taxTotal(db, "credit", "purchase_return", range);
    f.salesRows = taxInvoiceRows(db, true, range);
    f.purchaseRows = taxInvoiceRows(db, false, range);
    f.returnRows = taxReturnRows(db, range);
    f.returnsTax = f.salesReturnsTax + f.purchaseReturnsTax;
    f.netTax = (f.outputTax - f.salesReturnsTax) - (f.inputTax - f.purchaseReturnsTax);
    return f;
}

QVariant LocalTaxReportData::toVariant(const TaxReportFigures& f) { return QVariant::fromValue(f); }

TaxReportFigures LocalTaxReportData::fromVariant(const QVariant& v) { return v.value<TaxReportFigures>(); }
