/*
 * Supplies the shared purchase orders register page with its view controller and an object name;
 * the register itself is the base class's work.
 */
#include "screen/local_screen/purchase_orders/local_purchase_orders_view_screen.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "core/services/service_registry.h"

LocalPurchaseOrdersViewScreen::LocalPurchaseOrdersViewScreen(QWidget* parent)
    : PurchaseOrdersRegisterPage(Services::find<PurchaseOrdersViewController>(), parent) {
    setObjectName(QStringLiteral("LocalPurchaseOrdersViewScreen"));
}
