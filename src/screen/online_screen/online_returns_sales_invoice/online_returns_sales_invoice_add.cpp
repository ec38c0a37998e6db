/*
 * Opens the shared return entry page on the registered sales return controller, passing the sales
 * returns register's route.
 */
#include "screen/online_screen/online_returns_sales_invoice/online_returns_sales_invoice_add.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

OnlineReturnsSalesInvoiceAdd::OnlineReturnsSalesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<ReturnsSalesInvoiceAddControllerImp>(), {"469", "/onlineReturnsSalesInvoiceView", true}, parent) {}
