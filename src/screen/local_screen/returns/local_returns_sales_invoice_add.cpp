#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"

#include "controller/local_controller/returns/local_returns_sales_invoice_add_controller.h"
#include "core/services/service_registry.h"

LocalReturnsSalesInvoiceAdd::LocalReturnsSalesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::put<LocalReturnsSalesInvoiceAddControllerImp>(new LocalReturnsSalesInvoiceAddControllerImp, true), {"469", "/localReturnsSalesInvoiceView"}, parent) {}

LocalReturnsSalesInvoiceAdd::~LocalReturnsSalesInvoiceAdd() {
    // A newer page may have registered its own controller meanwhile.
    if (Services::find<LocalReturnsSalesInvoiceAddControllerImp>() == controller()) Services::remove<LocalReturnsSalesInvoiceAddControllerImp>(true);
}
