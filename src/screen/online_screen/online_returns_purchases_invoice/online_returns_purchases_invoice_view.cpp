/*
 * Opens the shared returns register on the registered purchases returns controller, passing the
 * route of the matching entry page, and sets its own object name.
 */
#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_view.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

OnlineReturnsPurchasesInvoiceView::OnlineReturnsPurchasesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<ReturnsPurchasesInvoiceViewControllerImp>(), "470",
                          QStringLiteral("/onlineReturnsPurchasesInvoiceAdd"), parent, true) {
    setObjectName(QStringLiteral("OnlineReturnsPurchasesInvoiceView"));
}
