#include "routes/favorites_routes.h"

#include "core/constant/main_menu.h"
#include "screen/favorites/favorites_screen_local.h"
#include "screen/favorites/favorites_screen_online.h"

namespace FavoritesRoutes {

AppRoute localFavorites() {
    return {MainMenu::favoritesRoute(AppSystem::Local), QStringLiteral("FavoritesScreenLocal"), BindingKind::None, {},
            pageOf<FavoritesScreenLocal>(), {}};
}

AppRoute onlineFavorites() {
    return {MainMenu::favoritesRoute(AppSystem::Online), QStringLiteral("FavoritesScreenOnline"), BindingKind::None, {},
            pageOf<FavoritesScreenOnline>(), {}};
}

}  // namespace FavoritesRoutes
