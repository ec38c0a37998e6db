#include "routes/expenses_routes.h"

#include "controller/expenses/expenses_add_controller.h"
#include "controller/expenses/expenses_edit_controller.h"
#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "data/data_source/remote/expenses_data/online_expenses_store.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/local_expenses/local_expenses_edit.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "screen/online_screen/online_expenses/online_expenses_add.h"
#include "screen/online_screen/online_expenses/online_expenses_edit.h"
#include "screen/online_screen/online_expenses/online_expenses_view.h"

namespace ExpensesRoutes {

namespace {

// Both systems bind the same controller; the route picks its store.
template <class Page, class C, class Store>
AppRoute expenseRoute(const char* name, const char* pageClass, BindingKind kind) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), kind,
            {controllerOver<C, Store>()}, pageOf<Page>(), {}};
}

}  // namespace

// Each route keeps its controller while its page is on the stack.
AppRoute localExpensesView() {
    return expenseRoute<LocalExpensesView, ExpensesViewControllerImp, LocalExpensesStore>("/localExpensesView", "LocalExpensesView",
                                                                           BindingKind::Single);
}
AppRoute localExpensesAdd() {
    return expenseRoute<LocalExpensesAdd, ExpensesAddControllerImp, LocalExpensesStore>("/localExpensesAdd", "LocalExpensesAdd",
                                                                         BindingKind::Single);
}
AppRoute localExpensesEdit() {
    return expenseRoute<LocalExpensesEdit, ExpensesEditControllerImp, LocalExpensesStore>("/localExpensesEdit", "LocalExpensesEdit",
                                                                           BindingKind::Single);
}
AppRoute onlineExpensesView() {
    return expenseRoute<OnlineExpensesView, ExpensesViewControllerImp, OnlineExpensesStore>("/onlineExpensesView", "OnlineExpensesView",
                                                                             BindingKind::Single);
}
AppRoute onlineExpensesAdd() {
    return expenseRoute<OnlineExpensesAdd, ExpensesAddControllerImp, OnlineExpensesStore>("/onlineExpensesAdd", "OnlineExpensesAdd",
                                                                           BindingKind::Single);
}
AppRoute onlineExpensesEdit() {
    return expenseRoute<OnlineExpensesEdit, ExpensesEditControllerImp, OnlineExpensesStore>("/onlineExpensesEdit", "OnlineExpensesEdit",
                                                                             BindingKind::Single);
}

}  // namespace ExpensesRoutes
