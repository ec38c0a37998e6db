/*
 * Configures the shared returns register for sales returns: the base page receives the matching
 * view controller and the sales return entry route.
 */
#include "screen/local_screen/returns_register/local_returns_sales_invoice_view.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

LocalReturnsSalesInvoiceView::LocalReturnsSalesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<ReturnsSalesInvoiceViewControllerImp>(), "468",
                          QStringLiteral("/localReturnsSalesInvoiceAdd"), parent) {
    setObjectName(QStringLiteral("LocalReturnsSalesInvoiceView"));
}
