#pragma once

#include "data/model/items_model.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/barcode_scan_buffer.h"

#include <QPointer>
#include <QWidget>

class InvoiceItemsLayout;
class LocalAddItemsControllerImp;
class LocalSalesCartController;
class SalesCartBase;
class LocalSalesInvoiceAddControllerImp;
class MainLayout;
class PageScanner;
class PosToolbar;
class SalesBottomBar;

// The cashier's screen: the toolbar (search, item count, grid or list), the
// items with the cart panel, the bottom bar with the totals and the sale's
// options, and a listener for a barcode scanner that types like a keyboard.
// It loads nothing itself: the item browser and the cart load when they are
// first looked up.
class LocalSalesInvoiceAdd : public QWidget {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceAdd(QWidget* parent = nullptr);
    ~LocalSalesInvoiceAdd() override;

    MainLayout* frame() const { return m_frame; }
    PosToolbar* toolbar() const { return m_toolbar; }
    InvoiceItemsLayout* items() const { return m_items; }
    SalesBottomBar* bottomBar() const { return m_bottomBar; }
    // The dialog a tap or a scan opened last, while it is open.
    // The add-to-cart or edit-line dialog opened last, while it is open.
    CartLineDialog* cartDialog() const { return m_cartDialog; }
    // The barcode cart, in the items' place while "use_barcode" is on.
    QWidget* barcodeMode() const { return m_barcodeMode; }
    LocalSalesCartController* cart() const { return m_cart; }
    LocalSalesInvoiceAddControllerImp* browser() const { return m_browser; }

    // What a code read by the scanner does: the barcode cart scans it while
    // it is shown; otherwise the item's add-to-cart dialog opens, or an error
    // names the code.
    void _processScannedBarcode(const QString& code);
    PageScanner* scanner() const { return m_scanner; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* _buildCompactToolbar();
    QWidget* _buildBody();
    // Where a tap on an item (grid, list) and a found barcode lead: the unit
    // choice, then one of the item into the cart.
    void _onItemTapped(const ItemsModel& item);
    void _onEditLine(int cartRow);
    void _showInvoiceOptionsDialog(SalesCartBase& cart);
    void _showCustomerDialog();
    void _showAddItemDialog();
    void _closeOpenDialog();
    void _back();

    LocalAddItemsControllerImp* m_units = nullptr;
    LocalSalesInvoiceAddControllerImp* m_browser = nullptr;
    LocalSalesCartController* m_cart = nullptr;
    MainLayout* m_frame = nullptr;
    PosToolbar* m_toolbar = nullptr;
    InvoiceItemsLayout* m_items = nullptr;
    SalesBottomBar* m_bottomBar = nullptr;
    QPointer<CartLineDialog> m_cartDialog;
    QPointer<QWidget> m_barcodeMode;
    PageScanner* m_scanner = nullptr;
};
