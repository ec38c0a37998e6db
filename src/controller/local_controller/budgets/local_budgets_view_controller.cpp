/*
 * Lists the local budgets of the selected year and approves or deletes one of them. Both actions
 * pass guardManage first and stop with an error dialog if the database throws. Approval reads the
 * list again, while deletion drops the row from the list already held.
 */
#include "controller/local_controller/budgets/local_budgets_view_controller.h"

#include "controller/budgets/budget_acting_user.h"
#include "controller/budgets/budget_error_text.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/budgets/local_budgets_data.h"

#include <exception>

void LocalBudgetsViewControllerImp::getData(std::function<void()> done) {
    // The old list is emptied and announced along with loading, so rows of a previously selected
    // year are not shown under the new one.
    clearBudgets();
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const QVariantList rows = LocalBudgetsData().getBudgetsByYear(selectedYear());
        QList<BudgetModel> budgets;
        budgets.reserve(rows.size());
        for (const QVariant& r : rows) budgets.append(BudgetModel::fromJson(r.toMap()));
        setBudgets(std::move(budgets));
        // Tests rows, because budgets has been moved from by now.
        setStatus(rows.isEmpty() ? StatusRequest::empty : StatusRequest::success);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("❌ خطأ في جلب الموازنات: ") + BudgetErrorText::of(e));
        clearBudgets();
        setStatus(StatusRequest::failure);
    }
    Q_EMIT changed();
    // Runs after success, an empty year and a caught failure alike, so a waiting caller is
    // released in each case.
    if (done) done();
}

void LocalBudgetsViewControllerImp::approveBudget(qint64 id) {
    if (!BudgetActingUser::guardManage()) return;
    try {
        LocalBudgetsData().approveBudget(id, BudgetActingUser::id());
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), BudgetErrorText::of(e));
        return;
    }
    getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم اعتماد الموازنة بنجاح", "Budget approved successfully"));
}

void LocalBudgetsViewControllerImp::deleteBudget(const QString& id) {
    if (!BudgetActingUser::guardManage()) return;
    try {
        LocalBudgetsData().deleteData(id);
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), BudgetErrorText::of(e));
        return;
    }
    // Reached only when deleteData did not throw, so a budget that failed to delete stays in the
    // list.
    dropDeleted(id);
    Q_EMIT changed();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم حذف الموازنة بنجاح", "Budget deleted successfully"));
}
