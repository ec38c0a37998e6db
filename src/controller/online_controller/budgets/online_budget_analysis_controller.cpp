/*
 * Shows a budget's planned amounts against the actual ones as the server computes them, and asks
 * the server to recompute the actual ones. Both requests need the budget that onInit reads from
 * the route, and both stop with a failure status when it has no id. A successful recompute starts
 * loadBudgetData again, whose reply fills the lines and totals that runPrint later hands to the
 * report. Listeners follow along through changed(), emitted after each status change.
 */
#include "controller/online_controller/budgets/online_budget_analysis_controller.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/budgets/online_budgets_data.h"
#include "documents/budget_print/budget_report_print.h"

#include <QPointer>

void OnlineBudgetAnalysisControllerImp::onInit() {
    // This stored branch serves the printed report's name; loadBudgetData does not send it. An
    // empty preference leaves it unset, which prints like "all".
    const QString pref = prefs().getString(QStringLiteral("branch_id"));
    if (!pref.isEmpty()) m_branchId = pref;
    // Must come before the load below, which fails without a budget.
    readRouteBudget();
    QPointer<OnlineBudgetAnalysisControllerImp> guard(this);
    m_branches.ensureBranchesInitialized([guard] {
        if (guard) guard->loadBudgetData();
    });
}

void OnlineBudgetAnalysisControllerImp::loadBudgetData() {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    if (!budget() || !budget()->id) {
        Console::print(failureLogText() + translateDatabase(QStringLiteral("لم تُختر موازنة"), QStringLiteral("No budget was chosen")));
        setStatus(StatusRequest::failure);
        Q_EMIT changed();
        return;
    }
    // Numbers the loads so that only the newest reply counts: if the period changes while load 1
    // is under way, load 2 starts and the reply to 1 is dropped, even when it comes in last.
    const int serial = ++m_loadSerial;
    const Crud::FormFields fields{{QStringLiteral("budget_id"), QString::number(*budget()->id)},
                                  {QStringLiteral("period"), selectedPeriod()}};
    OnlineBudgetsData().vsActual(fields, this, [this, serial](const CrudResult& r) {
        if (serial != m_loadSerial) return;
        if (!r.isSuccess()) {
            setStatus(r.status);
        } else if (CrudOutcome::ofList(r, kReplyReading) != StatusRequest::success) {
            // A refusal ends here with the status chosen by kReplyReading, and the lines and
            // totals keep their former values.
            setStatus(CrudOutcome::ofList(r, kReplyReading));
        } else {
            BudgetAnalysisReply reply =
                BudgetAnalysisReply::fromJson(r.data.value(QStringLiteral("data")).toObject().toVariantMap());
            // Must be read before the move on the next line, after which reply.lines no longer
            // holds the rows to test.
            const bool any = !reply.lines.isEmpty();
            setLines(std::move(reply.lines));
            setTotals(reply.totals);
            setStatus(any ? StatusRequest::success : StatusRequest::empty);
        }
        Q_EMIT changed();
    });
}

void OnlineBudgetAnalysisControllerImp::updateActualAmounts() {
    const QString errorTitle = translateDatabase("خطأ", "Error");
    if (!budget() || !budget()->id) {
        setStatus(StatusRequest::failure);
        Q_EMIT changed();
        CustomDefaultDialogs::error(errorTitle, translateDatabase(QStringLiteral("لم تُختر موازنة"), QStringLiteral("No budget was chosen")));
        return;
    }
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    OnlineBudgetsData().updateActuals({{QStringLiteral("budget_id"), QString::number(*budget()->id)}}, this,
                                      [this, errorTitle](const CrudResult& r) {
                                          if (!r.isSuccess()) {
                                              setStatus(r.status);
                                              Q_EMIT changed();
                                              return;
                                          }
                                          if (CrudOutcome::succeeded(r.data)) {
                                              // Starts the reload and returns at once, so the
                                              // success message below does not wait for the new
                                              // figures.
                                              loadBudgetData();
                                              CustomDefaultDialogs::success(
                                                  translateDatabase("نجاح", "Success"),
                                                  translateDatabase("تم تحديث المبالغ الفعلية", "Actual amounts updated"));
                                              return;
                                          }
                                          const QJsonValue m = r.data.value(QStringLiteral("message"));
                                          // The request got through but the update was refused.
                                          // The lines and totals were not touched, so the status
                                          // goes back from loading to success and the refusal
                                          // shows in the dialog alone.
                                          setStatus(StatusRequest::success);
                                          Q_EMIT changed();
                                          CustomDefaultDialogs::error(
                                              errorTitle, m.isString() && !m.toString().isEmpty()
                                                              ? m.toString()
                                                              : translateDatabase("فشل التحديث", "Update failed"));
                                      });
}

// Three results: nullopt when no single branch applies, the translated name when the id is among
// the loaded branches, and empty text when it is not.
std::optional<QString> OnlineBudgetAnalysisControllerImp::printedBranchName() const {
    if (!m_branchId || *m_branchId == BranchesMixin::kAll) return std::nullopt;
    for (const BranchesModel& b : m_branches.branches())
        if (b.id == *m_branchId) return translateDatabase(b.nameAr.value_or(QString()), b.nameEn.value_or(QString()));
    // A branch is set but not in the list; empty text keeps this case apart from the nullopt of
    // "all".
    return QString();
}

void OnlineBudgetAnalysisControllerImp::runPrint(std::function<void()> done) {
    BudgetReportPrint::printOnline(printedBranchName(), budget(), lines(), selectedPeriod(), totals(), std::move(done));
}
