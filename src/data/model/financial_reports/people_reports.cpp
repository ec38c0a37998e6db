/*
 * Reads the employee performance, salaries and expenses answers into typed records. Each fromJson
 * copies the single figures first and then the lists, row by row, under fixed keys; averages,
 * ratios and ratings are taken as given. Figures held as qint64 or double can be calculated with
 * later, while those read through countAt are kept as text. Rows are positional braces, so a new
 * field must be added at the same place in the header's struct and here.
 */
#include "data/model/financial_reports/people_reports.h"

#include "data/model/financial_reports/report_fields.h"

using namespace ReportFields;

namespace {

// Gives whole() the same map-and-key form as the other readers, for counts that the records hold
// as qint64 rather than as text.
qint64 wholeAt(const QVariantMap& m, const char* key) { return whole(m.value(QString::fromLatin1(key))); }

// One row shape serves the inactive sales, inactive finance and support lists, each cut to twenty
// rows. The activity counts are read for all three, so a row can show closures even in the sales
// list.
QList<InactiveEmployeeRow> inactiveRows(const QVariantMap& m, const char* list) {
    QList<InactiveEmployeeRow> out;
    for (const QVariantMap& r : rowsOf(m, list, 20))
        out.append({textAt(r, "employee_name"), textAt(r, "employee_code"), textAt(r, "department_name"),
                    textAt(r, "position_name"), countAt(r, "sales_count"), countAt(r, "closures_count"),
                    countAt(r, "returns_count"), amountAt(r, "total_sales_amount")});
    return out;
}

}  // namespace

EmployeePerformanceReport EmployeePerformanceReport::fromJson(const QVariantMap& json) {
    EmployeePerformanceReport e;
    e.period = ReportPeriod::fromPeriodMap(json);
    const QVariantMap stats = mapAt(json, "employee_statistics");
    // The block is set as a whole or not at all: an empty map leaves statistics unset, so a reader
    // must test the optional before using any figure.
    if (!stats.isEmpty())
        e.statistics = EmployeeStatistics{wholeAt(stats, "total_active_employees"),
                                          wholeAt(stats, "employees_with_sales"),
                                          wholeAt(stats, "employees_with_closures"),
                                          wholeAt(stats, "sales_finance_employees"),
                                          wholeAt(stats, "support_department_employees"),
                                          wholeAt(stats, "total_departments"),
                                          wholeAt(stats, "total_positions"),
                                          amountAt(stats, "average_basic_salary"),
                                          amountAt(stats, "total_company_sales"),
                                          amountAt(stats, "total_actual_commissions")};
    const QVariantMap summary = mapAt(json, "performance_summary");
    // These counts are independent of the lists read further down. An
    // inactive_sales_employees_count of 35 stays 35 although inactiveSales keeps at most twenty
    // rows.
    if (!summary.isEmpty())
        e.summary = PerformanceSummary{countAt(summary, "active_sales_employees"), countAt(summary, "active_finance_employees"),
                                       countAt(summary, "inactive_sales_employees_count"),
                                       countAt(summary, "inactive_finance_employees_count"),
                                       countAt(summary, "support_employees_count")};
    // total_sales is read as a number here, unlike the sales counts of the other lists, which are
    // text; total_sales_amount is a separate figure beside it.
    for (const QVariantMap& r : rowsOf(json, "sales_performance", 15))
        e.sales.append({textAt(r, "employee_name"), textAt(r, "department_name"), amountAt(r, "total_sales"),
                        amountAt(r, "total_sales_amount"), amountAt(r, "average_sale_amount"), amountAt(r, "highest_sale"),
                        amountAt(r, "lowest_sale"), amountAt(r, "calculated_commission"), textAt(r, "performance_rating")});
    for (const QVariantMap& r : rowsOf(json, "closure_performance", 15))
        e.closures.append({textAt(r, "employee_name"), countAt(r, "total_closures"), amountAt(r, "total_handled_returns"),
                           amountAt(r, "total_handled_sales"), amountAt(r, "average_cash_difference"),
                           countAt(r, "perfect_closures"), amountAt(r, "accuracy_percentage"), textAt(r, "accuracy_rating")});
    for (const QVariantMap& r : rowsOf(json, "salary_performance", 15))
        e.salaries.append({textAt(r, "employee_name"), textAt(r, "department_name"), amountAt(r, "basic_salary"),
                           amountAt(r, "average_monthly_salary"), countAt(r, "employee_sales_count"),
                           amountAt(r, "employee_sales_amount"), amountAt(r, "calculated_commission"),
                           amountAt(r, "total_expected_income")});
    // Departments are read without a limit, while the employee and position lists around them stop
    // at fifteen.
    for (const QVariantMap& r : rowsOf(json, "department_performance"))
        e.departments.append({textAt(r, "department_name"), countAt(r, "employees_count"), countAt(r, "total_department_sales"),
                              amountAt(r, "total_department_revenue"), amountAt(r, "average_sale_per_transaction"),
                              amountAt(r, "total_department_salaries"), amountAt(r, "revenue_to_salary_ratio"),
                              countAt(r, "active_sales_employees"), amountAt(r, "revenue_per_active_employee"),
                              textAt(r, "department_rating")});
    for (const QVariantMap& r : rowsOf(json, "position_performance", 15))
        e.positions.append({textAt(r, "position_name"), textAt(r, "department_name"), countAt(r, "employees_count"),
                            countAt(r, "total_position_sales"), amountAt(r, "total_position_revenue"),
                            amountAt(r, "average_sale_per_transaction"), amountAt(r, "average_position_salary"),
                            amountAt(r, "revenue_per_employee"), amountAt(r, "sales_per_employee")});
    for (const QVariantMap& r : rowsOf(json, "most_active_employees", 15)) {
        // Fetched as a raw QVariant because its presence decides which score is shown; reading it
        // straight to text would lose that distinction.
        const QVariant weighted = r.value(QStringLiteral("weighted_activity_score"));
        // The total score fills both columns when no weighted one is present: a total of 42 alone
        // gives 42 twice, while a total of 42 with a weighted score of 57 gives 42 and 57.
        e.mostActive.append({textAt(r, "employee_name"), textAt(r, "department_name"), textAt(r, "position_name"),
                             countAt(r, "sales_count"), countAt(r, "closures_count"), countAt(r, "returns_handled"),
                             countAt(r, "total_activity_score"),
                             present(weighted) ? countText(weighted) : countAt(r, "total_activity_score"),
                             amountAt(r, "total_sales_amount"), textAt(r, "activity_level")});
    }
    // The support list goes through the same reader as the two inactive lists, so its limit and
    // columns change together with theirs.
    e.inactiveSales = inactiveRows(json, "inactive_sales_employees");
    e.inactiveFinance = inactiveRows(json, "inactive_finance_employees");
    e.support = inactiveRows(json, "support_department_employees");
    return e;
}

SalariesFinancialReport SalariesFinancialReport::fromJson(const QVariantMap& json) {
    SalariesFinancialReport s;
    // Set before anything is read, since the flag is true by default and must turn false for an
    // answer with content. Only a map without keys counts as empty: one holding just total_paid 0
    // does not, which keeps "no report" apart from "nothing paid".
    s.empty = json.isEmpty();
    // Leaves the figures at their zero defaults and the lists empty.
    if (s.empty) return s;
    s.totalPaid = amountAt(json, "total_paid");
    s.employeesCount = wholeAt(json, "employees_count");
    s.averageSalary = amountAt(json, "average_salary");
    s.totalBasic = amountAt(json, "total_basic");
    s.totalAllowances = amountAt(json, "total_allowances");
    s.totalBonuses = amountAt(json, "total_bonuses");
    s.totalDeductions = amountAt(json, "total_deductions");
    // department_count is a qint64 here, whereas the performance report holds its employees_count
    // per department as text.
    for (const QVariantMap& r : rowsOf(json, "departments"))
        s.departments.append({textAt(r, "department_name"), wholeAt(r, "department_count"), amountAt(r, "department_total")});
    for (const QVariantMap& r : rowsOf(json, "top_salaries", 10))
        s.top.append({textAt(r, "employee_name"), textAt(r, "department_name"), amountAt(r, "net_salary")});
    return s;
}

ExpensesFinancialReport ExpensesFinancialReport::fromJson(const QVariantMap& json) {
    ExpensesFinancialReport x;
    // The period comes through ReportPeriod::fromJson, not fromPeriodMap as in the employee
    // report; keep the difference when moving code between the two.
    x.period = ReportPeriod::fromJson(json);
    x.totalExpenses = amountAt(json, "total_expenses");
    x.expenseCount = countAt(json, "expense_count");
    x.averageExpense = amountAt(json, "average_expense");
    x.growthRate = amountAt(json, "growth_rate");
    x.monthlyAverage = amountAt(json, "monthly_average");
    // Kept as text like the counts beside it, although it is a percentage; the percentage of a
    // category below is a double.
    x.invoicesPercentage = countAt(json, "invoices_percentage");
    x.withInvoicesCount = countAt(json, "with_invoices_count");
    x.withInvoicesTotal = amountAt(json, "with_invoices_total");
    for (const QVariantMap& r : rowsOf(json, "categories"))
        x.categories.append({textAt(r, "expense_category"), amountAt(r, "category_total"), countAt(r, "category_count"),
                             amountAt(r, "category_average"), amountAt(r, "percentage")});
    // Only the first ten rows are kept, in the order of the list, so summing largest does not give
    // totalExpenses when there are more expenses.
    for (const QVariantMap& r : rowsOf(json, "largest_expenses", 10))
        x.largest.append({textAt(r, "expense_title"), amountAt(r, "amount"), textAt(r, "expense_category"),
                          textAt(r, "expense_date")});
    // The month can be a number such as "01" or an English name and is passed on in that form, so
    // whoever shows it has to handle both. The year is a separate field, which keeps the same
    // month of two years apart.
    for (const QVariantMap& r : rowsOf(json, "monthly_expenses"))
        x.months.append({wordOf(r.value(QStringLiteral("month_name"))), textAt(r, "year"), amountAt(r, "monthly_total"),
                         countAt(r, "monthly_count")});
    return x;
}
