#pragma once

#include "widget/sales/pos/cart_summary_panel.h"

class SalesCartBase;

// The sale's cart panel: the cart panel headed by the cart's title, each
// line's prices as the sale takes them, and the net and tax in its note.
class LocalCustomSalesInvoiceCartSummary : public CartSummaryPanel {
    Q_OBJECT
public:
    LocalCustomSalesInvoiceCartSummary(SalesCartBase* cart, Actions actions, QWidget* parent = nullptr);
};
