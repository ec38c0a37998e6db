#include "routes/purchase_orders_routes.h"

#include "controller/local_controller/purchase_orders/local_purchase_orders_view_controller.h"
#include "controller/online_controller/purchase_orders/online_purchase_orders_view_controller.h"
#include "routes/route_builder.h"
#include "screen/local_screen/purchase_orders/local_purchase_orders_view_screen.h"
#include "screen/online_screen/purchase_orders/online_purchase_orders_view_screen.h"

namespace PurchaseOrdersRoutes {

// The register's controller lives with its route and loads at once.
AppRoute localPurchaseOrdersView() {
    return {QStringLiteral("/local-purchase-orders_view"), QStringLiteral("LocalPurchaseOrdersViewScreen"),
            BindingKind::Single, {controllerOf<LocalPurchaseOrdersViewControllerImp>()},
            pageOf<LocalPurchaseOrdersViewScreen>(), {}};
}

AppRoute onlinePurchaseOrdersView() {
    return {QStringLiteral("/online-purchase-orders_view"), QStringLiteral("OnlinePurchaseOrdersViewScreen"),
            BindingKind::Single, {controllerOf<OnlinePurchaseOrdersViewControllerImp>()},
            pageOf<OnlinePurchaseOrdersViewScreen>(), {}};
}

}  // namespace PurchaseOrdersRoutes
