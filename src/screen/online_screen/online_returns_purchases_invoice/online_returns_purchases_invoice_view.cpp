#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_view.h"

#include "controller/online_controller/online_returns_purchases_invoice_controller/online_returns_purchases_invoice_view_controller.h"
#include "core/services/service_registry.h"

OnlineReturnsPurchasesInvoiceView::OnlineReturnsPurchasesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<OnlineReturnsPurchasesInvoiceViewControllerImp>(), "470",
                          QStringLiteral("/onlineReturnsPurchasesInvoiceAdd"), parent, true) {
    setObjectName(QStringLiteral("OnlineReturnsPurchasesInvoiceView"));
}
