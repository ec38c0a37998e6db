#include "routes/warehouse_routes.h"

#include "controller/warehouse/warehouse_controller.h"
#include "data/data_source/local/warehouse/local_warehouse_store.h"
#include "data/data_source/remote/warehouse/online_warehouse_store.h"
#include "screen/local_screen/warehouse/local_warehouse_view.h"
#include "screen/online_screen/warehouse/online_warehouse_view.h"

namespace WarehouseRoutes {

AppRoute localWarehouseView() {
    return {QStringLiteral("/localWarehouseView"), QStringLiteral("LocalWarehouseView"), BindingKind::Single,
            {controllerOf<WarehouseController>([] { return new WarehouseController(std::make_unique<LocalWarehouseStore>()); })}, pageOf<LocalWarehouseView>(), {}};
}

AppRoute onlineWarehouseView() {
    return {QStringLiteral("/onlineWarehouseView"), QStringLiteral("OnlineWarehouseView"), BindingKind::Single,
            {controllerOf<WarehouseController>([] { return new WarehouseController(std::make_unique<OnlineWarehouseStore>()); })}, pageOf<OnlineWarehouseView>(), {}};
}

}  // namespace WarehouseRoutes
