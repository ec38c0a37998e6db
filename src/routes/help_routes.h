#pragma once

#include "routes/app_route.h"

// The help center, which both systems share, and the two about pages.
namespace HelpRoutes {

AppRoute helpCenter();
AppRoute localAboutPage();
AppRoute onlineAboutPage();

}  // namespace HelpRoutes
