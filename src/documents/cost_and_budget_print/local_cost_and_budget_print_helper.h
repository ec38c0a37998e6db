#pragma once

// The cost-center documents of the local system: company name and logo from
// the local database, then the report frame (see LocalAdvancedPrintHelper).

#include "documents/print/report_print_request.h"
#include "documents/report_docs/cost_center_documents.h"

#include <QList>
#include <QString>

class LocalCostAndBudgetPrintHelper {
public:
    // One center's report; the title names the center in the interface language.
    static void printCostCenterReport(const QString& centerName, const QString& from, const QString& to,
                                      CostCenterReportFigures figures, ReportPrintDone done = {});
    // Every loaded center in the order given, with the totals handed over.
    static void printCostCentersPerformance(CostCentersPerformanceFigures figures, const QString& startDate,
                                            const QString& endDate, ReportPrintDone done = {});
};
