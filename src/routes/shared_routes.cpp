/*
 * Builds the splash route with its single controller and passes on the help centre route exactly
 * as HelpRoutes makes it.
 */
#include "routes/shared_routes.h"

#include "controller/splash/splash_controller.h"
#include "routes/help_routes.h"
#include "screen/splash/splash_screen.h"

AppRoute splashRoute() {
    return {QStringLiteral("/splash"), QStringLiteral("SplashScreen"), BindingKind::Single,
            {controllerOf<SplashController>()}, pageOf<SplashScreen>(), {}};
}

AppRoute helpCenterRoute() { return HelpRoutes::helpCenter(); }
