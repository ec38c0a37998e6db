#pragma once

#include "routes/app_route.h"

// The favorites pages. The frames' Favorites button opens them by name;
// they need no controller of their own (the page reads the store itself).
namespace FavoritesRoutes {

AppRoute localFavorites();
AppRoute onlineFavorites();

}  // namespace FavoritesRoutes
