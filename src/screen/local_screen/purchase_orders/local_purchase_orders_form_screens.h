#pragma once

#include "widget/purchase_orders/purchase_order_form_page.h"

// "/local-purchase-orders_add": a new order of the local system.
class LocalPurchaseOrdersAddScreen : public PurchaseOrderFormPage {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersAddScreen(QWidget* parent = nullptr);
};

// "/local-purchase-orders_edit": the order passed as "order".
class LocalPurchaseOrdersEditScreen : public PurchaseOrderFormPage {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersEditScreen(QWidget* parent = nullptr);
};
