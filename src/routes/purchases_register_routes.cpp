#include "routes/purchases_register_routes.h"

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"

namespace PurchasesRegisterRoutes {

AppRoute localPurchasesInvoiceView() {
    return {QStringLiteral("/localPurchasesInvoiceView"), QStringLiteral("LocalPurchasesInvoiceView"), BindingKind::Single,
            {controllerOf<LocalPurchasesInvoiceViewControllerImp>()}, pageOf<LocalPurchasesInvoiceView>(), {}};
}

}  // namespace PurchasesRegisterRoutes
