#pragma once

#include "widget/purchase_orders/purchase_order_print_page.h"

// "/local-purchase-orders_print": the order with the local company record.
class LocalPurchaseOrderPrintScreen : public PurchaseOrderPrintPage {
    Q_OBJECT
public:
    explicit LocalPurchaseOrderPrintScreen(QWidget* parent = nullptr) : PurchaseOrderPrintPage(true, parent) {}
};
