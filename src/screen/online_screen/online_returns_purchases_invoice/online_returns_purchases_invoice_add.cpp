#include "screen/online_screen/online_returns_purchases_invoice/online_returns_purchases_invoice_add.h"

#include "controller/online_controller/online_returns_purchases_invoice_controller/online_returns_purchases_invoice_add_controller.h"
#include "core/services/service_registry.h"

OnlineReturnsPurchasesInvoiceAdd::OnlineReturnsPurchasesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<OnlineReturnsPurchasesInvoiceAddControllerImp>(), {"471", "/onlineReturnsPurchasesInvoiceView", true}, parent) {}
