#pragma once

#include "routes/app_route.h"

// The settings screens of both systems; each route binds its system's
// printing settings controller, which lives as long as the route.
namespace SettingsRoutes {

AppRoute localSettings();
AppRoute onlineSettings();

}  // namespace SettingsRoutes
