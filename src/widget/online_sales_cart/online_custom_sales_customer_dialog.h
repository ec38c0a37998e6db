#pragma once

#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"

// The customer picker of the online point of sale: the till's picker over
// the branch's customers from the company server (the registered online
// customers list, made and loaded when none is), adding through the online
// customer form.
class OnlineCustomSalesCustomerDialog : public CustomSalesCustomerDialog {
    Q_OBJECT
public:
    explicit OnlineCustomSalesCustomerDialog(SalesCartBase& cart, QWidget* parent = nullptr);

    // Opens it over the window `parent` belongs to and returns at once.
    static OnlineCustomSalesCustomerDialog* showFor(SalesCartBase& cart, QWidget* parent);
};
