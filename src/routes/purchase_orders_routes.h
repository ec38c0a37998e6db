#pragma once

#include "routes/app_route.h"

// The purchase-order registers of both systems.
namespace PurchaseOrdersRoutes {

AppRoute localPurchaseOrdersView();
AppRoute onlinePurchaseOrdersView();

}  // namespace PurchaseOrdersRoutes
