#include "routes/items_routes.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/items/local_edit_items_controller.h"
#include "controller/local_controller/items/local_view_items_controller.h"
#include "screen/local_screen/items/local_items_add.h"
#include "screen/local_screen/items/local_items_edit.h"
#include "screen/local_screen/items/local_items_view.h"

namespace ItemsRoutes {

AppRoute localItemsView() {
    return {QStringLiteral("/localItemsView"), QStringLiteral("LocalItemsView"), BindingKind::Lazy,
            {controllerOf<LocalAddItemsControllerImp>(), controllerOf<LocalViewItemsControllerImp>()},
            pageOf<LocalItemsView>(), {}};
}

AppRoute localItemsAdd() {
    return {QStringLiteral("/localItemsAdd"), QStringLiteral("LocalItemsAdd"), BindingKind::Single,
            {controllerOf<LocalAddItemsControllerImp>()}, pageOf<LocalItemsAdd>(), {}};
}

AppRoute localItemsEdit() {
    return {QStringLiteral("/localItemsEdit"), QStringLiteral("LocalItemsEdit"), BindingKind::Single,
            {controllerOf<LocalEditItemsControllerImp>()},
            [](const QVariant& args) { return static_cast<QWidget*>(new LocalItemsEdit(args)); }, {}};
}

}  // namespace ItemsRoutes
