/*
 * Makes the shared online register creatable for sales; the side given here also decides inherited
 * behaviour such as how the refund method is worded.
 */
#pragma once

#include "controller/online_controller/online_returns/online_returns_register_controller.h"

// The online sales returns register's controller.
class OnlineReturnsSalesInvoiceViewControllerImp : public OnlineReturnsRegisterController {
    Q_OBJECT
public:
    explicit OnlineReturnsSalesInvoiceViewControllerImp(QObject* parent = nullptr)
        : OnlineReturnsRegisterController(ReturnSide::Sales, parent) {}
};
using OnlineReturnsSalesInvoiceViewController = OnlineReturnsSalesInvoiceViewControllerImp;
