#include "routes/app_routes.h"
#include "routes/shared_routes.h"

const QList<AppRoute>& localRoutes() {
    static const QList<AppRoute> routes = {
        splashRoute(),
        helpCenterRoute(),
    };
    return routes;
}
