/*
 * Shows one budget's lines for the selected period with their totals, and recomputes the stored
 * actual amounts on request. A load goes from LocalBudgetsData through calculateTotals into the
 * shared state, and printing hands that same state to BudgetReportPrint. The budget must be read
 * from the route before the first load, because both database paths need its id.
 */
#include "controller/local_controller/budgets/local_budget_analysis_controller.h"

#include "controller/budgets/budget_error_text.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "documents/budget_print/budget_report_print.h"

#include <exception>
#include <stdexcept>

void LocalBudgetAnalysisControllerImp::onInit() {
    readRouteBudget();
    loadBudgetData();
}

void LocalBudgetAnalysisControllerImp::loadBudgetData() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        // Thrown inside the try, so a missing budget or id ends as the failure status and a
        // console line, like a failed query.
        if (!budget() || !budget()->id) throw std::runtime_error("no budget");
        QList<BudgetAnalysisLine> kept = LocalBudgetsData().getPeriodLines(*budget()->id, selectedPeriod());
        setTotals(calculateTotals(kept));
        // Read before the move below, which leaves kept unfit for telling success from empty.
        const bool any = !kept.isEmpty();
        setLines(std::move(kept));
        setStatus(any ? StatusRequest::success : StatusRequest::empty);
    } catch (const std::exception& e) {
        Console::print(failureLogText() + BudgetErrorText::of(e));
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
}

void LocalBudgetAnalysisControllerImp::updateActualAmounts() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        if (!budget() || !budget()->id) throw std::runtime_error("no budget");
        LocalBudgetsData().updateActualAmounts(*budget()->id);
    } catch (const std::exception& e) {
        setStatus(StatusRequest::failure);
        Q_EMIT changed();
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), BudgetErrorText::of(e));
        return;
    }
    // The recomputed amounts are in the database only, so the lines are read again to show them.
    loadBudgetData();
    CustomDefaultDialogs::success(QStringLiteral("نجاح"), QStringLiteral("تم تحديث المبالغ الفعلية"));
}

void LocalBudgetAnalysisControllerImp::runPrint(std::function<void()> done) {
    BudgetReportPrint::printLocal(budget(), lines(), selectedPeriod(), totals(), std::move(done));
}
