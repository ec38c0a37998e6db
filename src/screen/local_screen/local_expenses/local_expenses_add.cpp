/*
 * Hosts the expense entry form in a plain widget: a found add controller gets the full form, and a
 * missing one gets an empty form, so the screen still opens.
 */
#include "screen/local_screen/local_expenses/local_expenses_add.h"

#include "controller/expenses/expenses_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"

LocalExpensesAdd::LocalExpensesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalExpensesAdd"));
    auto* c = Services::find<ExpensesAddControllerImp>();
    if (!c) {
        m_form = mountEmptyExpenseForm(this);
        return;
    }
    m_form = buildExpenseEntryForm(this, c, std::nullopt);
}
