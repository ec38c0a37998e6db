#pragma once

// The printed cost-center report of one center and the printed performance
// comparison of all centers. Both systems build the same bodies; the entry
// points of LocalCostAndBudgetPrintHelper and OnlineCostAndBudgetPrintHelper
// differ only in their company data and titles.

#include "data/model/cost_center_figures.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace CostCenterDocuments {

// Totals, net box, then the revenue, expense and journal sections that have rows.
Print::Blocks buildCostCenterReportPdf(const CostCenterReportFigures& figures, const Print::PrintFont& font);
Print::BlockPtr _buildAccountsTable(const Print::PrintFont& font, const QList<CostCenterAccountLine>& rows, const QColor& header);
Print::BlockPtr _buildTransactionsTable(const Print::PrintFont& font, const QList<CostCenterJournalLine>& rows);
// The three totals, 16 points, one row per center.
Print::Blocks buildCostCentersPerformancePdf(const Print::PrintFont& font, const CostCentersPerformanceFigures& figures);

// Local titles follow the language; online ones are Arabic with the branch.
QString reportTitle(const QString& centerName, bool online, const std::optional<QString>& branchName);
QString performanceTitle(bool online, const std::optional<QString>& branchName);

// "cost_center_" and "cost_centers_" with the day as "yyyy-MM-dd" (no ".pdf").
QString reportFileName(const QDate& day);
QString performanceFileName(const QDate& day);

ReportPrintRequest reportRequest(const QString& title, const QString& from, const QString& to,
                                 CostCenterReportFigures figures);
ReportPrintRequest performanceRequest(const QString& title, const QString& from, const QString& to,
                                      CostCentersPerformanceFigures figures);

}  // namespace CostCenterDocuments
