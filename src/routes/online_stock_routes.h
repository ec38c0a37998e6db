#pragma once

#include "routes/app_route.h"

// The online stock screen.
namespace OnlineStockRoutes {

AppRoute onlineStockView();

}  // namespace OnlineStockRoutes
