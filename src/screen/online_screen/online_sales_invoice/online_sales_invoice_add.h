#pragma once

#include "data/model/items_model.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QPointer>
#include <QWidget>

class InvoiceItemsLayout;
class MainLayout;
class OnlineItemChoices;
class OnlineSalesCartController;
class OnlineSalesInvoiceAddControllerImp;
class PageScanner;
class PosToolbar;
class SalesBottomBar;
class SalesCartBase;

// The cashier's screen of the online system: the till's toolbar, item grid,
// cart panel and bottom bar over the online item browser and cart, and the
// listener for a barcode scanner that types like a keyboard. A picked or
// scanned item's units and add-ons, and an edited line's, are fetched from
// the server (under the loading card) before its dialog opens.
class OnlineSalesInvoiceAdd : public QWidget {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceAdd(QWidget* parent = nullptr);
    ~OnlineSalesInvoiceAdd() override;

    MainLayout* frame() const { return m_frame; }
    PosToolbar* toolbar() const { return m_toolbar; }
    InvoiceItemsLayout* items() const { return m_items; }
    SalesBottomBar* bottomBar() const { return m_bottomBar; }
    // The add-to-cart dialog opened last, while it is open.
    CartLineDialog* cartDialog() const { return m_cartDialog; }
    OnlineSalesCartController* cart() const { return m_cart; }
    OnlineSalesInvoiceAddControllerImp* browser() const { return m_browser; }
    PageScanner* scanner() const { return m_scanner; }
    // The barcode cart, in the items' place while "use_barcode" is on.
    QWidget* barcodeMode() const { return m_barcodeMode; }
    // An item's units and add-ons are being fetched for its dialog.
    bool isLoadingItem() const;

    // What a code read by the scanner does: the item's add-to-cart dialog
    // opens, or an error names the code.
    void _processScannedBarcode(const QString& code);
    // The add-to-cart dialog of an item, once its units and add-ons came.
    void showAddToCartDialog(const ItemsModel& item);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* _buildCompactToolbar();
    QWidget* _buildBody();
    // The tile's pencil: the line's quantity, price, unit and add-ons.
    void _onEditLine(int cartRow);
    void _showInvoiceOptionsDialog(SalesCartBase& cart);
    void _closeOpenDialog();
    void _back();

    OnlineItemChoices* m_choices = nullptr;
    OnlineSalesInvoiceAddControllerImp* m_browser = nullptr;
    OnlineSalesCartController* m_cart = nullptr;
    MainLayout* m_frame = nullptr;
    PosToolbar* m_toolbar = nullptr;
    InvoiceItemsLayout* m_items = nullptr;
    SalesBottomBar* m_bottomBar = nullptr;
    QPointer<CartLineDialog> m_cartDialog;
    QPointer<QWidget> m_barcodeMode;
    PageScanner* m_scanner = nullptr;
};
