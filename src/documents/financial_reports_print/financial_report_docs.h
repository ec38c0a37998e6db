#pragma once

// The body of each printed financial report kind, from the kind's record
// (see financial_report_builders.h for the contract: blocks in order; the
// record was read where the report came in, so the papers read no map).

#include "data/model/financial_reports/flow_reports.h"
#include "data/model/financial_reports/item_reports.h"
#include "data/model/financial_reports/people_reports.h"
#include "data/model/financial_reports/trade_reports.h"
#include "documents/print/print_blocks.h"

#include <QImage>
#include <QString>
#include <QVariant>

namespace FinancialReportDocs {

Print::Blocks sales(const SalesReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks purchases(const PurchasesReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks profitLoss(const ProfitLossReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks returns(const ReturnsReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks employeePerformance(const EmployeePerformanceReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks tax(const TaxReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks suppliers(const SuppliersReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks customers(const CustomersReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks topSelling(const TopSellingReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks inventory(const InventoryValuationReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks cashFlow(const CashFlowReport& report, const Print::PrintFont& font, const QImage& currency);
Print::Blocks salaries(const SalariesFinancialReport& report, const Print::PrintFont& font);
Print::Blocks expenses(const ExpensesFinancialReport& report, const Print::PrintFont& font, const QImage& currency);

// _getMonthNameText: "01".."12" or an English month name (any case) -> the
// month's name in the interface language; "" for anything else.
QString monthNameText(const QVariant& month);
QString monthNameText(const QString& month);

// Rating colours of the employee performance document (grey for any text
// the list does not know).
QColor performanceRatingColor(const QString& rating);
QColor accuracyRatingColor(const QString& rating);
QColor departmentRatingColor(const QString& rating);
QColor activityLevelColor(const QString& rating);

}  // namespace FinancialReportDocs
