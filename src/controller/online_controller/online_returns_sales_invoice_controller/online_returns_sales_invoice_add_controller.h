/*
 * Binds the shared return entry controller to the sales side by passing ReturnSide::Sales to its
 * constructor, and overrides nothing of the base class.
 */
#pragma once

#include "controller/online_controller/online_returns/online_return_entry_controller.h"

// The online sales return entry page's controller.
class OnlineReturnsSalesInvoiceAddControllerImp : public OnlineReturnEntryController {
    Q_OBJECT
public:
    explicit OnlineReturnsSalesInvoiceAddControllerImp(QObject* parent = nullptr)
        : OnlineReturnEntryController(ReturnSide::Sales, parent) {}
};
using OnlineReturnsSalesInvoiceAddController = OnlineReturnsSalesInvoiceAddControllerImp;
