/*
 * Gives the shared purchase order form page its two local variants; they pass the base different
 * controllers, one for adding and one for editing, and add nothing else.
 */
#include "screen/local_screen/purchase_orders/local_purchase_orders_form_screens.h"

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "core/services/service_registry.h"

LocalPurchaseOrdersAddScreen::LocalPurchaseOrdersAddScreen(QWidget* parent)
    : PurchaseOrderFormPage(Services::find<PurchaseOrdersAddController>(), parent) {}

LocalPurchaseOrdersEditScreen::LocalPurchaseOrdersEditScreen(QWidget* parent)
    : PurchaseOrderFormPage(Services::find<PurchaseOrdersEditController>(), parent) {}
