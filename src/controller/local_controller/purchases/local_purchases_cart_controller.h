#pragma once

#include "controller/local_controller/purchases/purchase_cart_base.h"

// The purchase invoice being entered on the local purchase entry page (the
// lines, amounts and stored copy are the shared purchase cart's), saved to
// the local store in one commit.
class LocalPurchasesCartController : public PurchaseCartBase {
    Q_OBJECT
public:
    explicit LocalPurchasesCartController(QObject* parent = nullptr);
    ~LocalPurchasesCartController() override;

    // Sets the tax-percent text ("15" with tax on) and restores the lines.
    void onInit() override;

    // The save, ending with invoiceSaved; every refusal or failure is shown
    // in a dialog and leaves the cart as it was.
    void saveInvoice() override;
    // The same, printing what was committed; invoiceSaved follows once the
    // print is over, so a print failure is seen before the success.
    void saveAndPrintInvoice() override;

    bool _ensureCompanyInfoComplete() const;

private:
    void save(bool print);
    void announceSaved(const PurchaseInvoiceSnapshot& saved);
};
