#pragma once

// One financial report of any kind, read from its answer once by its kind's
// record (empty for a kind no paper prints).

#include "data/model/financial_reports/flow_reports.h"
#include "data/model/financial_reports/item_reports.h"
#include "data/model/financial_reports/people_reports.h"
#include "data/model/financial_reports/trade_reports.h"

#include <QString>
#include <QVariantMap>

#include <variant>

using FinancialReport =
    std::variant<std::monostate, ProfitLossReport, SalesReport, PurchasesReport, ExpensesFinancialReport, SalariesFinancialReport,
                 CashFlowReport, InventoryValuationReport, TopSellingReport, CustomersReport, SuppliersReport,
                 ReturnsReport, TaxReport, EmployeePerformanceReport>;

namespace FinancialReports {

// The record of a kind ("sales", "profit_loss", ...); throws
// JsonRead::RecordReadError where the report cannot be printed.
FinancialReport fromJson(const QString& kind, const QVariantMap& json);

}  // namespace FinancialReports
