#pragma once

#include "widget/purchase_orders/purchase_order_form_page.h"

// "/online-purchase-orders_add": a new order of the online system.
class OnlinePurchaseOrdersAddScreen : public PurchaseOrderFormPage {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersAddScreen(QWidget* parent = nullptr);
};

// "/online-purchase-orders_edit": the order passed as "order".
class OnlinePurchaseOrdersEditScreen : public PurchaseOrderFormPage {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersEditScreen(QWidget* parent = nullptr);
};
