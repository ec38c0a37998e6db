#include "routes/online_items_routes.h"

#include "controller/categories/categories_view_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_items_controller/online_items_edit_controller.h"
#include "screen/online_screen/online_categories/online_categories_view.h"
#include "screen/online_screen/online_items/online_items_add.h"
#include "screen/online_screen/online_items/online_items_edit.h"

namespace OnlineItemsRoutes {

AppRoute onlineCategoriesView() {
    return {QStringLiteral("/onlineCategoriesView"), QStringLiteral("OnlineCategoriesView"), BindingKind::Single,
            {controllerOf<CategoriesViewController>(
                []{ return new CategoriesViewController(std::make_unique<OnlineCategoriesStore>()); })}, pageOf<OnlineCategoriesView>(), {}};
}

AppRoute onlineItemsAdd() {
    return {QStringLiteral("/onlineItemsAdd"), QStringLiteral("OnlineItemsAdd"), BindingKind::Single,
            {controllerOf<OnlineItemsAddControllerImp>()}, pageOf<OnlineItemsAdd>(), {}};
}

// The form dies with its route, so each opening starts from the item it is given.
AppRoute onlineItemsEdit() {
    return {QStringLiteral("/onlineItemsEdit"), QStringLiteral("OnlineItemsEdit"), BindingKind::Single,
            {controllerOf<OnlineItemsEditControllerImp>()},
            [](const QVariant& args) { return static_cast<QWidget*>(new OnlineItemsEdit(args)); }, {}};
}

}  // namespace OnlineItemsRoutes
