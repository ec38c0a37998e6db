/*
 * Opens the shared quote register page on the registered quote register controller and adds only
 * its own object name.
 */
#include "screen/online_screen/online_quote_invoice/online_quote_invoice_view.h"

#include "controller/quote_register/quote_register_controller.h"
#include "core/services/service_registry.h"

OnlineScreenQuoteInvoiceView::OnlineScreenQuoteInvoiceView(QWidget* parent)
    : QuoteRegisterPage(Services::find<QuoteRegisterController>(), parent) {
    setObjectName(QStringLiteral("OnlineScreenQuoteInvoiceView"));
}
