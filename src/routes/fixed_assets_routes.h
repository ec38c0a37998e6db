#pragma once

#include "routes/app_route.h"

// The fixed-asset routes of both systems: the register and the add and edit forms.
namespace FixedAssetsRoutes {

AppRoute localFixedAssetsView();
AppRoute localFixedAssetsAdd();
AppRoute localFixedAssetsEdit();
AppRoute onlineFixedAssetsView();
AppRoute onlineFixedAssetsAdd();
AppRoute onlineFixedAssetsEdit();

}  // namespace FixedAssetsRoutes
