/*
 * Configures the shared return entry page for purchase returns by passing it the matching
 * controller and the route of the purchase returns register.
 */
#include "screen/local_screen/returns/local_returns_purchases_invoice_add.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

LocalReturnsPurchasesInvoiceAdd::LocalReturnsPurchasesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<ReturnsPurchasesInvoiceAddControllerImp>(), {"471", "/localReturnsPurchasesInvoiceView"}, parent) {}
