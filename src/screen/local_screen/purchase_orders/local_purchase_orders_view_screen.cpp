#include "screen/local_screen/purchase_orders/local_purchase_orders_view_screen.h"

#include "controller/local_controller/purchase_orders/local_purchase_orders_view_controller.h"
#include "core/services/service_registry.h"

LocalPurchaseOrdersViewScreen::LocalPurchaseOrdersViewScreen(QWidget* parent)
    : PurchaseOrdersRegisterPage(Services::find<LocalPurchaseOrdersViewControllerImp>(), parent) {
    setObjectName(QStringLiteral("LocalPurchaseOrdersViewScreen"));
}
