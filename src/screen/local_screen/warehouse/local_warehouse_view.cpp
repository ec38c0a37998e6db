#include "screen/local_screen/warehouse/local_warehouse_view.h"

#include "controller/warehouse/warehouse_controller.h"
#include "controller/local_controller/warehouse_vouchers/local_warehouse_vouchers.h"
#include "core/services/service_registry.h"

namespace {

WarehouseController* localWarehouseController() {
    return Services::find<WarehouseController>();
}

WarehouseViewBase::Options localWarehouseOptions(WarehouseController* c) {
    WarehouseViewBase::Options o;
    o.makeVouchers = [c](QObject* parent) -> WarehouseVouchersBase* { return new LocalWarehouseVouchers(*c, parent); };
    return o;
}

}  // namespace

LocalWarehouseView::LocalWarehouseView(QWidget* parent)
    : WarehouseViewBase(localWarehouseController(), localWarehouseOptions(localWarehouseController()), parent) {}
