#include "routes/sales_routes.h"

#include "controller/local_controller/items/local_add_items_controller.h"
#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "controller/local_controller/sales/local_sales_invoice_add_controller.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"

namespace SalesRoutes {

// Lazy: the screen's parts build the item form, the item browser (which loads
// the categories and items) and the cart (which restores the saved lines) at
// their first lookup; all three go with the route.
AppRoute localSalesInvoiceAdd() {
    return {QStringLiteral("/localSalesInvoiceAdd"), QStringLiteral("LocalSalesInvoiceAdd"), BindingKind::Lazy,
            {controllerOf<LocalAddItemsControllerImp>(), controllerOf<LocalSalesInvoiceAddControllerImp>(),
             controllerOf<LocalSalesCartController>()},
            pageOf<LocalSalesInvoiceAdd>(), {}};
}

}  // namespace SalesRoutes
