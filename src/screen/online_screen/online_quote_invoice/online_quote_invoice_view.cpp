#include "screen/online_screen/online_quote_invoice/online_quote_invoice_view.h"

#include "controller/online_controller/online_quote_controller/online_quote_invoice_view_controller.h"
#include "core/services/service_registry.h"

OnlineScreenQuoteInvoiceView::OnlineScreenQuoteInvoiceView(QWidget* parent)
    : QuoteRegisterPage(Services::find<OnlineQuoteInvoiceViewControllerImp>(), parent) {
    setObjectName(QStringLiteral("OnlineScreenQuoteInvoiceView"));
}
