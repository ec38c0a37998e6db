#pragma once

#include "routes/app_route.h"

// The fixed-asset routes of both systems: the register, the add and edit
// forms and the monthly depreciation.
namespace FixedAssetsRoutes {

AppRoute localFixedAssetsView();
AppRoute localFixedAssetsAdd();
AppRoute localFixedAssetsEdit();
AppRoute onlineFixedAssetsView();
AppRoute onlineFixedAssetsAdd();
AppRoute onlineFixedAssetsEdit();
AppRoute localDepreciationCalculate();
AppRoute onlineDepreciationCalculate();

}  // namespace FixedAssetsRoutes
