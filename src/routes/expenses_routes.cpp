#include "routes/expenses_routes.h"

#include "controller/local_controller/local_expenses_controller/local_expenses_add_controller.h"
#include "controller/local_controller/local_expenses_controller/local_expenses_edit_controller.h"
#include "controller/local_controller/local_expenses_controller/local_expenses_view_controller.h"
#include "controller/online_controller/online_expenses_controller/online_expenses_add_controller.h"
#include "controller/online_controller/online_expenses_controller/online_expenses_edit_controller.h"
#include "controller/online_controller/online_expenses_controller/online_expenses_view_controller.h"
#include "screen/local_screen/local_expenses/local_expenses_add.h"
#include "screen/local_screen/local_expenses/local_expenses_edit.h"
#include "screen/local_screen/local_expenses/local_expenses_view.h"
#include "screen/online_screen/online_expenses/online_expenses_add.h"
#include "screen/online_screen/online_expenses/online_expenses_edit.h"
#include "screen/online_screen/online_expenses/online_expenses_view.h"

namespace ExpensesRoutes {

namespace {

template <class Page, class C>
AppRoute expenseRoute(const char* name, const char* pageClass, BindingKind kind) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), kind, {controllerOf<C>()}, pageOf<Page>(), {}};
}

}  // namespace

// Each route keeps its controller while its page is on the stack.
AppRoute localExpensesView() {
    return expenseRoute<LocalExpensesView, LocalViewExpensesControllerImp>("/localExpensesView", "LocalExpensesView",
                                                                           BindingKind::Single);
}
AppRoute localExpensesAdd() {
    return expenseRoute<LocalExpensesAdd, LocalAddExpensesControllerImp>("/localExpensesAdd", "LocalExpensesAdd",
                                                                         BindingKind::Single);
}
AppRoute localExpensesEdit() {
    return expenseRoute<LocalExpensesEdit, LocalEditExpensesControllerImp>("/localExpensesEdit", "LocalExpensesEdit",
                                                                           BindingKind::Single);
}
AppRoute onlineExpensesView() {
    return expenseRoute<OnlineExpensesView, OnlineExpensesViewControllerImp>("/onlineExpensesView", "OnlineExpensesView",
                                                                             BindingKind::Single);
}
AppRoute onlineExpensesAdd() {
    return expenseRoute<OnlineExpensesAdd, OnlineExpensesAddControllerImp>("/onlineExpensesAdd", "OnlineExpensesAdd",
                                                                           BindingKind::Single);
}
AppRoute onlineExpensesEdit() {
    return expenseRoute<OnlineExpensesEdit, OnlineExpensesEditControllerImp>("/onlineExpensesEdit", "OnlineExpensesEdit",
                                                                             BindingKind::Single);
}

}  // namespace ExpensesRoutes
