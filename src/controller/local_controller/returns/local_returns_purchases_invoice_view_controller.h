/*
 * Declares a returns register whose side is fixed at construction, so a caller passes only a
 * parent and cannot mix the sides.
 */
#pragma once

#include "controller/returns/returns_register_controller.h"

// The register of the local purchases returns.
class LocalReturnsPurchasesInvoiceViewControllerImp : public ReturnsRegisterController {
    Q_OBJECT
public:
    explicit LocalReturnsPurchasesInvoiceViewControllerImp(QObject* parent = nullptr);
};

using LocalReturnsPurchasesInvoiceViewController = LocalReturnsPurchasesInvoiceViewControllerImp;
