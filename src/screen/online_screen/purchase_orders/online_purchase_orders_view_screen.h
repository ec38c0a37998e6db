#pragma once

#include "widget/purchase_orders/purchase_orders_register_page.h"

// The online purchase-order register (route "/online-purchase-orders_view").
class OnlinePurchaseOrdersViewScreen : public PurchaseOrdersRegisterPage {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrdersViewScreen(QWidget* parent = nullptr);
};
