/*
 * Decides whether an administrators' route may open, answering with an empty string or the route
 * to go to instead.
 */
#include "controller/managers/admin_route_guard.h"

#include "controller/auth/system_login_controller.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"

namespace AdminRouteGuard {

QString refusal(bool online) {
    if (PermissionService::guardAdmin()) return {};
    MyServices* s = MyServices::instance();
    // No services or no stored id counts as signed out; the null test must come first.
    if (!s || !s->sharedPreferences().contains(QStringLiteral("id"))) return QStringLiteral("/systemLogin");
    return SystemLoginControllerImp::homeRoute(online, PermissionService::userType());
}

}  // namespace AdminRouteGuard
