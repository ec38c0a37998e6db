#pragma once

#include "core/constant/main_menu.h"

#include <QPointer>
#include <QWidget>

class CustomPurchasesInvoiceCartSummary;
class PageScanner;
class PurchaseCartBase;
class PurchaseEntryController;
class PurchaseInvoiceBottomBar;
class PurchaseItemsPicker;

// The purchase entry page of either system: the item picker beside the cart
// summary (or, with "use_barcode" on, the barcode-mode cart in their place),
// and the bottom bar whose continue button opens the completion dialog. All
// state lives in the entry controller and the cart; the system's page gives
// them to build() and wires what is its own (the saved purchase's dialog,
// the loader, the quick item).
class PurchaseInvoiceAddPage : public QWidget {
    Q_OBJECT
public:
    PurchaseItemsPicker* picker() const { return m_picker; }
    CustomPurchasesInvoiceCartSummary* summary() const { return m_summary; }
    PurchaseInvoiceBottomBar* bottomBar() const { return m_bar; }
    QWidget* barcodeModeSlot() const { return m_barcodeSlot; }
    PageScanner* scanner() const { return m_scanner; }
    void showInvoiceOptionsDialog();
    // What a code read by the scanner does: the barcode-mode cart scans it
    // while it is shown; otherwise the item's add-to-cart dialog opens, or an
    // error names the code.
    void scanCode(const QString& code);

protected:
    PurchaseInvoiceAddPage(AppSystem system, QWidget* parent);

    // registerRoute and registerController: where the back button leads, and
    // the register's controller that then reloads its list.
    void build(PurchaseEntryController* entry, PurchaseCartBase* cart, const QString& registerRoute,
               const QString& registerController);
    void resizeEvent(QResizeEvent* e) override;

private:
    AppSystem m_system;
    QPointer<PurchaseEntryController> m_entryBase;
    QPointer<PurchaseCartBase> m_cartBase;
    PurchaseItemsPicker* m_picker = nullptr;
    CustomPurchasesInvoiceCartSummary* m_summary = nullptr;
    PurchaseInvoiceBottomBar* m_bar = nullptr;
    QWidget* m_barcodeSlot = nullptr;
    PageScanner* m_scanner = nullptr;
};
