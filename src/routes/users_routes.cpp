#include "routes/users_routes.h"

#include "controller/local_controller/local_auth_controller/local_login_log_controller.h"
#include "controller/managers/admin_route_guard.h"
#include "controller/managers/managers_add_controller.h"
#include "controller/managers/managers_edit_controller.h"
#include "controller/managers/managers_view_controller.h"
#include "data/data_source/local/managers_data/local_managers_store.h"
#include "data/data_source/remote/managers_data/online_managers_store.h"
#include "controller/online_controller/online_auth_controller/online_login_log_controller.h"
#include "screen/local_screen/local_auth/local_login_log_screen.h"
#include "screen/local_screen/local_managers/local_managers_add.h"
#include "screen/local_screen/local_managers/local_managers_edit.h"
#include "screen/local_screen/local_managers/local_managers_view.h"
#include "screen/online_screen/online_auth/online_login_log_screen.h"
#include "screen/online_screen/online_managers/online_managers_add.h"
#include "screen/online_screen/online_managers/online_managers_edit.h"
#include "screen/online_screen/online_managers/online_managers_view.h"

namespace UsersRoutes {

namespace {

template <class Page, class C>
AppRoute adminRoute(const char* name, const char* pageClass, bool online) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single, {controllerOf<C>()},
            pageOf<Page>(), {adminOnly(online)}};
}

// A user screen: its one controller over the store of its system.
template <class Page, class C, class Store>
AppRoute managersRoute(const char* name, const char* pageClass, bool online) {
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOf<C>(std::function<C*()>([] { return new C(std::make_unique<Store>()); }))}, pageOf<Page>(),
            {adminOnly(online)}};
}

}  // namespace

Middleware adminOnly(bool online) {
    return [online](const QString&, const QVariant&) { return AdminRouteGuard::refusal(online); };
}

AppRoute localViewManagers() {
    return managersRoute<LocalManagersView, ManagersViewControllerImp, LocalManagersStore>("/localViewManagers", "LocalManagersView", false);
}
AppRoute localAddManagers() {
    return managersRoute<LocalManagersAdd, ManagersAddControllerImp, LocalManagersStore>("/localAddManagers", "LocalManagersAdd", false);
}
AppRoute localEditManagers() {
    return managersRoute<LocalManagersEdit, ManagersEditControllerImp, LocalManagersStore>("/localEditManagers", "LocalManagersEdit", false);
}
AppRoute localLoginLog() {
    return adminRoute<LocalLoginLogScreen, LocalLoginLogController>("/local_login_log", "LocalLoginLogScreen", false);
}
AppRoute onlineViewManagers() {
    return managersRoute<OnlineManagersView, ManagersViewControllerImp, OnlineManagersStore>("/onlineViewManagers", "OnlineManagersView", true);
}
AppRoute onlineAddManagers() {
    return managersRoute<OnlineManagersAdd, ManagersAddControllerImp, OnlineManagersStore>("/onlineAddManagers", "OnlineManagersAdd", true);
}
AppRoute onlineEditManagers() {
    return managersRoute<OnlineManagersEdit, ManagersEditControllerImp, OnlineManagersStore>("/onlineEditManagers", "OnlineManagersEdit", true);
}
AppRoute onlineLoginLog() {
    return adminRoute<OnlineLoginLogScreen, OnlineLoginLogController>("/online_login_log", "OnlineLoginLogScreen", true);
}

}  // namespace UsersRoutes
