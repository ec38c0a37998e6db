/*
 * Configures the shared return entry page for sales returns by passing it the matching controller
 * and the sales returns register route.
 */
#include "screen/local_screen/returns/local_returns_sales_invoice_add.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

LocalReturnsSalesInvoiceAdd::LocalReturnsSalesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<ReturnsSalesInvoiceAddControllerImp>(), {"469", "/localReturnsSalesInvoiceView"}, parent) {}
