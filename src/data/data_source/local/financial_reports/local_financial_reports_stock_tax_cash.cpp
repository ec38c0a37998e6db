// Inventory valuation, tax and cash-flow reports of LocalFinancialReportsData.

#include "core/services/sqlite/monthly_totals.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/financial_reports/enveloped_report.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "data/data_source/local/tax_report/local_tax_report_data.h"
#include "core/functions/json_read.h"
#include "data/domain/cash/shop_cash_accounts.h"
#include "data/model/account_nature.h"

#include <algorithm>
#include <cmath>

// Builds the stock valuation, tax and cash-flow answers by SQL over one connection and packs each
// into a success or failure envelope, which the report store later unwraps with judgeEnvelope. The
// three report methods share a shape: open a snapshot, read the rows, derive totals in C++, then
// fill a map under fixed string keys. Stock figures come from current quantities, so they take no
// period. Tax figures are taken over from the VAT report's loader, while the cash flow is worked
// out from posted journal entries on the shop's cash accounts. The zero-stock list stands apart:
// it returns bare rows, and printMap adds them to an inventory report already loaded.
QVariantMap LocalFinancialReportsData::getInventoryValuationReport() const {
    const QSqlDatabase db = connection();
    try {
        // Lives until the try block ends, so it spans every query of the report and is gone before
        // the catch block runs. Keep it ahead of the first read.
        ReportSql::Snapshot snapshot(db);
        // One row for each stocked unit, not each product: an item kept both by piece and by box
        // gives two rows with the same id. The left join keeps items without a category. The order
        // matters, as the top-ten list below simply takes the first rows.
        const QVariantList units = ReportSql::list(
            db,
            QStringLiteral("SELECT it.id, it.name_ar AS product_name, it.barcode, c.name_ar AS category_name, u.unit_name_ar, "
                           "u.quantity AS current_quantity, u.unit_price AS unit_cost, u.quantity * u.unit_price AS total_value "
                           "FROM items it JOIN items_units u ON u.items_id = it.id LEFT JOIN categories c ON c.id = it.categories_id "
                           "WHERE u.quantity > 0 ORDER BY total_value DESC"));
        // The left join keeps an add-on whose item row is gone; its product_name is then NULL, but
        // its value still counts.
        const QVariantList addons = ReportSql::list(
            db,
            QStringLiteral("SELECT a.id, it.name_ar AS product_name, a.addons_name_ar AS addon_name, a.quantity AS current_quantity, "
                           "a.addons_price AS unit_cost, a.quantity * a.addons_price AS total_value FROM items_addons a "
                           "LEFT JOIN items it ON it.id = a.items_id WHERE a.quantity > 0 ORDER BY total_value DESC"));
        double unitsValue = 0, addonsValue = 0;
        for (const QVariant& r : units) unitsValue += JsonRead::safeDouble(r.toMap().value(QStringLiteral("total_value")));
        for (const QVariant& r : addons) addonsValue += JsonRead::safeDouble(r.toMap().value(QStringLiteral("total_value")));
        // Inner joins leave out categories with nothing in stock and items without a category. The
        // shares below are taken of the value of all stocked units, so they add up to less than
        // 100 when some stock has no category.
        const QVariantList categories = ReportSql::list(
            db,
            QStringLiteral("SELECT c.name_ar AS category_name, COUNT(u.id) AS items_count, COALESCE(SUM(u.quantity), 0) AS total_quantity, "
                           "COALESCE(SUM(u.quantity * u.unit_price), 0) AS category_value FROM categories c "
                           "JOIN items it ON it.categories_id = c.id JOIN items_units u ON u.items_id = it.id AND u.quantity > 0 "
                           "GROUP BY c.id, c.name_ar ORDER BY category_value DESC"));
        // An aggregate without GROUP BY gives exactly one row, even from an empty table, where
        // COALESCE turns the NULL sums into 0. The branch breakdown is therefore a list of one.
        const QVariantList store = ReportSql::list(
            db,
            QStringLiteral("SELECT COUNT(*) AS items_count, COALESCE(SUM(quantity), 0) AS total_quantity, "
                           "COALESCE(SUM(quantity * unit_price), 0) AS branch_value FROM items_units WHERE quantity > 0"));
        // The branches are tried in order, so each limit belongs to the lower level: 10 is low,
        // 10.5 medium, 50 medium and 50.5 high. Rows with a quantity of 0 are kept here, unlike in
        // the queries above, because the zero-stock count is read from this result.
        const QVariantList levels = ReportSql::list(
            db,
            QStringLiteral("SELECT CASE WHEN quantity = 0 THEN 'نفاد المخزون' WHEN quantity <= 10 THEN 'مخزون منخفض' "
                           "WHEN quantity <= 50 THEN 'مخزون متوسط' ELSE 'مخزون مرتفع' END AS stock_level, "
                           "COUNT(*) AS items_count, COALESCE(SUM(quantity * unit_price), 0) AS level_value "
                           "FROM items_units WHERE quantity IS NOT NULL GROUP BY stock_level ORDER BY level_value DESC"));
        // The units in stock are read above, most valuable first: the ten
        // most valuable and the low ones (above 0, up to 10, the lowest
        // first; the printed list shows 20) come from them.
        QVariantList valuable, lowStock;
        // Counted apart from the list, which is cut to 20 rows further down; with 35 low units the
        // summary says 35 while the list shows 20.
        qint64 lowStockCount = 0;
        for (const QVariant& r : units) {
            const QVariantMap u = r.toMap();
            const double quantity = JsonRead::safeDouble(u.value(QStringLiteral("current_quantity")));
            // Renames current_quantity to quantity and unit_cost to unit_price for the two short
            // lists; the sort below reads the new name.
            const QVariantMap row{{QStringLiteral("product_name"), u.value(QStringLiteral("product_name"))},
                                  {QStringLiteral("category_name"), u.value(QStringLiteral("category_name"))},
                                  {QStringLiteral("quantity"), u.value(QStringLiteral("current_quantity"))},
                                  {QStringLiteral("unit_price"), u.value(QStringLiteral("unit_cost"))},
                                  {QStringLiteral("total_value"), u.value(QStringLiteral("total_value"))}};
            // Right only while the units arrive by falling value; another ORDER BY in the query
            // would put other rows here.
            if (valuable.size() < 10) valuable.append(row);
            // No lower bound is needed, since the query has already left out quantities of 0 and
            // below.
            if (quantity <= 10) {
                ++lowStockCount;
                lowStock.append(row);
            }
        }
        // A stable sort keeps the value order among equal quantities: of two units with 3 left,
        // worth 90 and 40, the one worth 90 stays first.
        std::stable_sort(lowStock.begin(), lowStock.end(), [](const QVariant& a, const QVariant& b) {
            return JsonRead::safeDouble(a.toMap().value(QStringLiteral("quantity"))) < JsonRead::safeDouble(b.toMap().value(QStringLiteral("quantity")));
        });
        // Cut after sorting, or the list would keep the 20 most valuable low units instead of the
        // 20 lowest. The test also stops resize from padding a shorter list with empty entries.
        if (lowStock.size() > 20) lowStock.resize(20);
        qint64 zeroStockCount = 0;
        // The level is found by its label, so this text must stay equal to the first label of the
        // CASE above. With no such row the count stays 0.
        for (const QVariant& r : levels)
            if (r.toMap().value(QStringLiteral("stock_level")).toString() == QStringLiteral("نفاد المخزون"))
                zeroStockCount = r.toMap().value(QStringLiteral("items_count")).toLongLong();
        // Each level's and category's share of the stock value.
        auto withShares = [](const QVariantList& rows, const char* valueKey, double total) {
            QVariantList out;
            out.reserve(rows.size());
            for (const QVariant& r : rows) {
                QVariantMap row = r.toMap();
                const double value = JsonRead::safeDouble(row.value(QString::fromLatin1(valueKey)));
                // Scaling by 10000 before rounding and by 100 after gives a percentage with two
                // decimals: 250 of 1200 is 0.208333, then 2083, then 20.83. A total of 0 gives 0
                // instead of a division by zero.
                row.insert(QStringLiteral("percentage"), total != 0 ? std::round(value / total * 10000.0) / 100.0 : 0.0);
                out.append(row);
            }
            return out;
        };
        // The levels are summed on their own because their query does not join items as the units
        // query does; dividing by their own sum makes the shares add up to 100, apart from
        // rounding.
        double levelsValue = 0;
        for (const QVariant& r : levels) levelsValue += JsonRead::safeDouble(r.toMap().value(QStringLiteral("level_value")));
        QVariantMap summary;
        summary.insert(QStringLiteral("total_inventory_value"), unitsValue);
        summary.insert(QStringLiteral("total_addons_value"), addonsValue);
        summary.insert(QStringLiteral("grand_total_value"), unitsValue + addonsValue);
        // Counts unit rows, so a product stocked in two units counts as two here and in the
        // average below.
        summary.insert(QStringLiteral("total_items_count"), qint64(units.size()));
        summary.insert(QStringLiteral("total_addons_count"), qint64(addons.size()));
        // Rounded to two decimals: 1000 over 3 units gives 333.33. The empty case is answered
        // first to avoid dividing by zero.
        summary.insert(QStringLiteral("average_item_value"),
                       units.isEmpty() ? 0.0 : std::round(unitsValue / double(units.size()) * 100.0) / 100.0);
        summary.insert(QStringLiteral("low_stock_count"), lowStockCount);
        summary.insert(QStringLiteral("zero_stock_count"), zeroStockCount);
        QVariantMap m;
        m.insert(QStringLiteral("summary"), summary);
        m.insert(QStringLiteral("inventory_details"), units);
        m.insert(QStringLiteral("addons_details"), addons);
        m.insert(QStringLiteral("category_breakdown"), withShares(categories, "category_value", unitsValue));
        m.insert(QStringLiteral("branch_breakdown"), store);
        m.insert(QStringLiteral("stock_analysis"), withShares(levels, "level_value", levelsValue));
        m.insert(QStringLiteral("top_valuable_items"), valuable);
        m.insert(QStringLiteral("low_stock_items"), lowStock);
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        // Only database errors become a failure envelope; any other exception passes through to
        // the caller, where runJob turns standard ones into a raised answer.
        return EnvelopedReport::failure(QStringLiteral("خطأ في استرداد تقرير تقييم المخزون: "), e.message());
    }
}

namespace {

// A summary row of one side of the VAT report: its documents counted and summed.
QVariantMap taxSummaryOf(const QList<TaxInvoiceRow>& rows, const QString& type, const QString& description) {
    double before = 0, tax = 0, after = 0, rates = 0;
    // A missing amount adds 0, but its document is still counted and still weighs in the average
    // rate.
    for (const TaxInvoiceRow& r : rows) {
        before += r.totalAmount.value_or(0);
        tax += r.taxAmount.value_or(0);
        after += r.finalAmount.value_or(0);
        rates += r.taxPercent.value;
    }
    // The average rate is a plain mean over documents, not weighted by amount: one at 15 and one
    // at 0 give 7.5 whatever their sizes. No documents give 0.
    return {{QStringLiteral("tax_type"), type},
            {QStringLiteral("tax_description"), description},
            {QStringLiteral("transactions_count"), qint64(rows.size())},
            {QStringLiteral("total_before_tax"), before},
            {QStringLiteral("total_tax_amount"), tax},
            {QStringLiteral("total_after_tax"), after},
            {QStringLiteral("average_tax_rate"), rows.isEmpty() ? 0.0 : rates / double(rows.size())}};
}

}  // namespace

// Takes both dates as required text; runLocalReport fills in today for a missing one. The tax
// amounts are copied from the VAT figures rather than computed again, and only the returns'
// amounts and counts are queried here.
QVariantMap LocalFinancialReportsData::getTaxReport(const QString& fromIn, const QString& toIn) const {
    QSqlDatabase db = connection();
    try {
        ReportSql::Snapshot snapshot(db);
        const Period p = periodOf(parseDate(fromIn), parseDate(toIn));
        // The VAT report's own figures: the tax each document put on 2120,
        // the expenses' with the purchases', so both reports tell one net.
        const TaxReportFigures vat = LocalTaxReportData::load(db, p.from, p.to);
        // One row for each kind of return: every return of the period,
        // counted and summed whatever tax it took back (a return of an
        // untaxed sale has no line on the VAT account), beside the tax the
        // returns gave back. A sales return gives tax back to the customer,
        // a purchase return takes input tax back from the supplier.
        const QVariantList range = p.range();
        // The flag picks the side: true reads sales returns, false purchase returns, both over the
        // same range values.
        const QVariantMap salesReturned = ReportSql::returnsOfRange(db, true, range);
        const QVariantMap purchasesReturned = ReportSql::returnsOfRange(db, false, range);
        const auto total = [](const QVariantMap& r) { return JsonRead::safeDouble(r.value(QStringLiteral("total_amount"))); };
        const auto count = [](const QVariantMap& r) { return r.value(QStringLiteral("total_returns")).toLongLong(); };
        QVariantMap m;
        // Echoes the dates as the caller wrote them, while the queries use the parsed period.
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), fromIn}, {QStringLiteral("to_date"), toIn}});
        m.insert(QStringLiteral("net_tax_calculation"),
                 QVariantMap{{QStringLiteral("total_output_tax"), vat.outputTax},
                             {QStringLiteral("total_input_tax"), vat.inputTax},
                             {QStringLiteral("net_tax_payable"), vat.netTax}});
        m.insert(QStringLiteral("tax_summary"),
                 QVariantList{taxSummaryOf(vat.salesRows, QStringLiteral("sales_tax"), QStringLiteral("ضرائب المبيعات (مستحقة)")),
                              taxSummaryOf(vat.purchaseRows, QStringLiteral("purchases_tax"),
                                           QStringLiteral("ضرائب المشتريات (قابلة للاسترداد)"))});
        m.insert(QStringLiteral("sales_tax_details"), QVariantList());
        m.insert(QStringLiteral("purchases_tax_details"), QVariantList());
        // Each row joins two sources: amount and count from the returns query, tax from the VAT
        // figures. The tax therefore need not equal a fixed rate of the amount.
        m.insert(QStringLiteral("returns_tax"),
                 QVariantList{QVariantMap{{QStringLiteral("return_type"), QStringLiteral("sales_return")},
                                          {QStringLiteral("total_returns"), total(salesReturned)},
                                          {QStringLiteral("total_returns_tax"), vat.salesReturnsTax},
                                          {QStringLiteral("total_returns_count"), count(salesReturned)}},
                              QVariantMap{{QStringLiteral("return_type"), QStringLiteral("purchase_return")},
                                          {QStringLiteral("total_returns"), total(purchasesReturned)},
                                          {QStringLiteral("total_returns_tax"), vat.purchaseReturnsTax},
                                          {QStringLiteral("total_returns_count"), count(purchasesReturned)}}});
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(QStringLiteral("خطأ في استرداد تقرير الضرائب: "), e.message());
    }
}

// Finds the cash held before the period, adds what each kind of entry moved during it, and derives
// the closing balance from the two instead of reading it from the accounts.
QVariantMap LocalFinancialReportsData::getCashFlowReport(const QString& from, const QString& to) const {
    const QSqlDatabase db = connection();
    try {
        ReportSql::Snapshot snapshot(db);
        const Period p = periodOf(from, to);
        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), from}, {QStringLiteral("to_date"), to}});
        // SQL text that selects the cash account ids. It is run once by itself to see whether
        // there are any, then embedded as a subquery in the statements below.
        const QString cashAccounts = ShopCashAccounts::idsSql();
        const QVariantList ids = ReportSql::list(db, cashAccounts);
        double inflows = 0, outflows = 0, returns = 0, opening = 0;
        QVariantList in, out;
        // Without cash accounts the queries are skipped, yet the answer still succeeds, with empty
        // lists and zero totals under the same keys.
        if (!ids.isEmpty()) {
            // Before the period: the accounts' kept totals (the journal's
            // triggers, every posted entry), by month up to the period's month
            // and by day within it; opening entries dated later: their lines,
            // found through the index of opening entries alone.
            QVariantList values;
            // Returns the SQL for the earlier movement and puts the values for its placeholders
            // into the list.
            const QString before = MonthlyTotals::movementBeforeSql(db, p.from, cashAccounts, &values);
            // Must follow the call above: values bind by position, and the embedded subquery
            // stands before the entry_date placeholder that takes this one.
            values.append(p.from);
            // Each account gives its stored opening balance plus its earlier movement, turned by
            // its nature into a change of balance. The left join with COALESCE keeps accounts that
            // have not moved yet. The three-argument arg() fills all markers in one pass, and the
            // percent signs around "opening" are left alone because no digit follows them.
            opening = JsonRead::safeDouble(ReportSql::value(
                db,
                QStringLiteral("SELECT SUM(COALESCE(a.opening_balance, 0) + %3) "
                               "FROM accounts a LEFT JOIN (SELECT account_id AS k, SUM(debit) AS d, SUM(credit) AS c FROM ("
                               "%2 UNION ALL SELECT l.account_id, COALESCE(l.debit, 0), COALESCE(l.credit, 0) "
                               "FROM journal_entries e INDEXED BY ext_idx_journal_entries_opening "
                               "CROSS JOIN journal_entry_lines l INDEXED BY ext_idx_journal_entry_lines_entry_amounts ON l.journal_entry_id = e.id "
                               "WHERE e.is_posted = 1 AND e.entry_date >= ? "
                               "AND COALESCE(e.reference_type, '') LIKE '%opening%' AND l.account_id IN (%1)) "
                               "GROUP BY account_id) m ON m.k = a.id WHERE a.id IN (%1)")
                    .arg(cashAccounts, before,
                         AccountNature::balanceChangeSql(QStringLiteral("a.account_nature"), QStringLiteral("COALESCE(m.d, 0)"),
                                                         QStringLiteral("COALESCE(m.c, 0)"))),
                values));
            // The inner query nets each entry over the cash accounts, the outer one adds the nets
            // by type. A transfer of 500 from box to bank debits and credits 500, nets 0 and is
            // dropped; a sale bringing in 120 adds 120 to d. Nets under 0.005 either way count as
            // zero, so rounding residue makes no flow. Opening entries are left out because the
            // opening balance already holds them. The end date is exclusive.
            const QVariantList groups = ReportSql::list(
                db,
                // The period's entries by their date index; ordering by type would walk them all.
                // A payment voucher's entry is filed by what it paid: an expense's
                // voucher (or one to "other", posted to an expense account) is
                // an expense, not a supplier payment. Each entry counts with
                // what it moved into or out of the cash accounts as a whole:
                // money carried between the shop's own boxes and banks comes
                // in to one as it leaves the other, and is no flow of cash.
                QStringLiteral("SELECT reference_type, "
                               "COALESCE(SUM(CASE WHEN moved >= 0.005 THEN moved END), 0) AS d, "
                               "COALESCE(SUM(CASE WHEN moved <= -0.005 THEN -moved END), 0) AS c FROM ("
                               "SELECT CASE WHEN e.reference_type = 'payment_voucher' AND pv.payment_to IN ('expense', 'other') "
                               "THEN 'expense' ELSE e.reference_type END AS reference_type, "
                               "COALESCE(SUM(l.debit), 0) - COALESCE(SUM(l.credit), 0) AS moved "
                               "FROM journal_entries e INDEXED BY ext_idx_journal_entries_date_posted CROSS JOIN journal_entry_lines l INDEXED BY ext_idx_journal_entry_lines_entry_amounts ON l.journal_entry_id = e.id "
                               "LEFT JOIN payment_vouchers pv ON e.reference_type = 'payment_voucher' AND pv.id = e.reference_id "
                               "WHERE e.is_posted = 1 AND e.entry_date >= ? AND e.entry_date < ? "
                               "AND COALESCE(e.reference_type, '') NOT LIKE '%opening%' AND l.account_id IN (%1) "
                               "GROUP BY e.id) GROUP BY 1")
                    .arg(cashAccounts),
                {p.from, p.toNext});
            // One type can give a row on both sides: receipts of 300 and refunds of 50 under the
            // same type appear as an inflow of 300 and an outflow of 50, not as a net 250.
            for (const QVariant& g : groups) {
                const QVariantMap row = g.toMap();
                const QVariant rawType = row.value(QStringLiteral("reference_type"));
                // An entry without a reference type is reported as manual; the name is set before
                // the label is looked up, so both agree.
                const QString type = rawType.isNull() ? QStringLiteral("manual") : rawType.toString();
                const double d = JsonRead::safeDouble(row.value(QStringLiteral("d")));
                const double c = JsonRead::safeDouble(row.value(QStringLiteral("c")));
                const QString label = _cashFlowLabel(type);
                if (d > 0) {
                    in.append(QVariantMap{{QStringLiteral("flow_type"), type}, {QStringLiteral("description"), label},
                                          {QStringLiteral("amount"), d}});
                    inflows += d;
                }
                if (c > 0) {
                    out.append(QVariantMap{{QStringLiteral("flow_type"), type}, {QStringLiteral("description"), label},
                                           {QStringLiteral("amount"), c}});
                    outflows += c;
                    // Reversals are already in the outflows, so cash_returns is a part of
                    // total_outflows and must not be subtracted again.
                    if (type == QStringLiteral("reversal")) returns += c;
                }
            }
        }
        m.insert(QStringLiteral("cash_inflows"), in);
        m.insert(QStringLiteral("cash_outflows"), out);
        m.insert(QStringLiteral("total_inflows"), inflows);
        m.insert(QStringLiteral("total_outflows"), outflows);
        m.insert(QStringLiteral("net_cash_flow"), inflows - outflows);
        m.insert(QStringLiteral("opening_balance"), opening);
        // Opening 1000 with 300 in and 120 out closes at 1180. Transfers between the shop's own
        // accounts do not disturb this, as they net to nothing in the sum of the accounts.
        m.insert(QStringLiteral("closing_balance"), opening + inflows - outflows);
        m.insert(QStringLiteral("cash_returns"), returns);
        return EnvelopedReport::success(m);
    } catch (const SqlRunner::Error& e) {
        return EnvelopedReport::failure(QStringLiteral("خطأ في استرداد تقرير التدفق النقدي: "), e.message());
    }
}

// Has no try block, so a database error goes to the caller instead of becoming an envelope. It
// reads when called, which for printing is after the report was loaded, and gives at most 20 units
// in name order. A NULL quantity does not match.
QVariantList LocalFinancialReportsData::zeroStockItems() const {
    // Out of stock: the level analysis's own rule (a quantity of 0).
    return ReportSql::list(
        connection(),
        QStringLiteral("SELECT it.name_ar AS product_name, c.name_ar AS category_name, u.unit_price "
                       "FROM items_units u JOIN items it ON it.id = u.items_id LEFT JOIN categories c ON c.id = it.categories_id "
                       "WHERE u.quantity = 0 ORDER BY it.name_ar LIMIT 20"));
}
