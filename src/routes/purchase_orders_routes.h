#pragma once

#include "routes/app_route.h"

// The purchase-order screens of both systems: registers, forms and prints.
namespace PurchaseOrdersRoutes {

AppRoute localPurchaseOrdersView();
AppRoute onlinePurchaseOrdersView();
AppRoute localPurchaseOrdersAdd();
AppRoute localPurchaseOrdersEdit();
AppRoute localPurchaseOrderPrint();
AppRoute onlinePurchaseOrdersAdd();
AppRoute onlinePurchaseOrdersEdit();
AppRoute onlinePurchaseOrderPrint();

}  // namespace PurchaseOrdersRoutes
