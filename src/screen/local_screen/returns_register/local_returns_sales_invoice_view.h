#pragma once

#include "widget/returns_register/returns_register_page.h"

class ReturnsSalesInvoiceViewControllerImp;

// The register of the local sales returns.
class LocalReturnsSalesInvoiceView : public ReturnsRegisterPage {
    Q_OBJECT
public:
    explicit LocalReturnsSalesInvoiceView(QWidget* parent = nullptr);
};
