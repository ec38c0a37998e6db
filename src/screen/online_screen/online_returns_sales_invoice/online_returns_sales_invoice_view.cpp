/*
 * Opens the shared returns register on the registered sales returns controller, with the sales
 * return entry page's route, and sets its own object name.
 */
#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_view.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

OnlineReturnsSalesInvoiceView::OnlineReturnsSalesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<ReturnsSalesInvoiceViewControllerImp>(), "468",
                          QStringLiteral("/onlineReturnsSalesInvoiceAdd"), parent, true) {
    setObjectName(QStringLiteral("OnlineReturnsSalesInvoiceView"));
}
