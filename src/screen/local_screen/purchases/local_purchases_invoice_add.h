#pragma once

#include <QPointer>
#include <QWidget>

class LocalCustomPurchasesInvoiceCartSummary;
class LocalPurchasesCartController;
class LocalPurchasesInvoiceAddControllerImp;
class PageScanner;
class PurchaseInvoiceBottomBar;
class PurchaseItemsPicker;

// The local purchase entry page ("/localPurchasesInvoiceAdd"): the item
// picker beside the cart summary (or, with "use_barcode" on, the
// barcode-mode cart's place), and the bottom bar whose continue button opens
// the completion dialog. All state lives in the entry controller and the
// cart; the page opens their dialogs and shows the saved purchase.
class LocalPurchasesInvoiceAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceAdd(QWidget* parent = nullptr);

    PurchaseItemsPicker* picker() const { return m_picker; }
    LocalCustomPurchasesInvoiceCartSummary* summary() const { return m_summary; }
    PurchaseInvoiceBottomBar* bottomBar() const { return m_bar; }
    QWidget* barcodeModeSlot() const { return m_barcodeSlot; }
    void showInvoiceOptionsDialog();
    PageScanner* scanner() const { return m_scanner; }
    // What a code read by the scanner does: the barcode-mode cart scans it
    // while it is shown; otherwise the item's add-to-cart dialog opens, or an
    // error names the code.
    void scanCode(const QString& code);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showSuccess(const QString& number, const QString& method, double finalAmount);

    QPointer<LocalPurchasesInvoiceAddControllerImp> m_entry;
    QPointer<LocalPurchasesCartController> m_cart;
    PurchaseItemsPicker* m_picker = nullptr;
    LocalCustomPurchasesInvoiceCartSummary* m_summary = nullptr;
    PurchaseInvoiceBottomBar* m_bar = nullptr;
    QWidget* m_barcodeSlot = nullptr;
    PageScanner* m_scanner = nullptr;
};
