#pragma once

#include "routes/app_route.h"

// The company information routes of both systems: a view page, and the add
// and edit forms opened from it.
namespace CompanyInfoRoutes {

AppRoute localView();
AppRoute localAdd();
AppRoute localEdit();
AppRoute onlineView();
AppRoute onlineAdd();
AppRoute onlineEdit();

}  // namespace CompanyInfoRoutes
