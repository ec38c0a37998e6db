#pragma once

// The budget report's print step in either system: the company and its logo
// (a company without a readable logo gets no report), the document, then the
// printing preferences' output. Every failure ends in the error dialog
// "فشل طباعة الموازنة: " and why; done runs in every case.

#include "data/model/budget_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace BudgetReportPrint {
void printLocal(const std::optional<BudgetModel>& budget, const QList<BudgetAnalysisLine>& lines, const QString& period,
                const BudgetTotals& totals, std::function<void()> done = {});
void printOnline(const std::optional<QString>& branchName, const std::optional<BudgetModel>& budget,
                 const QList<BudgetAnalysisLine>& lines, const QString& period, const BudgetTotals& totals,
                 std::function<void()> done = {});
// The dialog's message for a failure of the given system.
QString failureText(bool online, const QString& why);
}  // namespace BudgetReportPrint
