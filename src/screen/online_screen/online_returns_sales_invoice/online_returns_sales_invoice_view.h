#pragma once

#include "widget/returns_register/returns_register_page.h"

// The online sales returns register: the shared register page over the
// controller its route registered.
class OnlineReturnsSalesInvoiceView : public ReturnsRegisterPage {
    Q_OBJECT
public:
    explicit OnlineReturnsSalesInvoiceView(QWidget* parent = nullptr);
};
