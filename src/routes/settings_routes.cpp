#include "routes/settings_routes.h"

#include "controller/local_controller/settings/local_printing_settings_controller.h"
#include "controller/online_controller/settings/online_printing_settings_controller.h"
#include "screen/local_screen/settings/local_settings.h"
#include "screen/online_screen/settings/online_settings.h"

namespace SettingsRoutes {

AppRoute localSettings() {
    return {QStringLiteral("/localSettings"), QStringLiteral("LocalSettings"), BindingKind::Single,
            {controllerOf<LocalPrintingSettingsController>()}, pageOf<LocalSettings>(), {}};
}

AppRoute onlineSettings() {
    return {QStringLiteral("/onlineSettings"), QStringLiteral("OnlineSettings"), BindingKind::Single,
            {controllerOf<OnlinePrintingSettingsController>()}, pageOf<OnlineSettings>(), {}};
}

}  // namespace SettingsRoutes
