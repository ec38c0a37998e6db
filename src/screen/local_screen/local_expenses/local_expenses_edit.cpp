/*
 * Hosts the expense edit form in a plain widget: a found edit controller gets the full form, and a
 * missing one gets an empty form, so the screen still opens.
 */
#include "screen/local_screen/local_expenses/local_expenses_edit.h"

#include "controller/expenses/expenses_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"

LocalExpensesEdit::LocalExpensesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalExpensesEdit"));
    auto* c = Services::find<ExpensesEditControllerImp>();
    if (!c) {
        m_form = mountEmptyExpenseForm(this);
        return;
    }
    m_form = buildExpenseEditForm(this, c, std::nullopt);
}
