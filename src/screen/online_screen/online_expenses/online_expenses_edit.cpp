/*
 * Mounts the expense edit form on the online edit page, using the registered controller and its
 * online parts.
 */
#include "screen/online_screen/online_expenses/online_expenses_edit.h"

#include "controller/expenses/expenses_edit_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"

OnlineExpensesEdit::OnlineExpensesEdit(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineExpensesEdit"));
    auto* c = Services::find<ExpensesEditControllerImp>();
    if (!c) {
        // Without a registered controller an empty form is mounted, so m_form is still assigned.
        m_form = mountEmptyExpenseForm(this);
        return;
    }
    m_form = buildExpenseEditForm(this, c, expenseOnlineParts(c));
}
