#include "routes/sales_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/sales/sales_cart_controller.h"
#include "data/data_source/local/sales/local_sales_cart_store.h"
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/online_till_items.h"
#include "routes/parties_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"

namespace SalesRoutes {

// Lazy: the screen's parts build the item form, the item browser (which loads
// the categories and items), the cart (which restores the saved lines) and the
// customer picker's list at their first lookup; all go with the route.
AppRoute localSalesInvoiceAdd() {
    return {QStringLiteral("/localSalesInvoiceAdd"), QStringLiteral("LocalSalesInvoiceAdd"), BindingKind::Lazy,
            {controllerOver<ItemAddController, LocalItemsStore>(), controllerOver<SalesInvoiceAddControllerImp, LocalItemPages>(),
             controllerOver<SalesCartController, LocalSalesCartStore>(), PartiesRoutes::localCustomersList()},
            pageOf<LocalSalesInvoiceAdd>(), {}};
}

// The online twin: the item browser loads the branch's categories and items,
// the cart its company record and stored lines; the page fetches units and
// add-ons with an item form controller of its own.
AppRoute onlineSalesInvoiceAdd() {
    return {QStringLiteral("/onlineSalesInvoiceAdd"), QStringLiteral("OnlineSalesInvoiceAdd"), BindingKind::Lazy,
            {controllerOver<ItemAddController, OnlineItemsStore>(), controllerOver<SalesInvoiceAddControllerImp, OnlineTillItems>(),
             controllerOver<SalesCartController, OnlineSalesCartStore>(), PartiesRoutes::onlineCustomersList()},
            pageOf<OnlineSalesInvoiceAdd>(), {}};
}

}  // namespace SalesRoutes
