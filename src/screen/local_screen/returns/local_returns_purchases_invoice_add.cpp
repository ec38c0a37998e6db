#include "screen/local_screen/returns/local_returns_purchases_invoice_add.h"

#include "controller/local_controller/returns/local_returns_purchases_invoice_add_controller.h"
#include "core/services/service_registry.h"

LocalReturnsPurchasesInvoiceAdd::LocalReturnsPurchasesInvoiceAdd(QWidget* parent)
    : ReturnEntryPage(Services::find<LocalReturnsPurchasesInvoiceAddControllerImp>(), {"471", "/localReturnsPurchasesInvoiceView"}, parent) {}
