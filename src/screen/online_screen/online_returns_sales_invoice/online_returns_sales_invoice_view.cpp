#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_view.h"

#include "controller/online_controller/online_returns_sales_invoice_controller/online_returns_sales_invoice_view_controller.h"
#include "core/services/service_registry.h"

OnlineReturnsSalesInvoiceView::OnlineReturnsSalesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<OnlineReturnsSalesInvoiceViewControllerImp>(), "468",
                          QStringLiteral("/onlineReturnsSalesInvoiceAdd"), parent, true) {
    setObjectName(QStringLiteral("OnlineReturnsSalesInvoiceView"));
}
