#include "routes/home_routes.h"

#include "controller/local_controller/home/local_home_controller.h"
#include "controller/online_controller/home/online_home_controller.h"
#include "screen/local_screen/home/local_home.h"
#include "screen/online_screen/home/online_home.h"

namespace HomeRoutes {

AppRoute localHome() {
    return {QStringLiteral("/localHome"), QStringLiteral("LocalHome"), BindingKind::Single,
            {controllerOf<LocalHomeController>()}, pageOf<LocalHome>(), {}, true};
}

AppRoute onlineHome() {
    return {QStringLiteral("/onlineHome"), QStringLiteral("OnlineHome"), BindingKind::Single,
            {controllerOf<OnlineHomeController>()}, pageOf<OnlineHome>(), {}, true};
}

}  // namespace HomeRoutes
