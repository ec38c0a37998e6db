/*
 * Configures the shared returns register for purchase returns: the base page receives the matching
 * view controller and the route of the purchase return entry page.
 */
#include "screen/local_screen/returns_register/local_returns_purchases_invoice_view.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

LocalReturnsPurchasesInvoiceView::LocalReturnsPurchasesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<ReturnsPurchasesInvoiceViewControllerImp>(), "470",
                          QStringLiteral("/localReturnsPurchasesInvoiceAdd"), parent) {
    setObjectName(QStringLiteral("LocalReturnsPurchasesInvoiceView"));
}
