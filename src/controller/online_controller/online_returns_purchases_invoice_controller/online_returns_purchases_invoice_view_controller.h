/*
 * Makes the shared online register, whose constructor is protected, creatable for purchases; the
 * side is fixed at construction, and loading, filtering and printing are inherited unchanged.
 */
#pragma once

#include "controller/online_controller/online_returns/online_returns_register_controller.h"

// The online purchases returns register's controller.
class OnlineReturnsPurchasesInvoiceViewControllerImp : public OnlineReturnsRegisterController {
    Q_OBJECT
public:
    explicit OnlineReturnsPurchasesInvoiceViewControllerImp(QObject* parent = nullptr)
        : OnlineReturnsRegisterController(ReturnSide::Purchases, parent) {}
};
using OnlineReturnsPurchasesInvoiceViewController = OnlineReturnsPurchasesInvoiceViewControllerImp;
