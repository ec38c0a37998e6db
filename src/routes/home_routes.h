#pragma once

#include "routes/app_route.h"

// The two start screens. Their controllers live as long as the route, so a
// dashboard reads its figures once per opening.
namespace HomeRoutes {

AppRoute localHome();
AppRoute onlineHome();

}  // namespace HomeRoutes
