/*
 * Supplies the shared quote register page with its controller and an object name; the behaviour
 * comes from the base class.
 */
#include "screen/local_screen/local_quote_invoice/local_quote_invoice_view.h"

#include "controller/quote_register/quote_register_controller.h"
#include "core/services/service_registry.h"

LocalScreenQuoteInvoiceView::LocalScreenQuoteInvoiceView(QWidget* parent)
    : QuoteRegisterPage(Services::find<QuoteRegisterController>(), parent) {
    setObjectName(QStringLiteral("LocalScreenQuoteInvoiceView"));
}
