#pragma once

// A cost center's report and the performance of all centers, as the local
// report service and the company server write their rows, read once for the
// papers. Amounts that are not numbers count 0.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// One revenue or expense account of a center's report.
struct CostCenterAccountLine {
    QString code;
    QString nameAr;
    double totalDebit = 0;
    double totalCredit = 0;

    static CostCenterAccountLine fromJson(const QVariantMap& row);
};

// One journal line charged to the center.
struct CostCenterJournalLine {
    QString entryDate;
    QString description;
    double debit = 0;
    double credit = 0;

    static CostCenterJournalLine fromJson(const QVariantMap& row);
};

struct CostCenterReportFigures {
    QList<CostCenterAccountLine> revenues;
    QList<CostCenterAccountLine> expenses;
    QList<CostCenterJournalLine> transactions;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;
};

// One center's line of the performance comparison.
struct CostCenterPerformanceRow {
    QString code;
    QString nameAr;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;

    static CostCenterPerformanceRow fromJson(const QVariantMap& row);
};

struct CostCentersPerformanceFigures {
    QList<CostCenterPerformanceRow> rows;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;
};

// One center's report as its screen shows it: the rows of its three tables
// and the same rows read once for the paper.
struct CostCenterReport {
    QList<QVariantMap> revenues;
    QList<QVariantMap> expenses;
    QList<QVariantMap> transactions;
    CostCenterReportFigures figures;

    // The rows and totals of a report map; throws JsonRead::RecordReadError
    // on a row that is not a map.
    static CostCenterReport read(const QVariantMap& report);
    // A list of row maps; nothing for what is not a list.
    static QList<QVariantMap> rowsOf(const QVariant& value);
    bool hasRows() const { return !revenues.isEmpty() || !expenses.isEmpty() || !transactions.isEmpty(); }
};

// Every center's revenue, expenses and net income over a period, with the
// totals the screen shows.
struct CostCentersPerformance {
    QList<QVariantMap> rows;
    double totalRevenue = 0;
    double totalExpenses = 0;
    double netIncome = 0;
};

namespace CostCenterRows {
// Each row read by its record's fromJson.
QList<CostCenterAccountLine> accountLines(const QList<QVariantMap>& rows);
QList<CostCenterJournalLine> journalLines(const QList<QVariantMap>& rows);
QList<CostCenterPerformanceRow> performanceRows(const QList<QVariantMap>& rows);
}  // namespace CostCenterRows
