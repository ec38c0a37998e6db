#pragma once

#include "routes/app_route.h"

// The cost-center routes: the tree screens and the add and edit forms of
// both systems.
namespace CostCenterRoutes {

AppRoute localCostCentersView();
AppRoute localCostCentersAdd();
AppRoute localCostCentersEdit();
AppRoute onlineCostCentersView();
AppRoute onlineCostCentersAdd();
AppRoute onlineCostCentersEdit();

}  // namespace CostCenterRoutes
