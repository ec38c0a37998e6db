#include "routes/accounts_routes.h"

#include "controller/local_controller/accounts/local_accounts_add_controller.h"
#include "controller/local_controller/accounts/local_accounts_edit_controller.h"
#include "controller/local_controller/accounts/local_accounts_view_controller.h"
#include "controller/online_controller/accounts/online_accounts_add_controller.h"
#include "controller/online_controller/accounts/online_accounts_edit_controller.h"
#include "controller/online_controller/accounts/online_accounts_view_controller.h"
#include "screen/local_screen/accounts/local_accounts_add.h"
#include "screen/local_screen/accounts/local_accounts_edit.h"
#include "screen/local_screen/accounts/local_accounts_view.h"
#include "screen/online_screen/accounts/online_accounts_add.h"
#include "screen/online_screen/accounts/online_accounts_edit.h"
#include "screen/online_screen/accounts/online_accounts_view.h"

namespace AccountsRoutes {

namespace {

template <class Page, class C>
AppRoute accountsRoute(const char* name, const char* pageClass) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {}};
}

}  // namespace

AppRoute localAccountsView() {
    return accountsRoute<LocalAccountsView, LocalAccountsViewControllerImp>("/localAccountsView", "LocalAccountsView");
}
AppRoute localAccountsAdd() {
    return accountsRoute<LocalAccountsAdd, LocalAccountsAddControllerImp>("/localAccountsAdd", "LocalAccountsAdd");
}
AppRoute localAccountsEdit() {
    return accountsRoute<LocalAccountsEdit, LocalAccountsEditControllerImp>("/localAccountsEdit", "LocalAccountsEdit");
}
AppRoute onlineAccountsView() {
    return accountsRoute<OnlineAccountsView, OnlineAccountsViewControllerImp>("/onlineAccountsView", "OnlineAccountsView");
}
AppRoute onlineAccountsAdd() {
    return accountsRoute<OnlineAccountsAdd, OnlineAccountsAddControllerImp>("/onlineAccountsAdd", "OnlineAccountsAdd");
}
AppRoute onlineAccountsEdit() {
    return accountsRoute<OnlineAccountsEdit, OnlineAccountsEditControllerImp>("/onlineAccountsEdit", "OnlineAccountsEdit");
}

}  // namespace AccountsRoutes
