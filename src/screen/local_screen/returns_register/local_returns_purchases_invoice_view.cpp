#include "screen/local_screen/returns_register/local_returns_purchases_invoice_view.h"

#include "controller/local_controller/returns/local_returns_purchases_invoice_view_controller.h"
#include "core/services/service_registry.h"

LocalReturnsPurchasesInvoiceView::LocalReturnsPurchasesInvoiceView(QWidget* parent)
    : ReturnsRegisterPage(Services::find<LocalReturnsPurchasesInvoiceViewControllerImp>(), "470",
                          QStringLiteral("/localReturnsPurchasesInvoiceAdd"), parent) {
    setObjectName(QStringLiteral("LocalReturnsPurchasesInvoiceView"));
}
