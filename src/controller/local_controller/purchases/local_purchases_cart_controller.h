#pragma once

#include "data/data_source/local/cart_marks/stored_cart_mark.h"
#include "controller/purchases/purchase_cart_base.h"

// The purchase invoice being entered on the local purchase entry page (the
// lines, amounts and stored copy are the shared purchase cart's), saved to
// the local store in one commit.
class LocalPurchasesCartController : public PurchaseCartBase {
    Q_OBJECT
public:
    explicit LocalPurchasesCartController(QObject* parent = nullptr);
    ~LocalPurchasesCartController() override;

    // The mark of the cart being entered, stored in the same write as the
    // cart and recorded by the purchase's transaction with the invoice.
    static inline const QString kCartMarkKey = QStringLiteral("purchases_cart_mark");

    // Sets the tax-percent text ("15" with tax on) and restores the lines; a
    // stored cart whose mark is already on an invoice (the program stopped
    // between the commit and the emptied cart) is not restored, and the user
    // is told which invoice it became.
    void onInit() override;
    void _clearCartFromPrefs() const override;

    // The save, ending with invoiceSaved; every refusal or failure is shown
    // in a dialog and leaves the cart as it was.
    void saveInvoice() override;
    // The same, printing what was committed; invoiceSaved follows once the
    // print is over, so a print failure is seen before the success.
    void saveAndPrintInvoice() override;
    std::optional<double> payingBoxBalance() const override;

    bool _ensureCompanyInfoComplete() const;

protected:
    QList<QPair<QString, QString>> storedAlongside() const override { return m_cartMark.alongside(); }

private:
    void save(bool print);
    void announceSaved(const PurchaseInvoiceSnapshot& saved);

    StoredCartMark m_cartMark;
};
