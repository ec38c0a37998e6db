#include "routes/shared_routes.h"

#include "controller/splash/splash_controller.h"
#include "screen/splash/splash_screen.h"

AppRoute splashRoute() {
    return {QStringLiteral("/splash"), QStringLiteral("SplashScreen"), BindingKind::Single,
            {controllerOf<SplashController>()}, pageOf<SplashScreen>(), {}};
}

AppRoute helpCenterRoute() {
    return {QStringLiteral("/helpCenter"), QStringLiteral("HelpCenterScreen"), BindingKind::Single,
            {pendingController("HelpCenterController")},
            placeholderPageOf(QStringLiteral("HelpCenterScreen"), QStringLiteral("/helpCenter")), {}};
}
