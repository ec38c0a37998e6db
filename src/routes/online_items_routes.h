#pragma once

#include "routes/app_route.h"

// The routes of the online items and categories screens that are built.
namespace OnlineItemsRoutes {

AppRoute onlineCategoriesView();
AppRoute onlineItemsAdd();
AppRoute onlineItemsEdit();

}  // namespace OnlineItemsRoutes
