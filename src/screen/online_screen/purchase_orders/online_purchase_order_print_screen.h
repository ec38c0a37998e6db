#pragma once

#include "widget/purchase_orders/purchase_order_print_page.h"

// "/online-purchase-orders_print": the order with the server's company record.
class OnlinePurchaseOrderPrintScreen : public PurchaseOrderPrintPage {
    Q_OBJECT
public:
    explicit OnlinePurchaseOrderPrintScreen(QWidget* parent = nullptr) : PurchaseOrderPrintPage(false, parent) {}
};
