/*
 * Builds the local and online sales register routes, which share three controller classes and
 * differ in the stores behind them and in the page. The register controller works over the
 * register store, the add-invoice controller supplies items and the item controller serves the
 * item form. Both routes bind lazily, so listing a controller here does not build it yet.
 */
#include "routes/sales_register_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/online_till_items.h"
#include "controller/sales/sales_invoice_view_controller.h"
#include "data/data_source/local/sales_register/local_sales_register_store.h"
#include "data/data_source/remote/sales_register/online_sales_register_store.h"
#include "screen/local_screen/sales_register/local_sales_invoice_view.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_view.h"

namespace SalesRoutes {

AppRoute localSalesInvoiceView() {
    return {QStringLiteral("/localSalesInvoiceView"), QStringLiteral("LocalSalesInvoiceView"), BindingKind::Lazy,
            {controllerOver<SalesInvoiceViewControllerImp, LocalSalesRegisterStore>(), controllerOver<SalesInvoiceAddControllerImp, LocalItemPages>(),
             controllerOver<ItemAddController, LocalItemsStore>()},
            pageOf<LocalSalesInvoiceView>(), {}};
}

// Each store named here must be the online one. The controller classes are the same as on the
// local route, so a local store left in by mistake could compile and show the wrong system's data.
AppRoute onlineSalesInvoiceView() {
    return {QStringLiteral("/onlineSalesInvoiceView"), QStringLiteral("OnlineSalesInvoiceView"), BindingKind::Lazy,
            {controllerOver<SalesInvoiceViewControllerImp, OnlineSalesRegisterStore>(), controllerOver<SalesInvoiceAddControllerImp, OnlineTillItems>(),
             controllerOver<ItemAddController, OnlineItemsStore>()},
            pageOf<OnlineSalesInvoiceView>(), {}};
}

}  // namespace SalesRoutes
