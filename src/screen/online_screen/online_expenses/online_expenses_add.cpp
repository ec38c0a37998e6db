/*
 * Mounts the expense entry form on the online add page, using the registered controller and its
 * online parts.
 */
#include "screen/online_screen/online_expenses/online_expenses_add.h"

#include "controller/expenses/expenses_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expense_form_pages.h"

OnlineExpensesAdd::OnlineExpensesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineExpensesAdd"));
    auto* c = Services::find<ExpensesAddControllerImp>();
    if (!c) {
        // Without a registered controller an empty form is mounted instead.
        m_form = mountEmptyExpenseForm(this);
        return;
    }
    m_form = buildExpenseEntryForm(this, c, expenseOnlineParts(c));
}
