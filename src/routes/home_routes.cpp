#include "routes/home_routes.h"

#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/local/home/local_home_store.h"
#include "data/data_source/remote/home/online_home_store.h"
#include "screen/local_screen/home/local_home.h"
#include "screen/online_screen/home/online_home.h"

#include <memory>

namespace {

// The one dashboard controller over the system's store.
template <class Store> ControllerSpec dashboardOver() {
    return controllerOver<HomeDashboardController, Store>();
}

}  // namespace

namespace HomeRoutes {

AppRoute localHome() {
    return {QStringLiteral("/localHome"), QStringLiteral("LocalHome"), BindingKind::Single,
            {dashboardOver<LocalHomeStore>()}, pageOf<LocalHome>(), {}, true};
}

AppRoute onlineHome() {
    return {QStringLiteral("/onlineHome"), QStringLiteral("OnlineHome"), BindingKind::Single,
            {dashboardOver<OnlineHomeStore>()}, pageOf<OnlineHome>(), {}, true};
}

}  // namespace HomeRoutes
