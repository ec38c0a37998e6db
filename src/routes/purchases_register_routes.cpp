/*
 * Describes the local purchase invoice register as a route that binds its controller over the
 * local register store; the online register uses the same controller class over its own store in
 * another namespace.
 */
#include "routes/purchases_register_routes.h"

#include "controller/purchases/purchases_invoice_view_controller.h"
#include "data/data_source/local/purchases_register/local_purchases_register_store.h"
#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"

namespace PurchasesRegisterRoutes {

AppRoute localPurchasesInvoiceView() {
    return {QStringLiteral("/localPurchasesInvoiceView"), QStringLiteral("LocalPurchasesInvoiceView"), BindingKind::Single,
            {controllerOver<PurchasesInvoiceViewControllerImp, LocalPurchasesRegisterStore>()},
            pageOf<LocalPurchasesInvoiceView>(), {}};
}

}  // namespace PurchasesRegisterRoutes
