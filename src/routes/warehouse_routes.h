#pragma once

#include "routes/app_route.h"

// The store-room routes: full-window pages whose binding creates the
// store-room controller of their system.
namespace WarehouseRoutes {

AppRoute localWarehouseView();
AppRoute onlineWarehouseView();

}  // namespace WarehouseRoutes
