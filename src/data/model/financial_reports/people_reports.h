#pragma once

// The employee performance, salaries and expenses reports as their papers
// print them (see trade_reports.h for how they are read).

#include "data/model/financial_reports/report_period.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The staff's figures, when the report gives them.
struct EmployeeStatistics {
    qint64 totalActiveEmployees = 0;
    qint64 employeesWithSales = 0;
    qint64 employeesWithClosures = 0;
    qint64 salesFinanceEmployees = 0;
    qint64 supportDepartmentEmployees = 0;
    qint64 totalDepartments = 0;
    qint64 totalPositions = 0;
    double averageBasicSalary = 0;
    double totalCompanySales = 0;
    double totalActualCommissions = 0;
};

// How many employees of each kind worked, when the report says.
struct PerformanceSummary {
    QString activeSalesEmployees;
    QString activeFinanceEmployees;
    QString inactiveSalesEmployees;
    QString inactiveFinanceEmployees;
    QString supportEmployees;
};

// An employee's sales.
struct SalesPerformanceRow {
    QString employeeName;
    QString departmentName;
    double totalSales = 0;
    double totalSalesAmount = 0;
    double averageSaleAmount = 0;
    double highestSale = 0;
    double lowestSale = 0;
    double calculatedCommission = 0;
    QString performanceRating;
};

// An employee's till closures.
struct ClosurePerformanceRow {
    QString employeeName;
    QString totalClosures;
    double totalHandledReturns = 0;
    double totalHandledSales = 0;
    double averageCashDifference = 0;
    QString perfectClosures;
    double accuracyPercentage = 0;
    QString accuracyRating;
};

// An employee's pay against the sales made.
struct SalaryPerformanceRow {
    QString employeeName;
    QString departmentName;
    double basicSalary = 0;
    double averageMonthlySalary = 0;
    QString employeeSalesCount;
    double employeeSalesAmount = 0;
    double calculatedCommission = 0;
    double totalExpectedIncome = 0;
};

// A department's figures.
struct DepartmentPerformanceRow {
    QString departmentName;
    QString employeesCount;
    QString totalDepartmentSales;
    double totalDepartmentRevenue = 0;
    double averageSalePerTransaction = 0;
    double totalDepartmentSalaries = 0;
    double revenueToSalaryRatio = 0;
    QString activeSalesEmployees;
    double revenuePerActiveEmployee = 0;
    QString departmentRating;
};

// A position's figures.
struct PositionPerformanceRow {
    QString positionName;
    QString departmentName;
    QString employeesCount;
    QString totalPositionSales;
    double totalPositionRevenue = 0;
    double averageSalePerTransaction = 0;
    double averagePositionSalary = 0;
    double revenuePerEmployee = 0;
    double salesPerEmployee = 0;
};

// One of the most active employees.
struct ActiveEmployeeRow {
    QString employeeName;
    QString departmentName;
    QString positionName;
    QString salesCount;
    QString closuresCount;
    QString returnsHandled;
    QString totalActivityScore;
    QString weightedActivityScore;  // the total score where the report weighs none
    double totalSalesAmount = 0;
    QString activityLevel;
};

// An employee without activity of a kind.
struct InactiveEmployeeRow {
    QString employeeName;
    QString employeeCode;
    QString departmentName;
    QString positionName;
    QString salesCount;
    QString closuresCount;
    QString returnsCount;
    double totalSalesAmount = 0;
};

struct EmployeePerformanceReport {
    ReportPeriod period;
    std::optional<EmployeeStatistics> statistics;
    std::optional<PerformanceSummary> summary;
    QList<SalesPerformanceRow> sales;           // the first fifteen
    QList<ClosurePerformanceRow> closures;      // the first fifteen
    QList<SalaryPerformanceRow> salaries;       // the first fifteen
    QList<DepartmentPerformanceRow> departments;
    QList<PositionPerformanceRow> positions;    // the first fifteen
    QList<ActiveEmployeeRow> mostActive;        // the first fifteen
    QList<InactiveEmployeeRow> inactiveSales;   // the first twenty
    QList<InactiveEmployeeRow> inactiveFinance; // the first twenty
    QList<InactiveEmployeeRow> support;         // the first twenty

    static EmployeePerformanceReport fromJson(const QVariantMap& json);
};

// A department's salaries.
struct SalaryDepartmentRow {
    QString departmentName;
    qint64 count = 0;
    double total = 0;
};

// One of the highest salaries.
struct TopSalaryRow {
    QString employeeName;
    QString departmentName;
    double netSalary = 0;
};

struct SalariesFinancialReport {
    bool empty = true;  // the report holds nothing at all
    double totalPaid = 0;
    qint64 employeesCount = 0;
    double averageSalary = 0;
    double totalBasic = 0;
    double totalAllowances = 0;
    double totalBonuses = 0;
    double totalDeductions = 0;
    QList<SalaryDepartmentRow> departments;
    QList<TopSalaryRow> top;  // the first ten

    static SalariesFinancialReport fromJson(const QVariantMap& json);
};

// An expense category's figures.
struct ExpenseCategoryRow {
    QString category;
    double total = 0;
    QString count;
    double average = 0;
    double percentage = 0;
};

// One of the largest expenses.
struct LargestExpenseRow {
    QString title;
    double amount = 0;
    QString category;
    QString date;
};

// A month's expenses.
struct MonthlyExpenseRow {
    QString monthName;  // "01".."12" or an English month name
    QString year;
    double total = 0;
    QString count;
};

struct ExpensesFinancialReport {
    ReportPeriod period;
    double totalExpenses = 0;
    QString expenseCount;
    double averageExpense = 0;
    double growthRate = 0;
    double monthlyAverage = 0;
    QString invoicesPercentage;
    QString withInvoicesCount;
    double withInvoicesTotal = 0;
    QList<ExpenseCategoryRow> categories;
    QList<LargestExpenseRow> largest;  // the first ten
    QList<MonthlyExpenseRow> months;

    static ExpensesFinancialReport fromJson(const QVariantMap& json);
};
