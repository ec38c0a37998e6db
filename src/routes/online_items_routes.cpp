#include "routes/online_items_routes.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "screen/online_screen/online_categories/online_categories_view.h"

namespace OnlineItemsRoutes {

AppRoute onlineCategoriesView() {
    return {QStringLiteral("/onlineCategoriesView"), QStringLiteral("OnlineCategoriesView"), BindingKind::Single,
            {controllerOf<OnlineCategoriesViewControllerImp>()}, pageOf<OnlineCategoriesView>(), {}};
}

}  // namespace OnlineItemsRoutes
