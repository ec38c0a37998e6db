#include "routes/online_items_list_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "controller/categories/category_form_controller.h"
#include "data/data_source/remote/categories_data/online_categories_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/items_view_controller.h"
#include "screen/online_screen/online_categories/online_categories_add.h"
#include "screen/online_screen/online_categories/online_categories_edit.h"
#include "screen/online_screen/online_items/online_items_view.h"

namespace OnlineItemsListRoutes {

AppRoute onlineItemsView() {
    // The item add form's controller comes with the list: the page looks it
    // up, so its start-up (the installation's branch check) runs on opening.
    return {QStringLiteral("/onlineItemsView"), QStringLiteral("OnlineItemsView"), BindingKind::Lazy,
            {controllerOver<ItemAddController, OnlineItemsStore>(), controllerOver<ItemsViewController, OnlineItemsStore>()},
            pageOf<OnlineItemsView>(), {}};
}

AppRoute onlineCategoriesAdd() {
    return {QStringLiteral("/onlineCategoriesAdd"), QStringLiteral("OnlineCategoriesAdd"), BindingKind::Single,
            {controllerOf<CategoriesAddController>(
                []{ return new CategoriesAddController(std::make_unique<OnlineCategoriesStore>()); })}, pageOf<OnlineCategoriesAdd>(), {}};
}

AppRoute onlineCategoriesEdit() {
    return {QStringLiteral("/onlineCategoriesEdit"), QStringLiteral("OnlineCategoriesEdit"), BindingKind::Single,
            {controllerOf<CategoriesEditController>(
                []{ return new CategoriesEditController(std::make_unique<OnlineCategoriesStore>()); })}, pageOf<OnlineCategoriesEdit>(), {}};
}

}  // namespace OnlineItemsListRoutes
