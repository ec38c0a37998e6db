#include "routes/warehouse_routes.h"

#include "controller/local_controller/warehouse/local_warehouse_controller.h"
#include "controller/online_controller/warehouse/online_warehouse_controller.h"
#include "screen/local_screen/warehouse/local_warehouse_view.h"
#include "screen/online_screen/warehouse/online_warehouse_view.h"

namespace WarehouseRoutes {

AppRoute localWarehouseView() {
    return {QStringLiteral("/localWarehouseView"), QStringLiteral("LocalWarehouseView"), BindingKind::Single,
            {controllerOf<LocalWarehouseControllerImp>()}, pageOf<LocalWarehouseView>(), {}};
}

AppRoute onlineWarehouseView() {
    return {QStringLiteral("/onlineWarehouseView"), QStringLiteral("OnlineWarehouseView"), BindingKind::Single,
            {controllerOf<OnlineWarehouseControllerImp>()}, pageOf<OnlineWarehouseView>(), {}};
}

}  // namespace WarehouseRoutes
