#pragma once

#include "widget/purchases/purchase_invoice_add_page.h"

class PurchasesCartController;
class PurchasesInvoiceAddControllerImp;

// The local purchase entry page ("/localPurchasesInvoiceAdd"); it also shows
// the saved purchase.
class LocalPurchasesInvoiceAdd : public PurchaseInvoiceAddPage {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceAdd(QWidget* parent = nullptr);

private:
    void showSuccess(const QString& number, const QString& method, double finalAmount);

    QPointer<PurchasesInvoiceAddControllerImp> m_entry;
    QPointer<PurchasesCartController> m_cart;
};
