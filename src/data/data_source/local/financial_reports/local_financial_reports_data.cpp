/*
 * Builds the profit and loss, sales and purchases reports as maps for a period of whole days, the
 * current month by default. The dates become a Period, which also carries the equally long period
 * just before it, and the SQL runs inside plainReport, which opens one snapshot and turns
 * exceptions of the body into an "error" entry. Profit and loss draws its money figures mainly
 * from the accounts' daily totals and its counts from the documents; purchases come from one
 * statement made of several parts, and sales are handed to salesFigures. newestInvoices stands
 * apart: it returns plain rows and lets errors through.
 */
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"

#include "core/functions/app_clock.h"

#include "core/functions/money.h"
#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"
#include "core/services/sqlite/seed_code.h"

#include <QHash>

#include <algorithm>


namespace {

// Day texts in this form sort in date order, which is what lets the SQL compare them as text.
const QString kDay = QStringLiteral("yyyy-MM-dd");

// Turns an inclusive last day into an exclusive bound: 2024-01-31 gives 2024-02-01, so a stored
// text with a time on the 31st still compares below it.
QString dayAfter(const QString& day) {
    const QDate d = QDate::fromString(day, kDay);
    // An unreadable end keeps its own text: the range then holds what the
    // stored text compares below it, as the plain comparison would.
    return d.isValid() ? d.addDays(1).toString(kDay) : day + QStringLiteral("~");
}

// A yes/no column for the query that names the accounts table "a"; accounts are recognised by
// their names, so renaming one can move its amounts between figures. SQLite's LIKE ignores case
// for ASCII letters only. A NULL name can make the whole test NULL, which the reader's toInt takes
// as 0.
const char* kSalaryAccount =
    "(a.name_ar LIKE '%راتب%' OR a.name_ar LIKE '%رواتب%' OR a.name_en LIKE '%salary%' "
    "OR a.name_en LIKE '%salaries%' OR a.name_en LIKE '%payroll%')";

// Works like the salary test and is independent of it: one account may match both, and its amount
// is then counted in both sums.
const char* kPurchaseAccount =
    "(a.name_ar LIKE '%مشتريات%' OR a.name_ar LIKE '%تكلفة%' OR a.name_ar LIKE '%بضاعة%' "
    "OR a.name_en LIKE '%purchase%' OR a.name_en LIKE '%cost of%' OR a.name_en LIKE '%cogs%')";

}  // namespace

// The connection is optional; an invalid one means the shared SqliteService connection.
LocalFinancialReportsData::LocalFinancialReportsData(QSqlDatabase db) : m_db(std::move(db)) {}

QSqlDatabase LocalFinancialReportsData::connection() const {
    // Chosen anew on each call, so a shared connection that is opened after this object was built
    // is still picked up.
    QSqlDatabase db = m_db.isValid() ? m_db : SqliteService::db();
    if (!db.isValid() || !db.isOpen()) {
        const QString why = SqliteService::lastError();
        // The service's last error explains the failure better than the fixed text, which is used
        // only when there is none.
        throw SqlRunner::Error(why.isEmpty() ? QStringLiteral("the database is not open") : why);
    }
    return db;
}

QDate LocalFinancialReportsData::today() const {
    // A clock that has been set takes the place of AppClock, and with it moves the default month
    // of every report.
    return (m_clock ? m_clock() : AppClock::now()).date();
}

QString LocalFinancialReportsData::monthStart() const {
    const QDate t = today();
    return QDate(t.year(), t.month(), 1).toString(kDay);
}

QString LocalFinancialReportsData::monthEnd() const {
    const QDate t = today();
    // The day before the first of the next month, so month length and leap years need no table:
    // 2024-02-10 goes to 2024-02-01, then 2024-03-01, then 2024-02-29.
    return QDate(t.year(), t.month(), 1).addMonths(1).addDays(-1).toString(kDay);
}

// Tries day/month/year first, then the stored form, and answers in the stored form: "5/3/2024"
// becomes 2024-03-05. Empty or unreadable text quietly becomes today.
QString LocalFinancialReportsData::parseDate(const QString& text, const QDate& today) {
    const QString t = text.trimmed();
    // Qt's "d/M/yyyy" also reads two-digit days and months, as the pattern should.
    QDate d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (d.isValid()) return d.toString(kDay);
    d = QDate::fromString(t, kDay);
    if (d.isValid()) return d.toString(kDay);
    return today.toString(kDay);
}

double LocalFinancialReportsData::growthRate(double current, double previous) {
    // Growth in percent: 150 after 100 is 50. With nothing, or a negative sum, to compare against
    // the rate is 0 and no division takes place.
    return previous > 0 ? (current - previous) / previous * 100.0 : 0.0;
}

// Derives all bounds of a report from its two inclusive days. From 2024-03-01 to 2024-03-10 gives
// 10 days, an exclusive end of 2024-03-11, and a previous period from 2024-02-20 to 2024-02-29.
LocalFinancialReportsData::Period LocalFinancialReportsData::periodOf(const QString& from, const QString& to) {
    Period p;
    p.from = from;
    p.to = to;
    p.toNext = dayAfter(to);
    const QDate f = QDate::fromString(from, kDay);
    const QDate t = QDate::fromString(to, kDay);
    // The message names the start if that is unreadable, otherwise the end. Inside plainReport
    // this exception becomes the report's "error" entry.
    if (!f.isValid() || !t.isValid())
        throw SqlRunner::Error(QStringLiteral("FormatException: Invalid date format: ") + (f.isValid() ? to : from));
    // Whole calendar days: a daylight-saving change inside the period moves
    // neither end.
    p.days = f.daysTo(t) + 1;
    // Both ends move back by the same number of days, so the previous period has the same length
    // and ends on the day before this one starts.
    p.previousFrom = f.addDays(-p.days).toString(kDay);
    p.previousTo = t.addDays(-p.days).toString(kDay);
    p.previousToNext = dayAfter(p.previousTo);
    return p;
}

// The values for the placeholders of DocumentTime::inDaysSql. A plain comparison with an exclusive
// end takes from and toNext instead; the two kinds are not interchangeable.
QVariantList LocalFinancialReportsData::Period::range() const { return DocumentTime::daysValues(from, to); }

QVariantList LocalFinancialReportsData::Period::previousRange() const {
    return DocumentTime::daysValues(previousFrom, previousTo);
}

QVariantMap LocalFinancialReportsData::plainReport(
    const QString& errorPrefix, const std::function<QVariantMap(const QSqlDatabase&)>& body) const {
    // Taken before the try block, so a database that is not open is thrown to the caller and not
    // answered as an "error" entry.
    const QSqlDatabase db = connection();
    try {
        // Held for the whole body, so the separate queries of one report describe the same state
        // of the data and their figures agree.
        ReportSql::Snapshot snapshot(db);
        return body(db);
    } catch (const SqlRunner::Error& e) {
        // On failure the map holds this one entry and none of the report's figures; callers have
        // to look for it before reading totals.
        return {{QStringLiteral("error"), errorPrefix + e.message()}};
    } catch (const std::exception& e) {
        return {{QStringLiteral("error"), errorPrefix + QString::fromUtf8(e.what())}};
    }
}

void LocalFinancialReportsData::insertPeriod(QVariantMap& m, const Period& p) {
    // Both dates are inclusive, and period_days counts both: a single day is 1.
    m.insert(QStringLiteral("from_date"), p.from);
    m.insert(QStringLiteral("to_date"), p.to);
    m.insert(QStringLiteral("period_days"), p.days);
}

void LocalFinancialReportsData::insertComparedPeriod(QVariantMap& m, const Period& p, double current, double previous) {
    m.insert(QStringLiteral("current_period_total"), current);
    m.insert(QStringLiteral("previous_period_total"), previous);
    insertPeriod(m, p);
}

QString LocalFinancialReportsData::_cashFlowLabel(const QString& referenceType) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("sales_invoice"), QStringLiteral("النقد من المبيعات")},
        {QStringLiteral("receipt_voucher"), QStringLiteral("مدفوعات العملاء")},
        {QStringLiteral("purchase_invoice"), QStringLiteral("النقد للمشتريات")},
        {QStringLiteral("payment_voucher"), QStringLiteral("مدفوعات الموردين")},
        // A payment voucher for an expense (the expense's own or one paid to
        // "other") is no supplier payment; the report's query tells it apart.
        {QStringLiteral("expense"), QStringLiteral("المصروفات")},
        {QStringLiteral("sales_return"), QStringLiteral("مرتجعات المبيعات")},
        {QStringLiteral("purchase_return"), QStringLiteral("مرتجعات المشتريات")},
        {QStringLiteral("salary"), QStringLiteral("الرواتب")},
        {QStringLiteral("reversal"), QStringLiteral("مرتجعات")},
        {QStringLiteral("opening_balance"), QStringLiteral("رصيد افتتاحي")},
        {QStringLiteral("asset_purchase"), QStringLiteral("شراء أصل")},
        {QStringLiteral("transfer"), QStringLiteral("تحويل")},
        {QStringLiteral("manual"), QStringLiteral("أخرى")},
    };
    // A type without a label is shown as its own stored text, so a new type still appears in the
    // report.
    return labels.value(referenceType, referenceType);
}

QVariantMap LocalFinancialReportsData::getProfitLossReport(const OptText& fromIn, const OptText& toIn) const {
    // The empty prefix means that an error shows its bare message, unlike the sales and purchases
    // reports.
    return plainReport(QString(), [&](const QSqlDatabase& db) {
        const QString from = fromIn.value_or(monthStart());
        const QString to = toIn.value_or(monthEnd());
        // Done inside the body so that an unreadable date is answered as an error entry.
        const Period p = periodOf(from, to);
        // Two forms of the same period: range bounds the entry_date of the daily totals, days
        // fills the created_at tests. The daily sales query needs both and binds days first,
        // because its WITH clause stands before the main WHERE.
        const QVariantList range{p.from, p.toNext};
        const QVariantList days = p.range();
        const QString inDays = DocumentTime::inDaysSql(QStringLiteral("created_at"));

        // Per account over the period; revenue, expenses, salaries, purchases
        // and the expense categories all come from it. The accounts' daily
        // totals hold the qualifying lines summed by day (posted, a closing
        // apart), so the period's days are read, not its lines.
        const QVariantList byAccount = ReportSql::list(
            db,
            QStringLiteral("SELECT a.name_ar AS name_ar, a.account_type AS account_type, %2 AS salary, %3 AS purchase, "
                           "SUM(t.debit - t.credit) AS amount, SUM(t.line_count) AS count "
                           "FROM accounts a CROSS JOIN %1 t ON t.account_id = a.id "
                           "WHERE a.account_type IN ('revenue', 'expense') AND t.entry_date >= ? AND t.entry_date < ? "
                           "AND t.is_closing = 0 GROUP BY a.id, a.name_ar")
                .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable), QString::fromUtf8(kSalaryAccount),
                     QString::fromUtf8(kPurchaseAccount)),
            range);
        // Running sums for revenue, expenses, salaries and purchases, filled from one row per
        // account. Salaries and purchases are parts of the expenses, not additions to them.
        double r = 0, e = 0, s = 0, pu = 0;
        QList<QVariantMap> categoryRows;
        for (const QVariant& v : byAccount) {
            const QVariantMap row = v.toMap();
            const double amount = JsonRead::safeDouble(row.value(QStringLiteral("amount")));
            if (row.value(QStringLiteral("account_type")).toString() == QLatin1String("revenue")) {
                // The amount is debit minus credit, which is negative for an account that earned:
                // debits of 50 and credits of 1000 give -950, and subtracting it adds 950 to the
                // revenue.
                r -= amount;
                continue;
            }
            e += amount;
            if (row.value(QStringLiteral("salary")).toInt()) s += amount;
            if (row.value(QStringLiteral("purchase")).toInt()) pu += amount;
            // An account whose expense nets to zero or less stays in the total but not in the
            // category list. With accounts at 300 and -50 the list shows 300 while the total is
            // 250, so the list need not add up to it.
            if (amount > 0)
                categoryRows.append({{QStringLiteral("expense_category"), row.value(QStringLiteral("name_ar"))},
                                     {QStringLiteral("amount"), row.value(QStringLiteral("amount"))},
                                     {QStringLiteral("count"), row.value(QStringLiteral("count"))}});
        }
        // Largest first; being stable, the sort leaves accounts with equal amounts in the order
        // the query gave them.
        std::stable_sort(categoryRows.begin(), categoryRows.end(), [](const QVariantMap& x, const QVariantMap& y) {
            return JsonRead::safeDouble(x.value(QStringLiteral("amount"))) > JsonRead::safeDouble(y.value(QStringLiteral("amount")));
        });
        QVariantList byCategory;
        for (const QVariantMap& row : categoryRows) byCategory.append(row);
        // The revenue by day from the same daily totals: a few rows per
        // revenue account and day, not every line of the period.
        const QVariantList daily = ReportSql::list(
            db,
            // The day's invoices, not its revenue entries: a return, a
            // closing or a receipt on a revenue account is no sale. The
            // period's invoices are counted by their day in one pass.
            QStringLiteral("WITH sold AS MATERIALIZED (SELECT %2 AS day, COUNT(*) AS n FROM sales_invoices WHERE %3 GROUP BY 1) "
                           "SELECT DATE(t.entry_date) AS sale_date, SUM(t.credit - t.debit) AS daily_sales, "
                           "COALESCE((SELECT n FROM sold WHERE sold.day = DATE(t.entry_date)), 0) AS daily_count "
                           "FROM accounts a CROSS JOIN %1 t ON t.account_id = a.id "
                           "WHERE a.account_type = 'revenue' AND t.entry_date >= ? AND t.entry_date < ? "
                           "AND t.is_closing = 0 GROUP BY DATE(t.entry_date) ORDER BY sale_date ASC")
                .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable), DocumentTime::daySql(QStringLiteral("created_at")),
                     inDays),
            days + range);
        // Only the number of returns comes from the return documents; their value is read from the
        // ledger below.
        const QVariantMap returns = ReportSql::one(
            db,
            QStringLiteral("SELECT COUNT(*) AS n FROM returns_sales_invoices WHERE %1").arg(inDays), days);
        // What the returns took off the revenue: the movement of the sales
        // returns account (the net, without the tax) in the same daily
        // totals the revenue is read from; a reversed return took nothing.
        const QVariant returnedRevenue = ReportSql::value(
            db,
            QStringLiteral("SELECT COALESCE(SUM(t.debit - t.credit), 0) FROM accounts a CROSS JOIN %1 t ON t.account_id = a.id "
                           "WHERE a.code = '%2' AND a.account_type = 'revenue' AND t.entry_date >= ? AND t.entry_date < ? "
                           "AND t.is_closing = 0")
                .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable), SeedCode::salesReturns()),
            range);
        // Count and tax come from the invoices themselves, not from the accounts. Tax given back
        // through returns is not taken off in this sum.
        const QVariantMap sales = ReportSql::one(
            db,
            QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(tax_amount), 0) AS tax FROM sales_invoices WHERE %1").arg(inDays),
            days);
        const QVariant purchasesCount = ReportSql::value(
            db, QStringLiteral("SELECT COUNT(*) FROM purchases_invoices WHERE %1").arg(inDays), days);
        // Here expense_date is compared directly with BETWEEN, which includes both ends, so it
        // takes the last day itself and not the exclusive bound.
        const QVariant expensesCount = ReportSql::value(
            db, QStringLiteral("SELECT COUNT(*) FROM expenses WHERE expense_date BETWEEN ? AND ?"), {p.from, p.to});
        // Counts salaries by the day they were paid, and only those marked paid; the money for
        // salaries comes from the accounts above.
        const QVariant salaryPayments = ReportSql::value(
            db,
            QStringLiteral("SELECT COUNT(*) FROM employee_salaries WHERE payment_status = 'paid' AND %1")
                .arg(DocumentTime::inDaysSql(QStringLiteral("payment_date"))),
            DocumentTime::daysValues(p.from, p.to));
        // One row for each pair of the two payment columns, so one method can appear several times
        // with different second values.
        const QVariantList methods = ReportSql::list(
            db,
            QStringLiteral("SELECT selected_payment_method, selected_network_or_cash_payment, "
                           "COALESCE(SUM(final_amount), 0) AS amount, COUNT(*) AS count FROM sales_invoices "
                           "WHERE %1 GROUP BY selected_payment_method, selected_network_or_cash_payment")
                .arg(inDays),
            days);

        // An account that matches both name tests is subtracted twice, which could push the rest
        // below zero: expenses of 100 with 80 in both sums would give -60, and 0 is reported.
        const double general = std::max(0.0, e - s - pu);
        // Profit as a percentage of revenue: 1000 earned and 750 spent give 25. Without positive
        // revenue the margin is 0.
        const double margin = r > 0 ? (r - e) / r * 100.0 : 0.0;
        QVariantMap m;
        m.insert(QStringLiteral("total_sales"), r);
        m.insert(QStringLiteral("total_expenses"), e);
        m.insert(QStringLiteral("total_salaries"), s);
        m.insert(QStringLiteral("total_purchases"), pu);
        m.insert(QStringLiteral("general_expenses"), general);
        // For information only. The returns account is itself a revenue account, so r is already
        // lower by this amount: sales of 1000 and returns of 100 give total_sales 900 and
        // total_returns 100. Subtracting it again would count the returns twice.
        m.insert(QStringLiteral("total_returns"), JsonRead::safeDouble(returnedRevenue));
        m.insert(QStringLiteral("tax_collected"), JsonRead::safeDouble(sales.value(QStringLiteral("tax"))));
        m.insert(QStringLiteral("sales_count"), sales.value(QStringLiteral("n")).toLongLong());
        m.insert(QStringLiteral("purchases_count"), purchasesCount.toLongLong());
        m.insert(QStringLiteral("expenses_count"), expensesCount.toLongLong());
        m.insert(QStringLiteral("salary_payments_count"), salaryPayments.toLongLong());
        m.insert(QStringLiteral("returns_count"), returns.value(QStringLiteral("n")).toLongLong());
        // The same figure as total_sales, as total_costs is the same as total_expenses; both names
        // are filled, so a change to one has to reach the other.
        m.insert(QStringLiteral("net_revenue"), r);
        m.insert(QStringLiteral("total_costs"), e);
        m.insert(QStringLiteral("net_profit"), r - e);
        m.insert(QStringLiteral("profit_margin"), margin);
        m.insert(QStringLiteral("payment_methods"), methods);
        m.insert(QStringLiteral("expenses_by_category"), byCategory);
        // A day is listed only if a revenue account has a daily total for it; days without one are
        // absent, not zero.
        m.insert(QStringLiteral("daily_sales"), daily);
        insertPeriod(m, p);
        return m;
    });
}

QVariantMap LocalFinancialReportsData::getSalesReport(const OptText& from, const OptText& to) const {
    return salesOrPurchases(false, from, to);
}

QVariantMap LocalFinancialReportsData::getPurchasesReport(const OptText& from, const OptText& to) const {
    return salesOrPurchases(true, from, to);
}

QVariantMap LocalFinancialReportsData::salesOrPurchases(bool purchases, const OptText& fromIn, const OptText& toIn) const {
    const QString prefix = purchases ? QStringLiteral("Error generating purchases report: ")
                                     : QStringLiteral("Error generating sales report: ");
    return plainReport(prefix, [&](const QSqlDatabase& db) {
        const Period p = periodOf(fromIn.value_or(monthStart()), toIn.value_or(monthEnd()));
        // Sales leave here with their own figures and the period added; everything further down
        // concerns purchases alone.
        if (!purchases) {
            QVariantMap m = salesFigures(db, p, m_english);
            insertPeriod(m, p);
            return m;
        }
        const QString table = QStringLiteral("purchases_invoices");
        const QString details = QStringLiteral("purchases_invoice_details");
        // Used twice, for the current invoices and for the previous total, so its values have to
        // be bound twice as well.
        const QString where = QStringLiteral(" WHERE %1 ").arg(DocumentTime::inDaysSql(QStringLiteral("created_at")));

        const QString partyKey = QStringLiteral("supplier_id");
        const QString methodColumns = QStringLiteral("selected_payment_method");
        // `inv` is the period's invoices and `days` their days summed once
        // (the daily list and, from it, the monthly one); every list of the
        // report is a part of one statement over them; the invoices, read
        // from the table, are copied once. (Sales are summed in one pass of
        // their own: salesFigures.)
        const QString with = QStringLiteral(
            "WITH inv AS MATERIALIZED (SELECT id, created_at, final_amount, total_amount, tax_amount, discount_amount, "
            "%1, %2 FROM %3 %4), "
            "days AS MATERIALIZED (SELECT %5 AS day, COALESCE(SUM(final_amount), 0) AS total, COUNT(*) AS n, "
            "AVG(final_amount) AS average FROM inv GROUP BY 1) ")
            .arg(methodColumns, partyKey, table, where, DocumentTime::daySql(QStringLiteral("created_at")));
        // The queries that go into the one statement. Each call of part returns the place of its
        // list in the result. The second text names the select's columns in their order, so a
        // column added to one must be added to the other.
        QList<ReportSql::Part> parts;
        auto part = [&parts](const QString& select, const QString& names) {
            return ReportSql::addPart(parts, select, names);
        };
        // An aggregate without GROUP BY gives one row even for a period with no invoices: the sums
        // are then 0, the count 0 and the average NULL.
        const qsizetype totalsPart = part(
            QStringLiteral("SELECT COALESCE(SUM(final_amount), 0) AS total_amount, COALESCE(SUM(total_amount), 0) AS subtotal, "
                           "COALESCE(SUM(tax_amount), 0) AS total_tax, COALESCE(SUM(discount_amount), 0) AS total_discount, "
                           "COUNT(*) AS invoice_count, AVG(final_amount) AS average_invoice_value FROM inv"),
            QStringLiteral("total_amount subtotal total_tax total_discount invoice_count average_invoice_value"));
        // A share of no invoices is null.
        const qsizetype methodsPart = part(
            QStringLiteral("SELECT %1, COALESCE(SUM(final_amount), 0) AS amount, COUNT(*) AS count, "
                           "ROUND(COUNT(*) * 100.0 / NULLIF((SELECT COUNT(*) FROM inv), 0), 2) AS percentage "
                           "FROM inv GROUP BY %1")
                .arg(methodColumns),
            QString(methodColumns).remove(QLatin1Char(',')) + QStringLiteral(" amount count percentage"));
        // Summed per stored party key first; the names joined to the ten.
        const QString nameKey = QStringLiteral("supplier_name");
        // The LEFT JOIN keeps a supplier id that has no supplier row, with a NULL name. Invoices
        // without a supplier are missing from this list but are part of the totals.
        const qsizetype partiesPart = part(
            QStringLiteral("SELECT g.%1, p.name AS %2, g.total_spent, g.invoice_count, g.average_invoice FROM ("
                           "SELECT %1, COALESCE(SUM(final_amount), 0) AS total_spent, COUNT(*) AS invoice_count, "
                           "AVG(final_amount) AS average_invoice FROM inv WHERE %1 IS NOT NULL GROUP BY %1) g "
                           "LEFT JOIN %3 p ON p.id = g.%1 ORDER BY g.total_spent DESC LIMIT 10")
                .arg(partyKey, nameKey, QStringLiteral("supplier")),
            partyKey + QLatin1Char(' ') + nameKey + QStringLiteral(" total_spent invoice_count average_invoice"));
        // An invoice with several lines of a product counts once; the
        // average price is over every line.
        const qsizetype productsPart = part(
            QStringLiteral("SELECT MAX(%2) AS product_name, SUM(x.quantity) AS total_quantity, COALESCE(SUM(x.total_price), 0) AS total_revenue, "
                           "SUM(x.unit_price) * 1.0 / COUNT(x.unit_price) AS average_price, "
                           "COUNT(DISTINCT x.invoice_id) AS invoice_count FROM inv i CROSS JOIN %1 x ON x.invoice_id = i.id "
                           "LEFT JOIN items it ON it.id = CAST(x.product_id AS INTEGER) "
                           "GROUP BY %3 ORDER BY total_revenue DESC LIMIT 10")
                .arg(details, ReportSql::itemName(QStringLiteral("it"), QStringLiteral("x.product_name"), m_english),
                     ReportSql::itemKey(QStringLiteral("it"), QStringLiteral("x.product_name"))),
            QStringLiteral("product_name total_quantity total_revenue average_price invoice_count"));
        const QString dayKey = QStringLiteral("purchase_date");
        // SQLite's %w numbers the days from 0 for Sunday. The day names are English whatever
        // language the item names are in.
        const qsizetype dailyPart = part(
            QStringLiteral("SELECT day AS %1, strftime('%w', day) AS day_number, "
                           "CASE strftime('%w', day) WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' "
                           "WHEN '2' THEN 'Tuesday' WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' "
                           "WHEN '5' THEN 'Friday' WHEN '6' THEN 'Saturday' END AS day_name, "
                           "total AS daily_total, n AS daily_count, average AS daily_average FROM days ORDER BY day ASC")
                .arg(dayKey),
            dayKey + QStringLiteral(" day_number day_name daily_total daily_count daily_average"));
        // Adding up days is exact for totals and counts: days of 100 from 2 invoices and 50 from 1
        // make a month of 150 from 3. Averages could not be combined this way. A month that the
        // period only partly covers shows just the covered days.
        const qsizetype monthlyPart = part(
            QStringLiteral("SELECT strftime('%Y', day) AS year, strftime('%m', day) AS month, "
                           "COALESCE(SUM(total), 0) AS monthly_total, SUM(n) AS monthly_count FROM days "
                           "GROUP BY year, month ORDER BY year, month"),
            QStringLiteral("year month monthly_total monthly_count"));
        // The same hour of all days falls into one row, so over a month the row for one hour sums
        // up to 31 days. Hours without invoices have no row.
        const qsizetype hourlyPart = part(
            QStringLiteral("SELECT %1 AS hour, COALESCE(SUM(final_amount), 0) AS hourly_total, "
                           "COUNT(*) AS hourly_count FROM inv GROUP BY hour ORDER BY hour")
                .arg(DocumentTime::hourSql(QStringLiteral("created_at"))),
            QStringLiteral("hour hourly_total hourly_count"));
        // Reads the table again because inv holds the current period only.
        const qsizetype previousPart = part(
            QStringLiteral("SELECT COALESCE(SUM(final_amount), 0) AS previous FROM %1 %2").arg(table, where),
            QStringLiteral("previous"));
        // Values are bound in the order of their placeholders: the WITH clause takes the current
        // period, then the previous total takes its own. It is the only part with placeholders;
        // another bound part needs its values at the matching place.
        const QList<QVariantList> lists =
            ReportSql::parts(db, with, parts, p.range() + p.previousRange());
        // Asking for the first row with value(0) gives an empty QVariant if there is none, so the
        // figures fall back to zero and nothing is read out of range.
        const QVariantMap totals = lists.at(totalsPart).value(0).toMap();
        const qint64 count = totals.value(QStringLiteral("invoice_count")).toLongLong();
        const QVariantList& methods = lists.at(methodsPart);
        const QVariantList& topParties = lists.at(partiesPart);
        const QVariantList& topProducts = lists.at(productsPart);
        const QVariantList& daily = lists.at(dailyPart);
        const QVariantList& monthly = lists.at(monthlyPart);
        const QVariantList& hourly = lists.at(hourlyPart);
        const double previous = JsonRead::safeDouble(lists.at(previousPart).value(0).toMap().value(QStringLiteral("previous")));

        const double total = JsonRead::safeDouble(totals.value(QStringLiteral("total_amount")));
        QVariantMap m;
        m.insert(QStringLiteral("total_amount"), total);
        m.insert(QStringLiteral("subtotal"), JsonRead::safeDouble(totals.value(QStringLiteral("subtotal"))));
        m.insert(QStringLiteral("total_tax"), JsonRead::safeDouble(totals.value(QStringLiteral("total_tax"))));
        m.insert(QStringLiteral("total_discount"), JsonRead::safeDouble(totals.value(QStringLiteral("total_discount"))));
        m.insert(QStringLiteral("invoice_count"), count);
        // Only the average and the growth rate are rounded here; the sums go out as the query gave
        // them.
        m.insert(QStringLiteral("average_invoice_value"), Money::round(JsonRead::safeDouble(totals.value(QStringLiteral("average_invoice_value")))));
        m.insert(QStringLiteral("growth_rate"), Money::round(growthRate(total, previous)));
        m.insert(QStringLiteral("payment_methods"), methods);
        // Despite the singular key this is a list of up to ten suppliers, highest spending first.
        m.insert(QStringLiteral("top_supplier"), topParties);
        m.insert(QStringLiteral("top_products"), topProducts);
        m.insert(QStringLiteral("daily_purchases"), daily);
        m.insert(QStringLiteral("monthly_purchases"), monthly);
        m.insert(QStringLiteral("hourly_purchases"), hourly);
        // Adds both period totals, the very figures the growth rate was worked out from, and the
        // dates.
        insertComparedPeriod(m, p, total, previous);
        return m;
    });
}

// Returns up to 20 invoices, not a report map. It does not go through plainReport, so a closed
// database or an unreadable date reaches the caller as an exception, and both dates have to be
// given. The rows differ by kind: purchases carry supplier_name and sales customer_name, either of
// them NULL when the invoice has no matching party.
QVariantList LocalFinancialReportsData::newestInvoices(bool purchases, const QString& from, const QString& to) const {
    const QSqlDatabase db = connection();
    const Period p = periodOf(from, to);
    const QVariantList range = p.range();
    const QString inDays = DocumentTime::inDaysSql(QStringLiteral("i.created_at"));
    // Walked down the date index: the newest first, no sort.
    return purchases ? ReportSql::list(db,
                                       QStringLiteral("SELECT i.id, i.created_at, i.final_amount, s.name AS supplier_name, "
                                                      "i.selected_payment_method FROM purchases_invoices i "
                                                      "LEFT JOIN supplier s ON s.id = i.supplier_id "
                                                      "WHERE %1 ORDER BY i.created_at DESC LIMIT 20")
                                           .arg(inDays),
                                       range)
                     : ReportSql::list(db,
                                       QStringLiteral("SELECT i.id, i.created_at, i.final_amount, c.name AS customer_name, "
                                                      "i.selected_payment_method FROM sales_invoices i "
                                                      "LEFT JOIN customers c ON c.id = i.customer_id "
                                                      "WHERE %1 ORDER BY i.created_at DESC LIMIT 20")
                                           .arg(inDays),
                                       range);
}
