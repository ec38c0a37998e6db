#include "screen/online_screen/purchase_orders/online_purchase_orders_form_screens.h"

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/services/service_registry.h"

OnlinePurchaseOrdersAddScreen::OnlinePurchaseOrdersAddScreen(QWidget* parent)
    : PurchaseOrderFormPage(Services::find<PurchaseOrdersAddController>(), parent) {}

OnlinePurchaseOrdersEditScreen::OnlinePurchaseOrdersEditScreen(QWidget* parent)
    : PurchaseOrderFormPage(Services::find<PurchaseOrdersEditController>(), parent) {}
