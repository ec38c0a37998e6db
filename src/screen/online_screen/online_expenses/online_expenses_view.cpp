/*
 * Wraps the shared expenses list page for online use. The constructor turns the registered
 * controller's operations into hooks, and the list page calls them to reload, add, edit, delete
 * and print.
 */
#include "screen/online_screen/online_expenses/online_expenses_view.h"

#include "controller/expenses/expenses_view_controller.h"
#include "core/services/service_registry.h"
#include "widget/expenses/expenses_list_page.h"

#include <QPointer>
#include <QVBoxLayout>

OnlineExpensesView::OnlineExpensesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineExpensesView"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* c = Services::find<ExpensesViewControllerImp>();
    // Without a controller the page stays blank and page() returns null.
    if (!c) return;
    // Each hook copies this guard and does nothing once the controller has been destroyed.
    QPointer<ExpensesViewControllerImp> guard(c);
    ExpensesListHooks hooks;
    hooks.online = true;
    hooks.branches = &c->branches();
    hooks.retry = [guard] {
        if (guard) guard->getData();
    };
    hooks.add = [guard] {
        if (guard) guard->goToAddExpense();
    };
    hooks.edit = [guard](const ExpensesModel& e) {
        if (guard) guard->goToEditExpense(e);
    };
    hooks.remove = [guard](const ExpensesModel& e, std::function<void(bool)> done) {
                   // An expense without an invoice name passes an empty string; done travels on to
                   // the controller.
                   if (guard) guard->deleteExpense(e.id, e.expenseInvoice.value_or(QString()), std::move(done));
               };
    hooks.print = [guard] {
        if (guard) guard->printExpensesReport();
    };
    m_page = new ExpensesListPage(c, std::move(hooks));
    root->addWidget(m_page);
}
