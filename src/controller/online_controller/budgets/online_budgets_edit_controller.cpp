/*
 * Saves changes to an existing budget's header on the server. onInit takes the budget from the
 * route, and runSave sends its id with the form's texts. A failure or refusal ends the save and
 * leaves the form open with an error; a success goes to the list screen, reloads it and announces
 * the result.
 */
#include "controller/online_controller/budgets/online_budgets_edit_controller.h"

#include "controller/online_controller/budgets/online_budgets_view_controller.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/budgets/online_budgets_data.h"

#include <QCoreApplication>
#include <QTimer>

void OnlineBudgetsEditControllerImp::onInit() {
    readRouteBudget();
    m_branches.ensureBranchesInitialized();
}

void OnlineBudgetsEditControllerImp::runSave() {
    const QString errorTitle = translateDatabase("خطأ", "Error");
    // Without an id the server could not tell which budget to change. endSave must still run, or
    // the form would stay in its saving state.
    if (!budget() || !budget()->id) {
        endSave();
        CustomDefaultDialogs::error(errorTitle, translateDatabase(QStringLiteral("لا توجد موازنة للتعديل"), QStringLiteral("There is no budget to edit")));
        return;
    }
    // The year and the lines are not part of this request, so changing them in the form would not
    // reach the server.
    const Crud::FormFields fields{{QStringLiteral("id"), QString::number(*budget()->id)},
                                  {QStringLiteral("budget_name"), budgetName.text()},
                                  {QStringLiteral("start_date"), startDate.text()},
                                  {QStringLiteral("end_date"), endDate.text()},
                                  {QStringLiteral("budget_type"), budgetType()},
                                  {QStringLiteral("notes"), notes.text()}};
    OnlineBudgetsData().editData(fields, this, [this, errorTitle](const CrudResult& r) {
        const QString failed = translateDatabase("فشل تعديل الموازنة", "Failed to update budget");
        if (!r.isSuccess()) {
            endSave();
            CustomDefaultDialogs::error(errorTitle, r.error.isEmpty() ? failed : r.error);
            return;
        }
        if (!CrudOutcome::succeeded(r.data)) {
            endSave();
            const QJsonValue m = r.data.value(QStringLiteral("message"));
            // The server's own reason is preferred; a missing, blank or non-text message falls
            // back to the general one.
            CustomDefaultDialogs::error(errorTitle, m.isString() && !m.toString().trimmed().isEmpty() ? m.toString() : failed);
            return;
        }
        // Ends the save while the controller is certain to exist, before the route change is
        // queued.
        endSave();
        Navigator* nav = Navigator::get();
        // Copied into the lambda, which must not use this once the controller is gone.
        const QString route = viewRoute();
        // The route change deletes this controller: leave after this reply.
        QTimer::singleShot(0, nav ? static_cast<QObject*>(nav) : qApp, [nav, route] {
            if (nav) nav->offAllNamed(route);
            const auto announce = [] {
                CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                              translateDatabase("تم تعديل الموازنة بنجاح", "Budget updated successfully"));
            };
            // Searched for only after the navigation, for the list may belong to the screen just
            // opened.
            if (auto* list = Services::find<OnlineBudgetsViewControllerImp>())
                list->getData(announce);
            else
                announce();
        });
    });
}
