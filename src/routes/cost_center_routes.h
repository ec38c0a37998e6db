#pragma once

#include "routes/app_route.h"

// The cost-center routes: the tree screens, the add and edit forms, the
// performance comparison and one center's report, of both systems.
namespace CostCenterRoutes {

AppRoute localCostCentersView();
AppRoute localCostCentersAdd();
AppRoute localCostCentersEdit();
AppRoute onlineCostCentersView();
AppRoute onlineCostCentersAdd();
AppRoute onlineCostCentersEdit();
AppRoute localCostCentersPerformance();
AppRoute localCostCenterReport();
AppRoute onlineCostCentersPerformance();
AppRoute onlineCostCenterReport();

}  // namespace CostCenterRoutes
