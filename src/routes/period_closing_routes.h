#pragma once

#include "routes/app_route.h"

// The accounting periods screens.
namespace PeriodClosingRoutes {

AppRoute localPeriodClosingView();
AppRoute onlinePeriodClosingView();

}  // namespace PeriodClosingRoutes
