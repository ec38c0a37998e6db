#include "screen/online_screen/purchase_orders/online_purchase_orders_view_screen.h"

#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "core/services/service_registry.h"

OnlinePurchaseOrdersViewScreen::OnlinePurchaseOrdersViewScreen(QWidget* parent)
    : PurchaseOrdersRegisterPage(Services::find<PurchaseOrdersViewController>(), parent) {
    setObjectName(QStringLiteral("OnlinePurchaseOrdersViewScreen"));
}
