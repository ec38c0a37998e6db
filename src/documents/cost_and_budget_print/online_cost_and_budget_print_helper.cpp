/*
 * Builds the title and request of a cost-center document with CostCenterDocuments and passes them
 * to OnlineAdvancedPrintHelper together with done; nothing is kept between calls.
 */
#include "documents/cost_and_budget_print/online_cost_and_budget_print_helper.h"

#include "documents/report_docs/online_advanced_print_helper.h"

void OnlineCostAndBudgetPrintHelper::printCostCenterReport(const std::optional<QString>& branchName, const QString& centerName,
                                                           const QString& from, const QString& to,
                                                           CostCenterReportFigures figures, ReportPrintDone done) {
    // The true asks for the online title, and branchName goes through as it came, so an empty
    // optional reaches reportTitle unchanged.
    OnlineAdvancedPrintHelper::printReport(
        CostCenterDocuments::reportRequest(CostCenterDocuments::reportTitle(centerName, true, branchName), from, to,
                                           std::move(figures)),
        std::move(done));
}

void OnlineCostAndBudgetPrintHelper::printCostCentersPerformance(const std::optional<QString>& branchName,
                                                                 CostCentersPerformanceFigures figures,
                                                                 const QString& startDate, const QString& endDate,
                                                                 ReportPrintDone done) {
    // The dates travel as text and are not checked here; figures is this function's own value, so
    // it can be moved into the request.
    OnlineAdvancedPrintHelper::printReport(
        CostCenterDocuments::performanceRequest(CostCenterDocuments::performanceTitle(true, branchName), startDate, endDate,
                                                std::move(figures)),
        std::move(done));
}
