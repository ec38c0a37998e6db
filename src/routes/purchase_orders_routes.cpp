/*
 * Describes the purchase order registers, add and edit forms and print screens of both systems as
 * routes. Registers and forms bind one controller each, built over the local or online store, and
 * the controller classes are the same for both systems. The print routes bind nothing and only
 * build their page. The route names mix hyphens and underscores, as in
 * "/local-purchase-orders_add", so code that opens a screen has to spell them exactly.
 */
#include "routes/purchase_orders_routes.h"

#include "controller/purchase_order_form/purchase_order_form_controller.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "data/data_source/local/purchase_orders/local_purchase_orders_store.h"
#include "data/data_source/remote/purchase_orders/online_purchase_orders_store.h"
#include "routes/route_builder.h"
#include "screen/local_screen/purchase_orders/local_purchase_order_print_screen.h"
#include "screen/local_screen/purchase_orders/local_purchase_orders_form_screens.h"
#include "screen/local_screen/purchase_orders/local_purchase_orders_view_screen.h"
#include "screen/online_screen/purchase_orders/online_purchase_order_print_screen.h"
#include "screen/online_screen/purchase_orders/online_purchase_orders_form_screens.h"
#include "screen/online_screen/purchase_orders/online_purchase_orders_view_screen.h"

#include <memory>

namespace {

// One controller of kind C over the system's store S.
template <class C, class S> ControllerSpec overStore() {
    // This helper sits in the unnamed namespace outside PurchaseOrdersRoutes; the functions below
    // still find it because name lookup goes on into the enclosing scope.
    return controllerOver<C, S>();
}

}  // namespace

namespace PurchaseOrdersRoutes {

// The register's controller lives with its route and loads at once.
AppRoute localPurchaseOrdersView() {
    // The binding holds a single spec, so the register page has just this controller from its
    // route. Its online twin below swaps the store and the page and keeps the rest.
    return {QStringLiteral("/local-purchase-orders_view"), QStringLiteral("LocalPurchaseOrdersViewScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersViewController, LocalPurchaseOrdersStore>()},
            pageOf<LocalPurchaseOrdersViewScreen>(), {}};
}

AppRoute onlinePurchaseOrdersView() {
    return {QStringLiteral("/online-purchase-orders_view"), QStringLiteral("OnlinePurchaseOrdersViewScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersViewController, OnlinePurchaseOrdersStore>()},
            pageOf<OnlinePurchaseOrdersViewScreen>(), {}};
}

// A form's controller is made when its route opens and lives with it.
AppRoute localPurchaseOrdersAdd() {
    return {QStringLiteral("/local-purchase-orders_add"), QStringLiteral("LocalPurchaseOrdersAddScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersAddController, LocalPurchaseOrdersStore>()},
            pageOf<LocalPurchaseOrdersAddScreen>(), {}};
}

// Adding and editing have separate controller classes over the same store class, so a change to
// one form's controller does not by itself reach the other.
AppRoute localPurchaseOrdersEdit() {
    return {QStringLiteral("/local-purchase-orders_edit"), QStringLiteral("LocalPurchaseOrdersEditScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersEditController, LocalPurchaseOrdersStore>()},
            pageOf<LocalPurchaseOrdersEditScreen>(), {}};
}

// The online forms reuse the local forms' controllers, so a change in PurchaseOrdersAddController
// affects both systems and has to hold for either store.
AppRoute onlinePurchaseOrdersAdd() {
    return {QStringLiteral("/online-purchase-orders_add"), QStringLiteral("OnlinePurchaseOrdersAddScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersAddController, OnlinePurchaseOrdersStore>()},
            pageOf<OnlinePurchaseOrdersAddScreen>(), {}};
}

AppRoute onlinePurchaseOrdersEdit() {
    return {QStringLiteral("/online-purchase-orders_edit"), QStringLiteral("OnlinePurchaseOrdersEditScreen"),
            BindingKind::Single, {overStore<PurchaseOrdersEditController, OnlinePurchaseOrdersStore>()},
            pageOf<OnlinePurchaseOrdersEditScreen>(), {}};
}

// The print screens keep their own state: no binding.
AppRoute localPurchaseOrderPrint() {
    // The empty list goes with BindingKind::None: a print page that came to need a controller
    // would need both the kind and the list changed.
    return {QStringLiteral("/local-purchase-orders_print"), QStringLiteral("LocalPurchaseOrderPrintScreen"),
            BindingKind::None, {}, pageOf<LocalPurchaseOrderPrintScreen>(), {}};
}

AppRoute onlinePurchaseOrderPrint() {
    return {QStringLiteral("/online-purchase-orders_print"), QStringLiteral("OnlinePurchaseOrderPrintScreen"),
            BindingKind::None, {}, pageOf<OnlinePurchaseOrderPrintScreen>(), {}};
}

}  // namespace PurchaseOrdersRoutes
