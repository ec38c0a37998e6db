/*
 * Chooses the printed body of a financial report by the record type its FinancialReport variant
 * holds. buildReportContent() gives the font and the currency image to a local visitor, whose
 * overloads forward to the builders in FinancialReportDocs, and a variant without a record falls
 * to notAvailable(). Nothing is kept between calls, and an exception thrown by a builder passes
 * through to the caller.
 */
#include "documents/financial_reports_print/financial_report_builders.h"

#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"
#include "documents/print/print_format.h"

namespace FinancialReportBuilders {

Print::Blocks notAvailable() {
    return {Print::text(txt(QStringLiteral("1014")), {.size = 12})};
}

Print::Blocks buildReportContent(const FinancialReport& report, const Print::PrintFont& font, const QImage& currencySymbol) {
    using namespace FinancialReportDocs;
    // Both members refer to buildReportContent()'s own arguments, which is enough because the
    // visitor lives only for the std::visit call below.
    struct Paper {
        const Print::PrintFont& font;
        const QImage& cur;
        Print::Blocks operator()(std::monostate) const { return notAvailable(); }
        Print::Blocks operator()(const ProfitLossReport& r) const { return profitLoss(r, font, cur); }
        Print::Blocks operator()(const SalesReport& r) const { return sales(r, font, cur); }
        Print::Blocks operator()(const PurchasesReport& r) const { return purchases(r, font, cur); }
        Print::Blocks operator()(const ExpensesFinancialReport& r) const { return expenses(r, font, cur); }
        // The salaries document prints its amounts without the currency symbol.
        Print::Blocks operator()(const SalariesFinancialReport& r) const { return salaries(r, font); }
        Print::Blocks operator()(const CashFlowReport& r) const { return cashFlow(r, font, cur); }
        Print::Blocks operator()(const InventoryValuationReport& r) const { return inventory(r, font, cur); }
        Print::Blocks operator()(const TopSellingReport& r) const { return topSelling(r, font, cur); }
        Print::Blocks operator()(const CustomersReport& r) const { return customers(r, font, cur); }
        Print::Blocks operator()(const SuppliersReport& r) const { return suppliers(r, font, cur); }
        Print::Blocks operator()(const ReturnsReport& r) const { return returns(r, font, cur); }
        Print::Blocks operator()(const TaxReport& r) const { return tax(r, font, cur); }
        Print::Blocks operator()(const EmployeePerformanceReport& r) const { return employeePerformance(r, font, cur); }
    };
    // std::visit needs an overload for every type the variant can hold, so a new record type
    // without its line in Paper stops the build here.
    return std::visit(Paper{font, currencySymbol}, report);
}

}  // namespace FinancialReportBuilders
