// Expenses and salaries reports of LocalFinancialReportsData.

#include "core/services/sqlite/schema_additions.h"
#include "data/data_source/local/financial_reports/enveloped_report.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

// Both bounds are optional and fall back on their own to the current month's edges, so a caller
// may give just a start day. The lists come straight from SQL, while the scalar figures are read
// out of one-row maps and completed here. A period without expenses gives empty lists and zeros:
// the SUMs are coalesced, and a null AVG becomes 0 on its way through safeDouble.
QVariantMap LocalFinancialReportsData::getExpensesReport(const OptText& fromIn, const OptText& toIn) const {
    return plainReport(QString(), [&](const QSqlDatabase& db) {
        const Period p = periodOf(fromIn.value_or(monthStart()), toIn.value_or(monthEnd()));
        // These two days answer the two placeholders inside `where`. A statement that uses `where`
        // twice needs the pair twice, in the order the placeholders appear in its text.
        const QVariantList range{p.from, p.to};
        // The cast makes amounts kept as text sort as numbers too. Without it the largest-expenses
        // list would put the text "9" above "100".
        const QString amount = QStringLiteral("CAST(expense_amount AS REAL)");
        const QString where = QStringLiteral(" FROM expenses WHERE expense_date BETWEEN ? AND ? ");
        // The period's rows of a statement over the amount (%1) and the period's expenses (%2).
        auto periodRows = [&](const QString& sql) { return ReportSql::list(db, sql.arg(amount, where), range); };

        const QVariantMap totals = ReportSql::one(
            db,
            QStringLiteral("SELECT COALESCE(SUM(%1), 0) AS total, COUNT(*) AS n, AVG(%1) AS average %2").arg(amount, where),
            range);
        // The share is the category's sum over the whole period's sum, so 250 out of 1000 gives
        // 25.0. NULLIF turns a zero period total into null, which makes the share null rather than
        // dividing by zero. The inner SELECT repeats the period filter, hence the four bound
        // values.
        const QVariantList categories = ReportSql::list(
            db,
            QStringLiteral("SELECT expense_category, COALESCE(SUM(%1), 0) AS category_total, COUNT(*) AS category_count, "
                           "AVG(%1) AS category_average, "
                           "ROUND(SUM(%1) * 100.0 / NULLIF((SELECT SUM(%1) %2), 0), 2) AS percentage "
                           "%2 GROUP BY expense_category ORDER BY category_total DESC")
                .arg(amount, where),
            {p.from, p.to, p.from, p.to});
        // Despite its key, day_name carries SQLite's weekday number as text, "0" for Sunday to "6"
        // for Saturday. Days without an expense get no row, so a reader that needs an unbroken
        // calendar has to fill the gaps.
        const QVariantList daily = periodRows(
            QStringLiteral("SELECT expense_date, strftime('%w', expense_date) AS day_name, "
                           "COALESCE(SUM(%1), 0) AS daily_total, COUNT(*) AS daily_count "
                           "%2 GROUP BY expense_date ORDER BY expense_date ASC"));
        // The zero-padded month text sorts in calendar order ("09" before "10"). month_name
        // repeats the month number, so turning it into a word is left to the reader of the report.
        const QVariantList monthly = periodRows(
            QStringLiteral("SELECT strftime('%Y', expense_date) AS year, strftime('%m', expense_date) AS month, "
                           "strftime('%m', expense_date) AS month_name, COALESCE(SUM(%1), 0) AS monthly_total, "
                           "COUNT(*) AS monthly_count %2 GROUP BY year, month ORDER BY year, month"));
        const QVariantList largest = periodRows(
            QStringLiteral("SELECT expense_title, expense_category, %1 AS amount, expense_date, expense_description "
                           "%2 ORDER BY %1 DESC LIMIT 10"));
        // The extra conditions can follow %2 directly because `where` ends inside its WHERE
        // clause. A null invoice reference and an empty one both count as having no invoice.
        const QVariantMap invoices = ReportSql::one(
            db,
            QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(%1), 0) AS total %2 "
                           "AND expense_invoice IS NOT NULL AND expense_invoice <> ''")
                .arg(amount, where),
            range);
        // The same sum as the period's total, bound to the previous period's days, so the two
        // figures differ in nothing but their dates.
        const double previous =
            JsonRead::safeDouble(ReportSql::value(db, QStringLiteral("SELECT COALESCE(SUM(%1), 0) %2").arg(amount, where),
                                  {p.previousFrom, p.previousTo}));
        // The average month of the twelve months up to the to-date; expenses
        // dated after it belong to later periods.
        const double monthlyAverage = JsonRead::safeDouble(ReportSql::value(
            db,
            QStringLiteral("SELECT AVG(month_total) FROM (SELECT SUM(%1) AS month_total FROM expenses "
                           "WHERE expense_date >= date(?, '-12 months') AND expense_date <= ? "
                           "GROUP BY strftime('%Y-%m', expense_date))")
                .arg(amount),
            {p.to, p.to}));

        const double total = JsonRead::safeDouble(totals.value(QStringLiteral("total")));
        const qint64 count = totals.value(QStringLiteral("n")).toLongLong();
        const qint64 withInvoices = invoices.value(QStringLiteral("n")).toLongLong();
        QVariantMap m;
        m.insert(QStringLiteral("total_expenses"), total);
        m.insert(QStringLiteral("expense_count"), count);
        m.insert(QStringLiteral("average_expense"), JsonRead::safeDouble(totals.value(QStringLiteral("average"))));
        // A growth rate needs a positive base. With nothing spent in the previous period the
        // report gives 0.
        m.insert(QStringLiteral("growth_rate"), previous > 0 ? QVariant(growthRate(total, previous)) : QVariant(0));
        // Months without expenses form no group and so do not lower the average: three months of
        // 300, 600 and 900 within the year average 600, not 1800 / 12 = 150. The window hangs on
        // the to-date alone, whatever the length of the reported range.
        m.insert(QStringLiteral("monthly_average"), monthlyAverage);
        m.insert(QStringLiteral("with_invoices_count"), withInvoices);
        m.insert(QStringLiteral("with_invoices_total"), invoices.value(QStringLiteral("total")));
        // Both counts are integers, so they are converted before dividing; 3 of 12 would otherwise
        // give 0 instead of 25. The guard covers a period with no expenses.
        m.insert(QStringLiteral("invoices_percentage"),
                 count >= 1 ? QVariant(double(withInvoices) / double(count) * 100.0) : QVariant(0));
        m.insert(QStringLiteral("categories"), categories);
        m.insert(QStringLiteral("daily_expenses"), daily);
        m.insert(QStringLiteral("monthly_expenses"), monthly);
        m.insert(QStringLiteral("largest_expenses"), largest);
        insertComparedPeriod(m, p, total, previous);
        return m;
    });
}

// Reads two sources: the employee_salaries rows for the components, rankings and groupings, and
// the posted daily account totals for the headline amount. The lambda's map is handed to
// EnvelopedReport::run together with the error prefix, unlike the expenses report, which goes
// through plainReport.
QVariantMap LocalFinancialReportsData::getSalariesReport(const QString& from, const QString& to) const {
    const QString prefix = QStringLiteral("Error generating salaries report: ");
    return EnvelopedReport::run(connection(), prefix, [&](const QSqlDatabase& db) {
        // The period's plain days serve the journal query and the comparison, while `range` below
        // holds the bounds for columns that carry a time. The two are not interchangeable.
        const Period p = periodOf(from, to);
        // Payments and salary rows are kept with their time: each counts on
        // its shop day, the range's last day whole.
        const QVariantList range = DocumentTime::daysValues(from, to);
        // The condition names the alias s, so a statement that embeds it must call
        // employee_salaries s. It takes one daysValues() set of bound values.
        const QString paidIn = DocumentTime::inDaysSql(QStringLiteral("s.payment_date"));
        // FROM and WHERE travel together as one fragment, so the statements built on it agree on
        // which rows are paid ones of the period. More conditions may be appended with AND.
        const QString paid = QStringLiteral(" FROM employee_salaries s WHERE s.payment_status = 'paid' "
                                            "AND ") + paidIn + QStringLiteral(" ");
        // One row stands for one salary, so an employee paid for three months within the range
        // adds 3 to salary_records_count but 1 to employees_count.
        const QVariantMap totals = ReportSql::one(
            db,
            QStringLiteral("SELECT COALESCE(SUM(paid_amount), 0) AS total_paid, COALESCE(SUM(net_salary), 0) AS total_net_salary, "
                           "COALESCE(SUM(basic_salary), 0) AS total_basic, COALESCE(SUM(allowances), 0) AS total_allowances, "
                           "COALESCE(SUM(bonuses), 0) AS total_bonuses, COALESCE(SUM(deductions), 0) AS total_deductions, "
                           "COALESCE(SUM(remaining_balance), 0) AS total_remaining, COUNT(*) AS salary_records_count, "
                           "COUNT(DISTINCT employee_id) AS employees_count %1")
                .arg(paid),
            range);
        // This breakdown covers all statuses and picks rows by created_at, since an unpaid salary
        // may have no payment date. Its counts therefore need not match salary_records_count,
        // which goes by payment date.
        const QVariantList status = ReportSql::list(
            db,
            QStringLiteral("SELECT payment_status, COALESCE(SUM(net_salary), 0) AS status_total, COUNT(*) AS status_count "
                           "FROM employee_salaries WHERE %1 GROUP BY payment_status")
                .arg(DocumentTime::inDaysSql(QStringLiteral("created_at"))),
            range);
        const QVariantList methods = ReportSql::list(
            db,
            QStringLiteral("SELECT payment_method, COALESCE(SUM(paid_amount), 0) AS method_total, COUNT(*) AS method_count "
                           "%1 GROUP BY payment_method")
                .arg(paid),
            range);
        // The inner join leaves out salary rows whose employee no longer exists, so the department
        // totals can add up to less than the payment method totals.
        const QString joined = QStringLiteral(" FROM employee_salaries s JOIN employees emp ON emp.id = s.employee_id "
                                              "WHERE s.payment_status = 'paid' AND ") + paidIn + QStringLiteral(" ");
        // Ranks salary rows, not people: an employee paid for two months in the range can appear
        // twice.
        const QVariantList top = ReportSql::list(
            db,
            QStringLiteral("SELECT emp.name_ar AS employee_name, emp.department_name, emp.position_name, s.net_salary, "
                           "s.paid_amount, s.payment_date, s.salary_month, s.salary_year %1 "
                           "ORDER BY s.net_salary DESC LIMIT 10")
                .arg(joined),
            range);
        const QVariantList departments = ReportSql::list(
            db,
            QStringLiteral("SELECT emp.department_name, COALESCE(SUM(s.paid_amount), 0) AS department_total, "
                           "COUNT(*) AS department_count, AVG(s.net_salary) AS department_average %1 "
                           "GROUP BY emp.department_name ORDER BY department_total DESC")
                .arg(joined),
            range);
        // Groups by the month a salary is for, not the month it was paid in. A January salary paid
        // in February shows under January in February's report.
        const QVariantList monthly = ReportSql::list(
            db,
            QStringLiteral("SELECT salary_year, salary_month, COALESCE(SUM(paid_amount), 0) AS monthly_total, "
                           "COUNT(*) AS monthly_count, COUNT(DISTINCT employee_id) AS employees_paid %1 "
                           "GROUP BY salary_year, salary_month ORDER BY salary_year, salary_month")
                .arg(paid),
            range);
        // A deduction has no payment date of its own here, so it is placed in the period through
        // the paid salary of the same employee, month and year. It is summed once per matching
        // salary row, which relies on there being one such row.
        const QVariantList deductions = ReportSql::list(
            db,
            QStringLiteral("SELECT t.deduction_name_ar, COALESCE(SUM(d.deduction_amount), 0) AS total_deduction, "
                           "COUNT(*) AS deduction_count FROM employee_deduction_entries d "
                           "JOIN employee_deduction_types t ON t.id = d.deduction_type_id "
                           "JOIN employee_salaries s ON s.employee_id = d.employee_id AND s.salary_month = d.salary_month "
                           "AND s.salary_year = d.salary_year "
                           "WHERE s.payment_status = 'paid' AND %1 "
                           "GROUP BY t.deduction_name_ar ORDER BY total_deduction DESC")
                .arg(paidIn),
            range);
        const double previous = JsonRead::safeDouble(ReportSql::value(
            db, QStringLiteral("SELECT COALESCE(SUM(paid_amount), 0) %1").arg(paid), DocumentTime::daysValues(p.previousFrom, p.previousTo)));
        // Debit minus credit gives an expense account's net cost, so a reversed posting lowers it:
        // 5000 debited and 200 credited count as 4800. The upper bound is exclusive and takes the
        // day after the range, p.toNext. With no matching account the SUM is null and reads as 0.
        const double journal = JsonRead::safeDouble(ReportSql::value(
            db,
            // The salary accounts' daily totals: every posted line but a
            // closing's, summed by day, as the profit and loss reads them.
            QStringLiteral("SELECT SUM(t.debit - t.credit) FROM accounts a CROSS JOIN %1 t ON t.account_id = a.id "
                           "WHERE t.is_closing = 0 AND t.entry_date >= ? AND t.entry_date < ? AND a.account_type = 'expense' AND "
                           "(a.name_ar LIKE '%راتب%' OR a.name_ar LIKE '%رواتب%' OR a.name_en LIKE '%salary%' "
                           "OR a.name_en LIKE '%salaries%' OR a.name_en LIKE '%payroll%')")
                .arg(QLatin1String(SchemaAdditions::kDailyTotalsTable)),
            {p.from, p.toNext}));

        const double basic = JsonRead::safeDouble(totals.value(QStringLiteral("total_basic")));
        const qint64 employees = totals.value(QStringLiteral("employees_count")).toLongLong();
        // Expresses a part as a percentage of the basic salaries, not of the net: allowances of
        // 300 on a basic 2000 give 15. Without any basic salary the share is 0.
        auto share = [basic](const QVariant& part) {
            return basic > 0 ? QVariant(JsonRead::safeDouble(part) / basic * 100.0) : QVariant(0);
        };
        QVariantMap m;
        // The amount comes from the accounts, not from the total_paid column of `totals`. That key
        // is left out of the loop below, which would otherwise overwrite this value.
        m.insert(QStringLiteral("total_paid"), journal);
        // The keys double as the column aliases of the totals statement. Renaming an alias there
        // without changing it here would silently put an empty value in the report.
        for (const char* key : {"total_net_salary", "total_basic", "total_allowances", "total_bonuses", "total_deductions",
                                "total_remaining", "salary_records_count", "employees_count"})
            m.insert(QString::fromLatin1(key), totals.value(QString::fromLatin1(key)));
        // Divides by distinct employees, not by salary rows: 9000 over 3 employees is 3000, even
        // when one of them was paid twice in the range.
        m.insert(QStringLiteral("average_salary"), employees >= 1 ? QVariant(journal / double(employees)) : QVariant(0));
        m.insert(QStringLiteral("growth_rate"), previous > 0 ? QVariant(growthRate(journal, previous)) : QVariant(0));
        m.insert(QStringLiteral("allowances_percentage"), share(totals.value(QStringLiteral("total_allowances"))));
        m.insert(QStringLiteral("deductions_percentage"), share(totals.value(QStringLiteral("total_deductions"))));
        m.insert(QStringLiteral("bonuses_percentage"), share(totals.value(QStringLiteral("total_bonuses"))));
        m.insert(QStringLiteral("salary_status"), status);
        m.insert(QStringLiteral("payment_methods"), methods);
        m.insert(QStringLiteral("top_salaries"), top);
        m.insert(QStringLiteral("departments"), departments);
        m.insert(QStringLiteral("monthly_salaries"), monthly);
        m.insert(QStringLiteral("deductions_analysis"), deductions);
        insertComparedPeriod(m, p, journal, previous);
        return m;
    });
}
