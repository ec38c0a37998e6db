#pragma once

#include "routes/app_route.h"

// The local fixed-asset routes: the register and the add and edit forms.
namespace FixedAssetsRoutes {

AppRoute localFixedAssetsView();
AppRoute localFixedAssetsAdd();
AppRoute localFixedAssetsEdit();

}  // namespace FixedAssetsRoutes
