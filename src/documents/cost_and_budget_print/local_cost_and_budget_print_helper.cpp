/*
 * Turns cost-center figures into print requests for the local system: CostCenterDocuments makes
 * the title and the request, and LocalAdvancedPrintHelper prints it and is handed done.
 */
#include "documents/cost_and_budget_print/local_cost_and_budget_print_helper.h"

#include "documents/report_docs/local_advanced_print_helper.h"

void LocalCostAndBudgetPrintHelper::printCostCenterReport(const QString& centerName, const QString& from, const QString& to,
                                                          CostCenterReportFigures figures, ReportPrintDone done) {
    // The false and the empty branch select the title without a branch. figures and done are moved
    // on here, so neither parameter may be used after this call.
    LocalAdvancedPrintHelper::printReport(
        CostCenterDocuments::reportRequest(CostCenterDocuments::reportTitle(centerName, false, std::nullopt), from, to,
                                           std::move(figures)),
        std::move(done));
}

void LocalCostAndBudgetPrintHelper::printCostCentersPerformance(CostCentersPerformanceFigures figures, const QString& startDate,
                                                                const QString& endDate, ReportPrintDone done) {
    LocalAdvancedPrintHelper::printReport(
        CostCenterDocuments::performanceRequest(CostCenterDocuments::performanceTitle(false, std::nullopt), startDate, endDate,
                                                std::move(figures)),
        std::move(done));
}
