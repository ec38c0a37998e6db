#pragma once

#include "routes/app_route.h"

// The routes of the local category screens and the online branch screens.
// Each binding creates its screen's controller when the route opens.
namespace CatalogueRoutes {

AppRoute localCategoriesView();
AppRoute localCategoriesAdd();
AppRoute localCategoriesEdit();
AppRoute onlineBranchesView();
AppRoute onlineBranchesAdd();
AppRoute onlineBranchesEdit();

}  // namespace CatalogueRoutes
