#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_add.h"

#include "controller/online_controller/online_returns_sales_invoice_controller/online_returns_sales_invoice_add_controller.h"
#include "core/services/service_registry.h"

OnlineReturnsSalesInvoiceAdd::OnlineReturnsSalesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<OnlineReturnsSalesInvoiceAddControllerImp>(), {"469", "/onlineReturnsSalesInvoiceView", true}, parent) {}
