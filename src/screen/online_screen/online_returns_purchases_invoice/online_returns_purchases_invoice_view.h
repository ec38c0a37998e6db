#pragma once

#include "widget/returns_register/returns_register_page.h"

// The online purchases returns register: the shared register page over the
// controller its route registered.
class OnlineReturnsPurchasesInvoiceView : public ReturnsRegisterPage {
    Q_OBJECT
public:
    explicit OnlineReturnsPurchasesInvoiceView(QWidget* parent = nullptr);
};
