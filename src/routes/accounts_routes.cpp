/*
 * Describes the chart-of-accounts pages as routes, tying a route name to a page widget and the
 * controller behind it. Calling one of these functions creates neither page nor controller: it
 * returns an AppRoute holding callables, which do the making when runBinding and the page builder
 * are run. The local and online functions name the same controller classes and differ in page,
 * store and route name.
 */
#include "routes/accounts_routes.h"

#include "controller/accounts/accounts_add_controller.h"
#include "controller/accounts/accounts_edit_controller.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "data/data_source/local/accounts/local_accounts_store.h"
#include "data/data_source/remote/accounts/online_accounts_store.h"
#include "screen/local_screen/accounts/local_accounts_add.h"
#include "screen/local_screen/accounts/local_accounts_edit.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "screen/online_screen/accounts/online_accounts_add.h"
#include "screen/online_screen/accounts/online_accounts_edit.h"
#include "screen/online_screen/accounts/online_accounts_view.h"

namespace AccountsRoutes {

namespace {

// The one controller of the page over the system's store.
template <class Page, class C, class Store>
AppRoute accountsRoute(const char* name, const char* pageClass) {
    // The names arrive as pointers, so QStringLiteral, which needs a literal, cannot be used here;
    // keep them plain ASCII for fromLatin1. The braces fill AppRoute in member order.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localAccountsView() {
    return accountsRoute<LocalAccountsView, AccountsTreeController, LocalAccountsStore>("/localAccountsView", "LocalAccountsView");
}
AppRoute localAccountsAdd() {
    return accountsRoute<LocalAccountsAdd, AccountsAddControllerImp, LocalAccountsStore>("/localAccountsAdd", "LocalAccountsAdd");
}
AppRoute localAccountsEdit() {
    return accountsRoute<LocalAccountsEdit, AccountsEditControllerImp, LocalAccountsStore>("/localAccountsEdit", "LocalAccountsEdit");
}
// Uses the same registry key as the local tree, the controller's class name. A controller still
// registered under it is kept, along with the store it was made with.
AppRoute onlineAccountsView() {
    return accountsRoute<OnlineAccountsView, AccountsTreeController, OnlineAccountsStore>("/onlineAccountsView", "OnlineAccountsView");
}
AppRoute onlineAccountsAdd() {
    return accountsRoute<OnlineAccountsAdd, AccountsAddControllerImp, OnlineAccountsStore>("/onlineAccountsAdd", "OnlineAccountsAdd");
}
AppRoute onlineAccountsEdit() {
    return accountsRoute<OnlineAccountsEdit, AccountsEditControllerImp, OnlineAccountsStore>("/onlineAccountsEdit", "OnlineAccountsEdit");
}

}  // namespace AccountsRoutes
