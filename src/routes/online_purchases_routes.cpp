#include "routes/online_purchases_routes.h"

#include "controller/online_controller/online_items_controller/online_items_add_controller.h"
#include "controller/online_controller/online_purchases_cart_controller/online_purchases_cart_controller.h"
#include "controller/online_controller/online_purchases_invoice_controller/online_purchases_invoice_add_controller.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"

namespace OnlinePurchasesRoutes {

// Created at first lookup; the cart restores its stored lines then.
AppRoute onlinePurchasesInvoiceAdd() {
    return {QStringLiteral("/onlinePurchasesInvoiceAdd"), QStringLiteral("OnlinePurchasesInvoiceAdd"), BindingKind::Lazy,
            {controllerOf<OnlineItemsAddControllerImp>(), controllerOf<OnlinePurchasesInvoiceAddControllerImp>(),
             controllerOf<OnlinePurchasesCartController>()},
            pageOf<OnlinePurchasesInvoiceAdd>(), {}};
}

}  // namespace OnlinePurchasesRoutes
