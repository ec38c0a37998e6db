#include "routes/items_routes.h"

#include "data/data_source/local/items/local_items_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/item_edit_controller.h"
#include "controller/items/items_view_controller.h"
#include "screen/local_screen/items/local_items_add.h"
#include "screen/local_screen/items/local_items_edit.h"
#include "screen/local_screen/items/local_items_view.h"

namespace ItemsRoutes {

AppRoute localItemsView() {
    return {QStringLiteral("/localItemsView"), QStringLiteral("LocalItemsView"), BindingKind::Lazy,
            {controllerOver<ItemAddController, LocalItemsStore>(), controllerOver<ItemsViewController, LocalItemsStore>()},
            pageOf<LocalItemsView>(), {}};
}

AppRoute localItemsAdd() {
    return {QStringLiteral("/localItemsAdd"), QStringLiteral("LocalItemsAdd"), BindingKind::Single,
            {controllerOver<ItemAddController, LocalItemsStore>()}, pageOf<LocalItemsAdd>(), {}};
}

AppRoute localItemsEdit() {
    return {QStringLiteral("/localItemsEdit"), QStringLiteral("LocalItemsEdit"), BindingKind::Single,
            {controllerOver<ItemEditController, LocalItemsStore>()},
            [](const QVariant& args) { return static_cast<QWidget*>(new LocalItemsEdit(args)); }, {}};
}

}  // namespace ItemsRoutes
