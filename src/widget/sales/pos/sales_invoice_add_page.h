#pragma once

#include "core/constant/main_menu.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QPointer>
#include <QWidget>

class InvoiceItemsLayout;
class CustomSalesInvoiceCartBarcodeMode;
class MainLayout;
class PageScanner;
class PosItemBrowser;
class PosToolbar;
class QHBoxLayout;
class SalesBottomBar;
class SalesCartBase;

// The cashier's screen of either system: the toolbar (search, item count,
// grid or list), the items with the cart panel (or the barcode cart in their
// place while "use_barcode" is on), the bottom bar with the totals and the
// sale's options, and a listener for a barcode scanner that types like a
// keyboard. The system's page gives the item browser and the cart, and says
// how an item's or a line's dialog opens; build() lays the page out once the
// derived page has set what its hooks read.
class SalesInvoiceAddPage : public QWidget {
    Q_OBJECT
public:
    ~SalesInvoiceAddPage() override;

    MainLayout* frame() const { return m_frame; }
    PosToolbar* toolbar() const { return m_toolbar; }
    InvoiceItemsLayout* items() const { return m_items; }
    SalesBottomBar* bottomBar() const { return m_bottomBar; }
    // The add-to-cart or edit-line dialog opened last, while it is open.
    CartLineDialog* cartDialog() const { return m_cartDialog; }
    // The barcode cart, in the items' place while "use_barcode" is on.
    QWidget* barcodeMode() const { return m_barcodeMode; }
    PageScanner* scanner() const { return m_scanner; }

    // What a code read by the scanner does: the barcode cart scans it while
    // it is shown; otherwise the item's add-to-cart dialog opens, or an error
    // names the code.
    void _processScannedBarcode(const QString& code);

protected:
    SalesInvoiceAddPage(AppSystem system, QWidget* parent);

    void build(PosItemBrowser* browser, SalesCartBase* cart);
    void showEvent(QShowEvent* e) override;

    // A tap on an item (grid, list) or a found barcode: its add-to-cart dialog.
    virtual void openItem(const ItemsModel& item) = 0;
    // The tile's pencil: the line's quantity, price, unit and add-ons.
    virtual void editLine(int cartRow) = 0;
    virtual void addItem() = 0;
    virtual void pickCustomer() = 0;
    // The title bar's own buttons, ahead of the toolbar.
    virtual void addTitleButtons(QWidget* bar, QHBoxLayout* row) = 0;
    // "Linked Invoices", opening route, when the device is linked to
    // e-invoicing; false, and nothing added, when it is not.
    static bool addLinkedInvoicesButton(QWidget* bar, QHBoxLayout* row, const QString& route);
    virtual QString backRoute() const = 0;
    // The system's own wiring of the barcode cart and of the items' grid.
    virtual void prepareBarcodeMode(CustomSalesInvoiceCartBarcodeMode*) {}
    virtual void prepareItems() {}
    // A scanned code that names no item.
    virtual void codeNotFound() {}
    // An item picked or scanned is still being fetched for its dialog.
    virtual bool lookingUp() const { return false; }

    void closeOpenDialog();
    void setCartDialog(CartLineDialog* dialog) { m_cartDialog = dialog; }
    // An edited line's row while it still is one of the cart's.
    bool isCartRow(int cartRow) const;

private:
    QWidget* buildTitleBar();
    QWidget* buildBody();

    AppSystem m_system;
    PosItemBrowser* m_posBrowser = nullptr;
    SalesCartBase* m_posCart = nullptr;
    MainLayout* m_frame = nullptr;
    PosToolbar* m_toolbar = nullptr;
    InvoiceItemsLayout* m_items = nullptr;
    SalesBottomBar* m_bottomBar = nullptr;
    QPointer<CartLineDialog> m_cartDialog;
    QPointer<QWidget> m_barcodeMode;
    PageScanner* m_scanner = nullptr;
};
