#pragma once

#include "widget/purchase_orders/purchase_orders_register_page.h"

// The local purchase-order register (route "/local-purchase-orders_view").
class LocalPurchaseOrdersViewScreen : public PurchaseOrdersRegisterPage {
    Q_OBJECT
public:
    explicit LocalPurchaseOrdersViewScreen(QWidget* parent = nullptr);
};
