#include "routes/online_items_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "controller/categories/categories_view_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/item_edit_controller.h"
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
            {controllerOver<ItemAddController, OnlineItemsStore>()}, pageOf<OnlineItemsAdd>(), {}};
}

// The form dies with its route, so each opening starts from the item it is given.
AppRoute onlineItemsEdit() {
    return {QStringLiteral("/onlineItemsEdit"), QStringLiteral("OnlineItemsEdit"), BindingKind::Single,
            {controllerOver<ItemEditController, OnlineItemsStore>()},
            [](const QVariant& args) { return static_cast<QWidget*>(new OnlineItemsEdit(args)); }, {}};
}

}  // namespace OnlineItemsRoutes
