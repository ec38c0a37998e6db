#pragma once

#include "routes/app_route.h"

// The routes of the local item screens.
namespace ItemsRoutes {

// The list; its binding registers the add and list controllers lazily.
AppRoute localItemsView();
// The add form on the registered add controller (kept when registered).
AppRoute localItemsAdd();
// The edit form; its controller lives with the route, so each opening from
// the list gets a new one.
AppRoute localItemsEdit();

}  // namespace ItemsRoutes
