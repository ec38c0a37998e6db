#include "screen/local_screen/returns_register/local_returns_sales_invoice_view.h"

#include "controller/local_controller/returns/local_returns_sales_invoice_view_controller.h"
#include "core/services/service_registry.h"

LocalReturnsSalesInvoiceView::LocalReturnsSalesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<LocalReturnsSalesInvoiceViewControllerImp>(), "468",
                          QStringLiteral("/localReturnsSalesInvoiceAdd"), parent) {
    setObjectName(QStringLiteral("LocalReturnsSalesInvoiceView"));
}
