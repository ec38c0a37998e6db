// Employee performance report of LocalFinancialReportsData. Each employee's
// sales, closures, returns, salary records and commission are summed in
// their own grouped subquery joined by employee, so every sale, closure,
// return or salary counts once in every figure.

#include "data/data_source/local/financial_reports/enveloped_report.h"
#include "data/data_source/local/financial_reports/local_financial_reports_data.h"
#include "data/data_source/local/financial_reports/report_sql.h"
#include "core/functions/json_read.h"
#include "data/domain/document_time/document_time.h"

namespace {

// The per-employee summaries of the period: sa (sales), ca (closures), ra
// (returns handled) and cm (the active sales commission, one per employee).
// Binds the period's range() three times; %1 is its days' condition.
const char* kEmployeeSummaries =
    "WITH sa AS MATERIALIZED (SELECT CAST(user_id AS INTEGER) AS k, COUNT(*) AS n, SUM(final_amount) AS total, "
    "AVG(final_amount) AS average, MAX(final_amount) AS highest, MIN(final_amount) AS lowest, "
    "SUM(CASE WHEN closure_id IS NOT NULL THEN final_amount END) AS closed_amount, "
    "SUM(CASE WHEN closure_id IS NOT NULL THEN 1 ELSE 0 END) AS closed_n "
    "FROM sales_invoices WHERE %1 AND user_id IS NOT NULL GROUP BY k), "
    "ca AS MATERIALIZED (SELECT CAST(user_id AS INTEGER) AS k, COUNT(*) AS n, SUM(total_cash_sales + total_network_sales) AS handled, "
    "SUM(total_returns) AS returns_total, AVG(cash_difference) AS average_difference, "
    "SUM(CASE WHEN cash_difference = 0 THEN 1 ELSE 0 END) AS perfect "
    "FROM cashier_closures WHERE %1 AND user_id IS NOT NULL GROUP BY k), "
    "ra AS MATERIALIZED (SELECT CAST(user_id AS INTEGER) AS k, COUNT(*) AS n FROM returns_sales_invoices "
    "WHERE %1 AND user_id IS NOT NULL GROUP BY k), "
    "cm AS MATERIALIZED (SELECT employee_id AS k, allowance_amount AS rate, allowance_type AS type FROM employee_allowances_data "
    "WHERE id IN (SELECT MAX(id) FROM employee_allowances_data WHERE allowance_id = 'sales_commission' "
    "AND is_active = 1 GROUP BY employee_id)) ";

// The SQL quotes are part of the text, because it is spliced into the statements as a literal
// instead of being bound. Matching against employees.department_name is exact, so a department
// stored under a different spelling earns no commission here and falls among the support
// departments.
const char* kSalesDept = "'المبيعات والتسويق'";
// Spliced in with its quotes like the sales department. It selects the finance scale of department
// ratings, the closure-heavy activity weights and the finance categories.
const char* kFinanceDept = "'الشؤون المالية'";

// The commission an employee earned on closed sales (unrounded).
QString commissionSql() {
    // The expression reads the aliases e, sa and cm, so a query that splices it in must join all
    // three; it holds no placeholder to bind, so it can be repeated freely. A rate of 2.5
    // 'percentage' on 4000 of closed sales gives 100, and a 'fixed' rate of 10 on 3 closed sales
    // gives 30. Sales without a closure_id add nothing, and neither does another department, a
    // missing commission or an unknown type.
    return QStringLiteral(
               "(CASE WHEN cm.k IS NOT NULL AND e.department_name = %1 AND COALESCE(sa.closed_amount, 0) > 0 THEN "
               "CASE cm.type WHEN 'percentage' THEN sa.closed_amount * cm.rate / 100.0 "
               "WHEN 'fixed' THEN cm.rate * sa.closed_n ELSE 0 END ELSE 0 END)")
        .arg(QString::fromUtf8(kSalesDept));
}

}  // namespace

// The lambda first collects eight SELECT bodies as parts, then runs them together behind the
// shared WITH, and last derives the activity levels, the category lists and the summary in C++
// from the rows, without further queries. connection() is evaluated as an argument before run
// starts, so anything it throws goes straight to the caller and not into the failure form.
QVariantMap LocalFinancialReportsData::getEmployeePerformanceReport(const QString& fromIn, const QString& toIn) const {
    const QString prefix = QStringLiteral("خطأ في استرداد تقرير أداء الموظفين: ");
    return EnvelopedReport::run(connection(), prefix, [&](const QSqlDatabase& db) {
        // Text that parseDate can't read becomes today, so the figures may cover other days than
        // the caller typed. The parsed dates drive the queries, while the period entry of the
        // result repeats the input text unchanged.
        const QString from = parseDate(fromIn);
        const QString to = parseDate(toIn);
        const Period p = periodOf(from, to);
        // One copy of the range for each of sa, ca and ra, the three summaries that carry the day
        // condition. cm takes no dates: the commission is the one active now, whatever period is
        // asked for.
        const QVariantList sums = p.range() + p.range() + p.range();
        // The single arg call fills every %1 with the same condition. created_at can stay
        // unqualified because each of the three summaries reads just one table.
        const QString with =
            QString::fromUtf8(kEmployeeSummaries).arg(DocumentTime::inDaysSql(QStringLiteral("created_at")));
        const QString active = QStringLiteral(" FROM employees e ");
        // Applied to employees in every part, so people who are not active vanish from all lists.
        // Their invoices are still summed in sa but never joined, which means total_company_sales
        // covers active employees only and can be lower than the period's full sales.
        const QString activeOnly = QStringLiteral(" e.employee_status = 'active' ");
        const QString sales = QString::fromUtf8(kSalesDept);
        const QString finance = QString::fromUtf8(kFinanceDept);
        const QString commission = commissionSql();
        // Every list of the report is one part of a single statement, so
        // the period's sales, closures and returns are summed once.
        QList<ReportSql::Part> parts;
        // Placeholders are filled by position. The WITH comes first in the statement, so its
        // values lead, and the values of the parts follow in the order the parts are added.
        QVariantList values = sums;
        // Registers one part and returns its index, which later picks that part's rows out of the
        // combined result. A body with its own placeholders must hand over their values through
        // extra in the same call, or all later binds shift. names repeats the output columns of
        // the SELECT in the same order, so change the two together.
        auto query = [&](const QString& body, const char* names, const QVariantList& extra = {}) {
            values += extra;
            return ReportSql::addPart(parts, body, QString::fromLatin1(names));
        };

        // The inner join on sa keeps only employees who sold something in the period. The rating
        // goes by number of invoices, not by amount, and the limits are tested from the top: 32
        // sales miss 50 and stop at 30. The rate is shown for any department, though
        // calculated_commission is 0 outside sales. With no closed sale, closed_sales_amount is
        // NULL while closed_sales_count is 0. The lone '%' literal survives arg because no digit
        // follows it.
        const qsizetype salesPerformancePart = query(
            QStringLiteral(
                "SELECT e.name_ar AS employee_name, e.employee_code, e.position_name, e.department_name, "
                "sa.n AS total_sales, sa.total AS total_sales_amount, ROUND(sa.average, 2) AS average_sale_amount, "
                "sa.highest AS highest_sale, sa.lowest AS lowest_sale, COALESCE(cm.rate, 0) AS commission_rate, "
                "COALESCE(cm.type, 'fixed') AS commission_type, "
                "CASE WHEN cm.type = 'percentage' THEN ROUND(%1, 2) ELSE %1 END AS calculated_commission, "
                "sa.closed_amount AS closed_sales_amount, sa.closed_n AS closed_sales_count, "
                "CASE WHEN sa.n >= 50 THEN 'ممتاز' WHEN sa.n >= 30 THEN 'جيد جداً' WHEN sa.n >= 15 THEN 'جيد' "
                "WHEN sa.n >= 5 THEN 'مقبول' ELSE 'ضعيف' END AS performance_rating, "
                "CASE WHEN cm.k IS NOT NULL THEN 'لديه عمولة ' || cm.rate || "
                "CASE WHEN cm.type = 'percentage' THEN '%' ELSE '  ثابت' END ELSE 'بدون عمولة' END AS commission_status "
                "FROM employees e JOIN sa ON sa.k = e.id LEFT JOIN cm ON cm.k = e.id "
                "WHERE %2 AND sa.n > 0 ORDER BY total_sales_amount DESC")
                .arg(commission, activeOnly),
            "employee_name employee_code position_name department_name total_sales total_sales_amount average_sale_amount highest_sale lowest_sale commission_rate commission_type calculated_commission closed_sales_amount closed_sales_count performance_rating commission_status");
        // A closure is perfect when its cash difference is exactly 0, so 19 perfect out of 20 give
        // 95 and the top rating. Multiplying by 100.0 forces real division. The rating tests the
        // unrounded ratio, so a value just below 95 may be displayed as 95 and still get the
        // second rating. ca.n can't be 0, since a group exists only where there are rows.
        const qsizetype closurePerformancePart = query(
            QStringLiteral(
                "SELECT e.name_ar AS employee_name, e.employee_code, e.department_name, ca.n AS total_closures, "
                "ca.handled AS total_handled_sales, ca.returns_total AS total_handled_returns, "
                "ca.average_difference AS average_cash_difference, ca.perfect AS perfect_closures, "
                "ROUND(ca.perfect * 100.0 / ca.n, 2) AS accuracy_percentage, "
                "CASE WHEN ca.perfect * 100.0 / ca.n >= 95 THEN 'ممتاز' WHEN ca.perfect * 100.0 / ca.n >= 90 THEN 'جيد جداً' "
                "WHEN ca.perfect * 100.0 / ca.n >= 80 THEN 'جيد' WHEN ca.perfect * 100.0 / ca.n >= 70 THEN 'مقبول' "
                "ELSE 'يحتاج تحسين' END AS accuracy_rating "
                "FROM employees e JOIN ca ON ca.k = e.id WHERE %1 AND ca.n > 0 "
                "ORDER BY accuracy_percentage DESC, total_handled_sales DESC")
                .arg(activeOnly),
            "employee_name employee_code department_name total_closures total_handled_sales total_handled_returns average_cash_difference perfect_closures accuracy_percentage accuracy_rating");
        const QDate f = QDate::fromString(p.from, QStringLiteral("yyyy-MM-dd"));
        const QDate t = QDate::fromString(p.to, QStringLiteral("yyyy-MM-dd"));
        // Salary records carry a year and a month, not a day, so both ends widen to whole months:
        // 2024-01-15 to 2024-02-03 becomes 202401 to 202402. The year * 100 + month form keeps the
        // order across a new year, 202312 before 202401. Sales and commission in the same row
        // still follow the exact days. Only employees with a salary record in those months are
        // listed, and a missing basic_salary counts as 0 in the expected income.
        const qsizetype salaryPerformancePart = query(
            QStringLiteral(
                "SELECT e.name_ar AS employee_name, e.employee_code, e.department_name, e.position_name, e.basic_salary, "
                "sr.average_net AS average_monthly_salary, sr.paid AS total_paid_amount, sr.n AS salary_records_count, "
                "sr.paid_n AS paid_salaries, sr.pending_n AS pending_salaries, sr.remaining AS total_remaining_balance, "
                "COALESCE(sa.total, 0) AS employee_sales_amount, COALESCE(sa.n, 0) AS employee_sales_count, "
                "COALESCE(cm.rate, 0) AS commission_rate, COALESCE(cm.type, 'fixed') AS commission_type, "
                "CASE WHEN cm.type = 'percentage' THEN ROUND(%1, 2) ELSE %1 END AS calculated_commission, "
                "ROUND(COALESCE(e.basic_salary, 0) + %1, 2) AS total_expected_income, "
                "CASE WHEN cm.k IS NOT NULL THEN 'لديه عمولة' ELSE 'بدون عمولة' END AS commission_status "
                "FROM employees e JOIN (SELECT employee_id AS k, AVG(net_salary) AS average_net, SUM(paid_amount) AS paid, "
                "COUNT(*) AS n, SUM(CASE WHEN payment_status = 'paid' THEN 1 ELSE 0 END) AS paid_n, "
                "SUM(CASE WHEN payment_status = 'pending' THEN 1 ELSE 0 END) AS pending_n, "
                "SUM(remaining_balance) AS remaining FROM employee_salaries "
                "WHERE salary_year * 100 + salary_month BETWEEN ? AND ? GROUP BY employee_id) sr ON sr.k = e.id "
                "LEFT JOIN sa ON sa.k = e.id LEFT JOIN cm ON cm.k = e.id WHERE %2 "
                "ORDER BY e.department_name, total_expected_income DESC")
                .arg(commission, activeOnly),
            "employee_name employee_code department_name position_name basic_salary average_monthly_salary total_paid_amount salary_records_count paid_salaries pending_salaries total_remaining_balance employee_sales_amount employee_sales_count commission_rate commission_type calculated_commission total_expected_income commission_status",
            {f.year() * 100 + f.month(), t.year() * 100 + t.month()});
        // The inner SELECT computes the ratio so that the outer CASE can use it by name. Revenue
        // of 30000 over salaries of 10000 gives 3, which is second best on the sales scale and
        // best on the finance scale. The rating sees the ratio already rounded to two decimals.
        // Without sales or salaries the ratio is NULL, every >= test fails and the innermost ELSE
        // applies; such revenue-less departments sort last, as SQLite orders NULL last when
        // descending.
        const qsizetype departmentPerformancePart = query(
            QStringLiteral(
                "SELECT department_name, employees_count, total_department_sales, total_department_revenue, "
                "average_sale_per_transaction, total_department_salaries, revenue_to_salary_ratio, active_sales_employees, "
                "revenue_per_active_employee, CASE "
                "WHEN department_name = %1 THEN CASE WHEN revenue_to_salary_ratio >= 5 THEN 'ممتاز' "
                "WHEN revenue_to_salary_ratio >= 3 THEN 'جيد جداً' WHEN revenue_to_salary_ratio >= 2 THEN 'جيد' "
                "WHEN revenue_to_salary_ratio >= 1 THEN 'مقبول' ELSE 'ضعيف' END "
                "WHEN department_name = %2 THEN CASE WHEN revenue_to_salary_ratio >= 3 THEN 'ممتاز' "
                "WHEN revenue_to_salary_ratio >= 2 THEN 'جيد جداً' WHEN revenue_to_salary_ratio >= 1.5 THEN 'جيد' "
                "WHEN revenue_to_salary_ratio >= 1 THEN 'مقبول' ELSE 'قسم دعم' END "
                "ELSE 'قسم دعم' END AS department_rating FROM ("
                "SELECT e.department_name, COUNT(*) AS employees_count, SUM(COALESCE(sa.n, 0)) AS total_department_sales, "
                "SUM(sa.total) AS total_department_revenue, SUM(sa.total) / NULLIF(SUM(COALESCE(sa.n, 0)), 0) AS average_sale_per_transaction, "
                "SUM(e.basic_salary) AS total_department_salaries, "
                "ROUND(SUM(sa.total) / NULLIF(SUM(e.basic_salary), 0), 2) AS revenue_to_salary_ratio, "
                "SUM(CASE WHEN sa.n > 0 THEN 1 ELSE 0 END) AS active_sales_employees, "
                "CASE WHEN SUM(CASE WHEN sa.n > 0 THEN 1 ELSE 0 END) = 0 OR SUM(sa.total) IS NULL THEN 0 "
                "ELSE ROUND(SUM(sa.total) / SUM(CASE WHEN sa.n > 0 THEN 1 ELSE 0 END), 2) END AS revenue_per_active_employee "
                "FROM employees e LEFT JOIN sa ON sa.k = e.id WHERE %3 AND e.department_name IS NOT NULL "
                "GROUP BY e.department_name) ORDER BY total_department_revenue DESC")
                .arg(sales, finance, activeOnly),
            "department_name employees_count total_department_sales total_department_revenue average_sale_per_transaction total_department_salaries revenue_to_salary_ratio active_sales_employees revenue_per_active_employee department_rating");
        // Grouping by both names gives a position that exists in two departments two rows.
        // revenue_per_employee divides by everybody in the position, including those who sold
        // nothing, unlike the per-active-employee figure of the departments.
        const qsizetype positionPerformancePart = query(
            QStringLiteral(
                "SELECT e.position_name, e.department_name, COUNT(*) AS employees_count, "
                "SUM(COALESCE(sa.n, 0)) AS total_position_sales, SUM(sa.total) AS total_position_revenue, "
                "ROUND(SUM(sa.total) / NULLIF(SUM(COALESCE(sa.n, 0)), 0), 2) AS average_sale_per_transaction, "
                "AVG(e.basic_salary) AS average_position_salary, "
                "CASE WHEN SUM(sa.total) IS NULL THEN 0 ELSE ROUND(SUM(sa.total) / COUNT(*), 2) END AS revenue_per_employee, "
                "ROUND(SUM(COALESCE(sa.n, 0)) / COUNT(*), 2) AS sales_per_employee "
                "FROM employees e LEFT JOIN sa ON sa.k = e.id WHERE %1 AND e.position_name IS NOT NULL "
                "GROUP BY e.position_name, e.department_name ORDER BY total_position_revenue DESC")
                .arg(activeOnly),
            "position_name department_name employees_count total_position_sales total_position_revenue average_sale_per_transaction average_position_salary revenue_per_employee sales_per_employee");
        // Turns a missing sa row into 0. Adding a NULL would make the whole score NULL, and the
        // employee would then fail the filter on a score above 0.
        const QString counts = QStringLiteral("COALESCE(sa.n, 0)");
        // The department decides which work weighs most. With 10 sales, 2 returns and 1 closure, a
        // sales employee scores 30 + 4 + 1 = 35, a finance employee 3 + 20 + 2 = 25, and anyone
        // else the plain sum of 13. The plain sum decides who enters the list, the weighted one
        // who makes the first 15, and the sales amount breaks ties.
        const qsizetype mostActivePart = query(
            QStringLiteral(
                "SELECT * FROM (SELECT e.name_ar AS employee_name, e.employee_code, e.department_name, e.position_name, "
                "%1 AS sales_count, COALESCE(ca.n, 0) AS closures_count, COALESCE(ra.n, 0) AS returns_handled, "
                "CASE WHEN e.department_name = %2 THEN %1 * 3 + COALESCE(ra.n, 0) * 2 + COALESCE(ca.n, 0) "
                "WHEN e.department_name = %3 THEN COALESCE(ca.n, 0) * 3 + %1 * 2 + COALESCE(ra.n, 0) "
                "ELSE %1 + COALESCE(ca.n, 0) + COALESCE(ra.n, 0) END AS weighted_activity_score, "
                "%1 + COALESCE(ca.n, 0) + COALESCE(ra.n, 0) AS total_activity_score, "
                "COALESCE(sa.total, 0) AS total_sales_amount "
                "FROM employees e LEFT JOIN sa ON sa.k = e.id LEFT JOIN ca ON ca.k = e.id LEFT JOIN ra ON ra.k = e.id "
                "WHERE %4) WHERE total_activity_score > 0 "
                "ORDER BY weighted_activity_score DESC, total_sales_amount DESC LIMIT 15")
                .arg(counts, sales, finance, activeOnly),
            "employee_name employee_code department_name position_name sales_count closures_count returns_handled weighted_activity_score total_activity_score total_sales_amount");
        // Gives each active employee one row and one of five categories. Returns, but not
        // closures, make a sales employee active; for finance it is closures or sales, but not
        // returns. An employee without a department lands in the ELSE as support. The loop further
        // down compares these category texts literally, so a wording changed here must change
        // there too.
        const qsizetype byActivityPart = query(
            QStringLiteral(
                "SELECT e.name_ar AS employee_name, e.employee_code, e.department_name, e.position_name, "
                "CASE WHEN e.department_name = %1 THEN CASE WHEN COALESCE(sa.n, 0) > 0 OR COALESCE(ra.n, 0) > 0 "
                "THEN 'موظف مبيعات نشط' ELSE 'موظف مبيعات غير نشط' END "
                "WHEN e.department_name = %2 THEN CASE WHEN COALESCE(ca.n, 0) > 0 OR COALESCE(sa.n, 0) > 0 "
                "THEN 'موظف مالي نشط' ELSE 'موظف مالي غير نشط' END ELSE 'موظف في قسم دعم' END AS employee_category, "
                "COALESCE(sa.n, 0) AS sales_count, COALESCE(ca.n, 0) AS closures_count, COALESCE(ra.n, 0) AS returns_count, "
                "COALESCE(sa.total, 0) AS total_sales_amount, COALESCE(cm.rate, 0) AS commission_rate, "
                "COALESCE(cm.type, 'none') AS commission_type "
                "FROM employees e LEFT JOIN sa ON sa.k = e.id LEFT JOIN ca ON ca.k = e.id LEFT JOIN ra ON ra.k = e.id "
                "LEFT JOIN cm ON cm.k = e.id WHERE %3 ORDER BY e.department_name, total_sales_amount DESC")
                .arg(sales, finance, activeOnly),
            "employee_name employee_code department_name position_name employee_category sales_count closures_count returns_count total_sales_amount commission_rate commission_type");
        // An aggregate without GROUP BY yields one row even when no employee matches, and the
        // COALESCE calls then turn the NULL sums of money into 0. sa, ca and cm hold at most one
        // row per employee, so the joins don't inflate the counts. Employees without a department
        // are left out of support_department_employees here, though the category list counts them
        // as support.
        const qsizetype statsRowsPart = query(
            QStringLiteral(
                "SELECT COUNT(*) AS total_active_employees, SUM(CASE WHEN sa.n > 0 THEN 1 ELSE 0 END) AS employees_with_sales, "
                "SUM(CASE WHEN ca.n > 0 THEN 1 ELSE 0 END) AS employees_with_closures, "
                "COUNT(DISTINCT e.department_name) AS total_departments, COUNT(DISTINCT e.position_name) AS total_positions, "
                "ROUND(AVG(e.basic_salary), 2) AS average_basic_salary, "
                "SUM(CASE WHEN e.department_name IN (%1, %2) THEN 1 ELSE 0 END) AS sales_finance_employees, "
                "SUM(CASE WHEN e.department_name IS NOT NULL AND e.department_name NOT IN (%1, %2) THEN 1 ELSE 0 END) "
                "AS support_department_employees, COALESCE(SUM(sa.total), 0) AS total_company_sales, "
                "COALESCE(SUM(%3), 0) AS total_actual_commissions, "
                "SUM(CASE WHEN cm.k IS NOT NULL THEN 1 ELSE 0 END) AS employees_with_commission "
                "FROM employees e LEFT JOIN sa ON sa.k = e.id LEFT JOIN ca ON ca.k = e.id LEFT JOIN cm ON cm.k = e.id "
                "WHERE %4")
                .arg(sales, finance, commission, activeOnly),
            "total_active_employees employees_with_sales employees_with_closures total_departments total_positions average_basic_salary sales_finance_employees support_department_employees total_company_sales total_actual_commissions employees_with_commission");
        // Runs the whole statement; the indexes kept from query find each part's rows. The
        // references below point into lists, so it has to stay alive until the result map is
        // filled.
        const QList<QVariantList> lists = ReportSql::parts(db, with, parts, values);
        const QVariantList& salesPerformance = lists.at(salesPerformancePart);
        const QVariantList& closurePerformance = lists.at(closurePerformancePart);
        const QVariantList& salaryPerformance = lists.at(salaryPerformancePart);
        const QVariantList& departmentPerformance = lists.at(departmentPerformancePart);
        const QVariantList& positionPerformance = lists.at(positionPerformancePart);
        const QVariantList& mostActive = lists.at(mostActivePart);
        const QVariantList& byActivity = lists.at(byActivityPart);
        const QVariantList& statsRows = lists.at(statsRowsPart);
        QVariantList mostActiveRows;
        // The level goes by the plain score, although the list is ordered by the weighted one: the
        // sales employee with 35 weighted and 13 plain points gets the level that starts at 10.
        // Levels may therefore not descend evenly down the list.
        for (const QVariant& r : mostActive) {
            QVariantMap row = r.toMap();
            const qint64 score = row.value(QStringLiteral("total_activity_score")).toLongLong();
            row.insert(QStringLiteral("activity_level"),
                       score >= 100  ? QStringLiteral("نشاط استثنائي")
                       : score >= 50 ? QStringLiteral("نشاط عالي")
                       : score >= 20 ? QStringLiteral("نشاط جيد")
                       : score >= 10 ? QStringLiteral("نشاط مقبول")
                                     : QStringLiteral("نشاط ضعيف"));
            mostActiveRows.append(row);
        }
        // first() must not be called on an empty list, so an empty map stands in, and the summary
        // then reports 0 commissions.
        const QVariantMap stats = statsRows.isEmpty() ? QVariantMap() : statsRows.first().toMap();

        QVariantList inactiveSales, inactiveFinance, support;
        qint64 activeSales = 0, activeFinance = 0, withCommission = 0;
        // Splits the rows by category: inactive and support employees are kept as lists, while
        // active ones are only counted, since their rows are already in the full list.
        for (const QVariant& r : byActivity) {
            const QVariantMap row = r.toMap();
            const QString category = row.value(QStringLiteral("employee_category")).toString();
            if (category == QStringLiteral("موظف مبيعات غير نشط")) inactiveSales.append(row);
            else if (category == QStringLiteral("موظف مالي غير نشط")) inactiveFinance.append(row);
            else if (category == QStringLiteral("موظف في قسم دعم")) support.append(row);
            else if (category == QStringLiteral("موظف مبيعات نشط")) ++activeSales;
            else if (category == QStringLiteral("موظف مالي نشط")) ++activeFinance;
            // Counts employees of any department whose rate is above 0. The statistics count every
            // active commission instead, even one with a zero rate, so the two numbers can differ.
            if (JsonRead::safeDouble(row.value(QStringLiteral("commission_rate"))) > 0) ++withCommission;
        }
        QVariantMap summary;
        // One row per active employee makes the list's size the head count, and the five category
        // counts below add up to it.
        summary.insert(QStringLiteral("total_active_employees"), qint64(byActivity.size()));
        summary.insert(QStringLiteral("active_sales_employees"), activeSales);
        summary.insert(QStringLiteral("active_finance_employees"), activeFinance);
        summary.insert(QStringLiteral("inactive_sales_employees_count"), qint64(inactiveSales.size()));
        summary.insert(QStringLiteral("inactive_finance_employees_count"), qint64(inactiveFinance.size()));
        summary.insert(QStringLiteral("support_employees_count"), qint64(support.size()));
        summary.insert(QStringLiteral("employees_with_commission"), withCommission);
        summary.insert(QStringLiteral("total_actual_commissions"),
                       stats.isEmpty() ? QVariant(0) : stats.value(QStringLiteral("total_actual_commissions")));

        QVariantMap m;
        m.insert(QStringLiteral("period"), QVariantMap{{QStringLiteral("from_date"), fromIn}, {QStringLiteral("to_date"), toIn}});
        m.insert(QStringLiteral("employee_statistics"), stats);
        m.insert(QStringLiteral("sales_performance"), salesPerformance);
        m.insert(QStringLiteral("closure_performance"), closurePerformance);
        m.insert(QStringLiteral("salary_performance"), salaryPerformance);
        m.insert(QStringLiteral("department_performance"), departmentPerformance);
        m.insert(QStringLiteral("position_performance"), positionPerformance);
        m.insert(QStringLiteral("most_active_employees"), mostActiveRows);
        m.insert(QStringLiteral("employees_by_activity"), byActivity);
        m.insert(QStringLiteral("inactive_sales_employees"), inactiveSales);
        m.insert(QStringLiteral("inactive_finance_employees"), inactiveFinance);
        m.insert(QStringLiteral("support_department_employees"), support);
        m.insert(QStringLiteral("performance_summary"), summary);
        return m;
    });
}
