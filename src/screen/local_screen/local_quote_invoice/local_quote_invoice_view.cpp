#include "screen/local_screen/local_quote_invoice/local_quote_invoice_view.h"

#include "controller/local_controller/local_quote_controller/local_quote_invoice_view_controller.h"
#include "core/services/service_registry.h"

LocalScreenQuoteInvoiceView::LocalScreenQuoteInvoiceView(QWidget* parent)
    : QuoteRegisterPage(Services::find<LocalQuoteInvoiceViewControllerImp>(), parent) {
    setObjectName(QStringLiteral("LocalScreenQuoteInvoiceView"));
}
