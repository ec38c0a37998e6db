#include "routes/users_routes.h"

#include "controller/local_controller/local_auth_controller/local_login_log_controller.h"
#include "controller/local_controller/local_managers_controller/local_add_managers_controller.h"
#include "controller/local_controller/local_managers_controller/local_edit_managers_controller.h"
#include "controller/local_controller/local_managers_controller/local_view_managers_controller.h"
#include "controller/managers/admin_route_guard.h"
#include "controller/online_controller/online_auth_controller/online_login_log_controller.h"
#include "controller/online_controller/online_managers_controller/online_add_managers_controller.h"
#include "controller/online_controller/online_managers_controller/online_edit_managers_controller.h"
#include "controller/online_controller/online_managers_controller/online_view_managers_controller.h"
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

}  // namespace

Middleware adminOnly(bool online) {
    return [online](const QString&, const QVariant&) { return AdminRouteGuard::refusal(online); };
}

AppRoute localViewManagers() {
    return adminRoute<LocalManagersView, LocalViewManagersControllerImp>("/localViewManagers", "LocalManagersView", false);
}
AppRoute localAddManagers() {
    return adminRoute<LocalManagersAdd, LocalAddManagersControllerImp>("/localAddManagers", "LocalManagersAdd", false);
}
AppRoute localEditManagers() {
    return adminRoute<LocalManagersEdit, LocalEditManagersControllerImp>("/localEditManagers", "LocalManagersEdit", false);
}
AppRoute localLoginLog() {
    return adminRoute<LocalLoginLogScreen, LocalLoginLogController>("/local_login_log", "LocalLoginLogScreen", false);
}
AppRoute onlineViewManagers() {
    return adminRoute<OnlineManagersView, OnlineViewManagersControllerImp>("/onlineViewManagers", "OnlineManagersView", true);
}
AppRoute onlineAddManagers() {
    return adminRoute<OnlineManagersAdd, OnlineAddManagersControllerImp>("/onlineAddManagers", "OnlineManagersAdd", true);
}
AppRoute onlineEditManagers() {
    return adminRoute<OnlineManagersEdit, OnlineEditManagersControllerImp>("/onlineEditManagers", "OnlineManagersEdit", true);
}
AppRoute onlineLoginLog() {
    return adminRoute<OnlineLoginLogScreen, OnlineLoginLogController>("/online_login_log", "OnlineLoginLogScreen", true);
}

}  // namespace UsersRoutes
