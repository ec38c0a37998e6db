#include "routes/quote_routes.h"

#include "data/data_source/remote/items_data/online_items_store.h"
#include "data/data_source/local/items/local_items_store.h"
#include "controller/items/item_add_controller.h"
#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/quote_register/quote_register_controller.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_register_store.h"
#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "controller/sales/online_till_items.h"
#include "screen/local_screen/local_quote_invoice/local_quote_invoice_view.h"
#include "screen/local_screen/local_quote_invoice/local_screen_quote_invoice_add.h"
#include "screen/online_screen/online_quote_invoice/online_screen_quote_invoice_add.h"
#include "screen/online_screen/online_quote_invoice/online_quote_invoice_view.h"

namespace QuoteRoutes {

// The register's controller is registered lazily with its route and loads
// when the page takes it; a page built later on the same controller, or
// given back by the route above it, loads again (QuoteRegisterPage).
AppRoute localQuoteInvoiceView() {
    return {QStringLiteral("/local_quote-invoice-view"), QStringLiteral("LocalScreenQuoteInvoiceView"),
            BindingKind::Lazy, {(controllerOver<QuoteRegisterController, LocalQuoteRegisterStore>())},
            pageOf<LocalScreenQuoteInvoiceView>(), {}};
}

AppRoute onlineQuoteInvoiceView() {
    return {QStringLiteral("/online_quote-invoice-view"), QStringLiteral("OnlineScreenQuoteInvoiceView"),
            BindingKind::Lazy, {(controllerOver<QuoteRegisterController, OnlineQuoteRegisterStore>())},
            pageOf<OnlineScreenQuoteInvoiceView>(), {}};
}

// The quotation carts: the point of sale's item browser, the quotation cart
// and (locally) the item form's controller for units and add-ons, each made
// at its first lookup and dropped with the route; the lines stay stored.
AppRoute localQuoteInvoiceAdd() {
    return {QStringLiteral("/local_quote-invoice-add"), QStringLiteral("LocalScreenQuoteInvoiceAdd"), BindingKind::Lazy,
            {controllerOver<SalesInvoiceAddControllerImp, LocalItemPages>(), (controllerOver<QuoteCartController, LocalQuoteCartStore>()),
             controllerOver<ItemAddController, LocalItemsStore>()},
            pageOf<LocalScreenQuoteInvoiceAdd>(), {}};
}

// Online the page fetches units and add-ons through an item form controller
// of its own, so the registered one is made only if something else asks
// (its start would warn about the branch beside the cart's).
AppRoute onlineQuoteInvoiceAdd() {
    return {QStringLiteral("/online_quote-invoice-add"), QStringLiteral("OnlineScreenQuoteInvoiceAdd"),
            BindingKind::Lazy,
            {controllerOver<SalesInvoiceAddControllerImp, OnlineTillItems>(), (controllerOver<QuoteCartController, OnlineQuoteCartStore>()),
             controllerOver<ItemAddController, OnlineItemsStore>()},
            pageOf<OnlineScreenQuoteInvoiceAdd>(), {}};
}

}  // namespace QuoteRoutes
