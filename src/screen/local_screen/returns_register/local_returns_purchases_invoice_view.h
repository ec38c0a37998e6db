#pragma once

#include "widget/returns_register/returns_register_page.h"

class ReturnsPurchasesInvoiceViewControllerImp;

// The register of the local purchases returns.
class LocalReturnsPurchasesInvoiceView : public ReturnsRegisterPage {
    Q_OBJECT
public:
    explicit LocalReturnsPurchasesInvoiceView(QWidget* parent = nullptr);
};
