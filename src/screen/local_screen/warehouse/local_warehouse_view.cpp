/*
 * Hands the controller from the service registry to the shared warehouse page base.
 */
#include "screen/local_screen/warehouse/local_warehouse_view.h"

#include "controller/warehouse/warehouse_controller.h"
#include "core/services/service_registry.h"

LocalWarehouseView::LocalWarehouseView(QWidget* parent)
    : WarehouseViewBase(Services::find<WarehouseController>(), {}, parent) {}
