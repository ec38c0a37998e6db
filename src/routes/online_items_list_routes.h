#pragma once

#include "routes/app_route.h"

// The routes of the online items list and of the category add and edit pages.
namespace OnlineItemsListRoutes {

AppRoute onlineItemsView();
AppRoute onlineCategoriesAdd();
AppRoute onlineCategoriesEdit();

}  // namespace OnlineItemsListRoutes
