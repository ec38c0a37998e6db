#pragma once

// The cost-center documents of the online system: company record and logo
// from the company server (see OnlineAdvancedPrintHelper); the titles are
// Arabic and name the branch when one is given.

#include "documents/print/report_print_request.h"
#include "documents/report_docs/cost_center_documents.h"

#include <QString>

#include <optional>

class OnlineCostAndBudgetPrintHelper {
public:
    static void printCostCenterReport(const std::optional<QString>& branchName, const QString& centerName,
                                      const QString& from, const QString& to, CostCenterReportFigures figures,
                                      ReportPrintDone done = {});
    static void printCostCentersPerformance(const std::optional<QString>& branchName, CostCentersPerformanceFigures figures,
                                            const QString& startDate, const QString& endDate, ReportPrintDone done = {});
};
