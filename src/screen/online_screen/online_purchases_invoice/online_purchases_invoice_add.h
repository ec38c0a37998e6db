#pragma once

#include <QPointer>
#include <QWidget>

class LocalCustomPurchasesInvoiceCartSummary;
class OnlinePurchasesCartController;
class OnlinePurchasesInvoiceAddControllerImp;
class PageScanner;
class PurchaseInvoiceBottomBar;
class PurchaseItemsPicker;
class QuickLoader;

// The online purchase entry page ("/onlinePurchasesInvoiceAdd"): the item
// picker beside the cart summary (or, with "use_barcode" on, the
// barcode-mode cart), and the bottom bar whose continue button opens the
// completion dialog. All state lives in the entry controller and the cart,
// which also shows the stored purchase's success dialog.
class OnlinePurchasesInvoiceAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlinePurchasesInvoiceAdd(QWidget* parent = nullptr);

    PurchaseItemsPicker* picker() const { return m_picker; }
    LocalCustomPurchasesInvoiceCartSummary* summary() const { return m_summary; }
    PurchaseInvoiceBottomBar* bottomBar() const { return m_bar; }
    QWidget* barcodeModeSlot() const { return m_barcodeSlot; }
    PageScanner* scanner() const { return m_scanner; }
    void showInvoiceOptionsDialog();
    void scanCode(const QString& code);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QPointer<OnlinePurchasesInvoiceAddControllerImp> m_entry;
    QPointer<OnlinePurchasesCartController> m_cart;
    PurchaseItemsPicker* m_picker = nullptr;
    LocalCustomPurchasesInvoiceCartSummary* m_summary = nullptr;
    PurchaseInvoiceBottomBar* m_bar = nullptr;
    QWidget* m_barcodeSlot = nullptr;
    PageScanner* m_scanner = nullptr;
    QPointer<QuickLoader> m_loader;
};
