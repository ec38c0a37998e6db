#pragma once

#include "widget/purchases/purchase_invoice_add_page.h"

class PurchasesCartController;
class PurchasesInvoiceAddControllerImp;
class QuickLoader;

// The online purchase entry page ("/onlinePurchasesInvoiceAdd"): the loader
// covers it while an item's units come; the cart shows the stored
// purchase's success dialog.
class OnlinePurchasesInvoiceAdd : public PurchaseInvoiceAddPage {
    Q_OBJECT
public:
    explicit OnlinePurchasesInvoiceAdd(QWidget* parent = nullptr);

private:
    QPointer<PurchasesInvoiceAddControllerImp> m_entry;
    QPointer<PurchasesCartController> m_cart;
    QPointer<QuickLoader> m_loader;
};
