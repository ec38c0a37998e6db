/*
 * Builds the settings route of each system from one shared list of controllers. The two routes
 * differ in the settings store, the price check source and the page, and both use a Single
 * binding.
 */
#include "routes/settings_routes.h"

#include "controller/settings/printing_settings_controller.h"
#include "controller/settings/general_settings_controller.h"
#include "data/data_source/local/settings/local_price_check_data.h"
#include "data/data_source/local/settings/local_settings_store.h"
#include "data/data_source/remote/settings/online_price_check_data.h"
#include "data/data_source/remote/settings/online_settings_store.h"
#include "screen/local_screen/settings/local_settings.h"
#include "screen/online_screen/settings/online_settings.h"
#include "widget/settings/settings_screen_state.h"

#include <memory>

namespace SettingsRoutes {

namespace {

// The open panel and the price check live with the route, so a redraw of
// every screen keeps them.
template <class Store, class PriceCheck> QList<ControllerSpec> settingsControllers() {
    // The two type arguments go to different controllers: Store backs the printing settings,
    // PriceCheck the general settings. SettingsScreenState takes neither, so it is the same for
    // both systems. Both arguments must belong to the same system, which the template itself does
    // not check.
    return {controllerOver<PrintingSettingsController, Store>(), controllerOf<SettingsScreenState>(),
            controllerOver<GeneralSettingsController, PriceCheck>()};
}

}  // namespace

AppRoute localSettings() {
    return {QStringLiteral("/localSettings"), QStringLiteral("LocalSettings"), BindingKind::Single,
            settingsControllers<LocalSettingsStore, LocalPriceCheckData>(),
            pageOf<LocalSettings>(), {}};
}

AppRoute onlineSettings() {
    return {QStringLiteral("/onlineSettings"), QStringLiteral("OnlineSettings"), BindingKind::Single,
            settingsControllers<OnlineSettingsStore, OnlinePriceCheckData>(),
            pageOf<OnlineSettings>(), {}};
}

}  // namespace SettingsRoutes
