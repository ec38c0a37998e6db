#pragma once

#include "controller/returns/return_entry_controller.h"
#include "controller/returns/returns_register_controller.h"

// Each side's pages find their own controllers (the registry keys them by
// class), so a sales return page and a purchase return page may stand at
// once. Either system's route gives each its store of that side.

class ReturnsSalesInvoiceAddControllerImp : public ReturnEntryController {
    Q_OBJECT
public:
    using ReturnEntryController::ReturnEntryController;
};
using ReturnsSalesInvoiceAddController = ReturnsSalesInvoiceAddControllerImp;

class ReturnsPurchasesInvoiceAddControllerImp : public ReturnEntryController {
    Q_OBJECT
public:
    using ReturnEntryController::ReturnEntryController;
};
using ReturnsPurchasesInvoiceAddController = ReturnsPurchasesInvoiceAddControllerImp;

class ReturnsSalesInvoiceViewControllerImp : public ReturnsRegisterController {
    Q_OBJECT
public:
    using ReturnsRegisterController::ReturnsRegisterController;
};
using ReturnsSalesInvoiceViewController = ReturnsSalesInvoiceViewControllerImp;

class ReturnsPurchasesInvoiceViewControllerImp : public ReturnsRegisterController {
    Q_OBJECT
public:
    using ReturnsRegisterController::ReturnsRegisterController;
};
using ReturnsPurchasesInvoiceViewController = ReturnsPurchasesInvoiceViewControllerImp;
