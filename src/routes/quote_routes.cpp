#include "routes/quote_routes.h"

#include "controller/local_controller/local_quote_controller/local_quote_invoice_view_controller.h"
#include "controller/online_controller/online_quote_controller/online_quote_invoice_view_controller.h"
#include "screen/local_screen/local_quote_invoice/local_quote_invoice_view.h"
#include "screen/online_screen/online_quote_invoice/online_quote_invoice_view.h"

namespace QuoteRoutes {

// The register's controller is registered lazily with its route and loads
// when the page takes it.
AppRoute localQuoteInvoiceView() {
    return {QStringLiteral("/local_quote-invoice-view"), QStringLiteral("LocalScreenQuoteInvoiceView"),
            BindingKind::Lazy, {controllerOf<LocalQuoteInvoiceViewControllerImp>()},
            pageOf<LocalScreenQuoteInvoiceView>(), {}};
}

AppRoute onlineQuoteInvoiceView() {
    return {QStringLiteral("/online_quote-invoice-view"), QStringLiteral("OnlineScreenQuoteInvoiceView"),
            BindingKind::Lazy, {controllerOf<OnlineQuoteInvoiceViewControllerImp>()},
            pageOf<OnlineScreenQuoteInvoiceView>(), {}};
}

}  // namespace QuoteRoutes
