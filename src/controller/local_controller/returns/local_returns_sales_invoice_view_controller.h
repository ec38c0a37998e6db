/*
 * Declares a returns register fixed to the sales side, leaving the caller only the parent to
 * choose.
 */
#pragma once

#include "controller/returns/returns_register_controller.h"

// The register of the local sales returns.
class LocalReturnsSalesInvoiceViewControllerImp : public ReturnsRegisterController {
    Q_OBJECT
public:
    explicit LocalReturnsSalesInvoiceViewControllerImp(QObject* parent = nullptr);
};

using LocalReturnsSalesInvoiceViewController = LocalReturnsSalesInvoiceViewControllerImp;
