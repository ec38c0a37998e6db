#include "screen/local_screen/warehouse/local_warehouse_view.h"

#include "controller/local_controller/warehouse/local_warehouse_controller.h"
#include "core/services/service_registry.h"

namespace {

LocalWarehouseControllerImp* localWarehouseController() {
    if (auto* c = Services::find<LocalWarehouseControllerImp>()) return c;
    return Services::put<LocalWarehouseControllerImp>(new LocalWarehouseControllerImp);
}

}  // namespace

LocalWarehouseView::LocalWarehouseView(QWidget* parent)
    : WarehouseViewBase(localWarehouseController(), Options{}, parent) {}
