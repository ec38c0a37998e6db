/*
 * Builds the manager screens and the login log of both systems, all of them behind an
 * administrator check. One template joins the page, its controller and the system's store, and
 * adds the middleware made by adminOnly(). The online flag travels from each route into that
 * middleware and on to AdminRouteGuard, so the check is made for the system the route belongs to.
 */
#include "routes/users_routes.h"

#include "controller/login_log/login_log_controller.h"
#include "controller/managers/admin_route_guard.h"
#include "controller/managers/managers_add_controller.h"
#include "controller/managers/managers_edit_controller.h"
#include "controller/managers/managers_view_controller.h"
#include "data/data_source/local/auth_data/local_login_log_store.h"
#include "data/data_source/local/managers_data/local_managers_store.h"
#include "data/data_source/remote/auth_data/online_login_log_store.h"
#include "data/data_source/remote/managers_data/online_managers_store.h"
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

// An administrator's screen: its one controller over the store of its system.
template <class Page, class C, class Store>
AppRoute adminRoute(const char* name, const char* pageClass, bool online) {
    // The flag and the store type are given separately and must name the same system: an online
    // store with false would have the guard check the local side.
    return {QString::fromLatin1(name), QString::fromLatin1(pageClass), BindingKind::Single,
            {controllerOver<C, Store>()}, pageOf<Page>(),
            {adminOnly(online)}};
}

}  // namespace

Middleware adminOnly(bool online) {
    // Only the flag is captured, by value, so the middleware can outlive this call. The guard is
    // asked each time the middleware runs, not when the route is built, so its answer reflects the
    // state at that moment. The route name and arguments play no part.
    return [online](const QString&, const QVariant&) { return AdminRouteGuard::refusal(online); };
}

AppRoute localViewManagers() {
    return adminRoute<LocalManagersView, ManagersViewControllerImp, LocalManagersStore>("/localViewManagers", "LocalManagersView", false);
}
AppRoute localAddManagers() {
    return adminRoute<LocalManagersAdd, ManagersAddControllerImp, LocalManagersStore>("/localAddManagers", "LocalManagersAdd", false);
}
AppRoute localEditManagers() {
    return adminRoute<LocalManagersEdit, ManagersEditControllerImp, LocalManagersStore>("/localEditManagers", "LocalManagersEdit", false);
}
AppRoute localLoginLog() {
    // The login log goes through the same template as the manager screens, so it carries the same
    // administrator check.
    return adminRoute<LocalLoginLogScreen, LoginLogController, LocalLoginLogStore>("/local_login_log", "LocalLoginLogScreen", false);
}
AppRoute onlineViewManagers() {
    // The online routes reuse the local controller classes and pass true, which sends the guard to
    // the online side.
    return adminRoute<OnlineManagersView, ManagersViewControllerImp, OnlineManagersStore>("/onlineViewManagers", "OnlineManagersView", true);
}
AppRoute onlineAddManagers() {
    return adminRoute<OnlineManagersAdd, ManagersAddControllerImp, OnlineManagersStore>("/onlineAddManagers", "OnlineManagersAdd", true);
}
AppRoute onlineEditManagers() {
    return adminRoute<OnlineManagersEdit, ManagersEditControllerImp, OnlineManagersStore>("/onlineEditManagers", "OnlineManagersEdit", true);
}
AppRoute onlineLoginLog() {
    return adminRoute<OnlineLoginLogScreen, LoginLogController, OnlineLoginLogStore>("/online_login_log", "OnlineLoginLogScreen", true);
}

}  // namespace UsersRoutes
