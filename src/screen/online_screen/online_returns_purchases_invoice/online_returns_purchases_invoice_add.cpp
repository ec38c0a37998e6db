/*
 * Opens the shared return entry page on the registered purchases return controller, passing it the
 * route of the matching register.
 */
#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_add.h"

#include "controller/returns/return_side_controllers.h"
#include "core/services/service_registry.h"

OnlineReturnsPurchasesInvoiceAdd::OnlineReturnsPurchasesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<ReturnsPurchasesInvoiceAddControllerImp>(), {"471", "/onlineReturnsPurchasesInvoiceView", true}, parent) {}
