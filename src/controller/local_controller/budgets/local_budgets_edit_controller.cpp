/*
 * Saves changes to an existing local budget's header through editData. Only the name, dates, notes
 * and type are sent with the id; the year, status and budget lines are not part of the update.
 */
#include "controller/local_controller/budgets/local_budgets_edit_controller.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/budgets/local_budgets_data.h"

#include <exception>
#include <stdexcept>

void LocalBudgetsEditControllerImp::runSave() {
    Q_EMIT changed();
    saveLocally([this] {
        // Checked inside the function given to saveLocally, so a missing budget reaches it as an
        // exception, just as a database error does.
        if (!budget() || !budget()->id) throw std::runtime_error("no budget to edit");
        LocalBudgetsData().editData({{QStringLiteral("id"), *budget()->id},
                                     {QStringLiteral("budget_name"), budgetName.text()},
                                     {QStringLiteral("start_date"), startDate.text()},
                                     {QStringLiteral("end_date"), endDate.text()},
                                     {QStringLiteral("notes"), notes.text().isNull() ? QString(QLatin1String("")) : notes.text()},
                                     {QStringLiteral("budget_type"), budgetType()}});
    }, translateDatabase("تم تعديل الموازنة بنجاح", "Budget updated successfully"));
}
