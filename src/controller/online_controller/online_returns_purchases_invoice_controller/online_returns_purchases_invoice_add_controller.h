/*
 * Binds the shared return entry controller to the purchases side by passing ReturnSide::Purchases
 * to its constructor; it adds no state or behaviour of its own.
 */
#pragma once

#include "controller/online_controller/online_returns/online_return_entry_controller.h"

// The online purchases return entry page's controller.
class OnlineReturnsPurchasesInvoiceAddControllerImp : public OnlineReturnEntryController {
    Q_OBJECT
public:
    explicit OnlineReturnsPurchasesInvoiceAddControllerImp(QObject* parent = nullptr)
        : OnlineReturnEntryController(ReturnSide::Purchases, parent) {}
};
using OnlineReturnsPurchasesInvoiceAddController = OnlineReturnsPurchasesInvoiceAddControllerImp;
