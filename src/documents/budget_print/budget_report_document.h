#pragma once

// The printed budget of one period: a summary box with the four totals over
// a table of the lines with their budgeted and actual amounts and variance.

#include "data/model/budget_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

#include <optional>

namespace BudgetReportDocument {
// Summary box, a gap of 16 points, the table.
Print::Blocks buildBudgetReportPdf(const Print::PrintFont& font, const QList<BudgetAnalysisLine>& lines, const BudgetTotals& totals);
Print::BlockPtr _summaryItem(const QString& label, const QString& value, const QColor& colour, const Print::PrintFont& font);
// The budget's name (or the fallback), " - " and the period; online the
// fallback is Arabic in both languages and a branch is named after " - فرع ".
QString title(const std::optional<BudgetModel>& budget, const QString& period, bool online, const std::optional<QString>& branchName);
// "budget_" and today.
QString fileName();
ReportPrintRequest request(const std::optional<BudgetModel>& budget, QList<BudgetAnalysisLine> lines, const QString& period,
                           const BudgetTotals& totals,
                           const QString& title);
}  // namespace BudgetReportDocument
