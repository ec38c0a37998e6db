#include "controller/local_controller/budgets/local_budgets_edit_controller.h"

#include "controller/local_controller/budgets/budget_error_text.h"
#include "controller/local_controller/budgets/local_budgets_view_controller.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/budgets/local_budgets_data.h"

#include <exception>
#include <stdexcept>

void LocalBudgetsEditControllerImp::runSave() {
    Q_EMIT changed();
    try {
        if (!budget() || !budget()->id) throw std::runtime_error("no budget to edit");
        LocalBudgetsData().editData({{QStringLiteral("id"), *budget()->id},
                                     {QStringLiteral("budget_name"), budgetName.text()},
                                     {QStringLiteral("start_date"), startDate.text()},
                                     {QStringLiteral("end_date"), endDate.text()},
                                     {QStringLiteral("notes"), notes.text().isNull() ? QString(QLatin1String("")) : notes.text()},
                                     {QStringLiteral("budget_type"), budgetType()}});
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(translateDatabase("خطأ", "Error"), BudgetErrorText::of(e));
        endSave();
        return;
    }
    endSave();
    if (Navigator* nav = Navigator::get()) nav->offAllNamed(viewRoute());
    if (auto* list = Services::find<LocalBudgetsViewControllerImp>()) list->getData();
    CustomDefaultDialogs::success(translateDatabase("نجاح", "Success"),
                                  translateDatabase("تم تعديل الموازنة بنجاح", "Budget updated successfully"));
}
