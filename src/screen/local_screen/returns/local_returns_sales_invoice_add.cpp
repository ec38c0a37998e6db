#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"

#include "controller/local_controller/returns/local_returns_sales_invoice_add_controller.h"
#include "core/services/service_registry.h"

LocalReturnsSalesInvoiceAdd::LocalReturnsSalesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<LocalReturnsSalesInvoiceAddControllerImp>(), {"469", "/localReturnsSalesInvoiceView"}, parent) {}
