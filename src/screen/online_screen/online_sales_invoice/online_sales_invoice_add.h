#pragma once

#include "widget/sales/pos/sales_invoice_add_page.h"

class OnlineItemChoices;
class SalesCartController;
class SalesInvoiceAddControllerImp;

// The cashier's screen of the online system, over the online item browser
// and cart. A picked or scanned item's units and add-ons, and an edited
// line's, are fetched from the server (under the loading card) before its
// dialog opens.
class OnlineSalesInvoiceAdd : public SalesInvoiceAddPage {
    Q_OBJECT
public:
    explicit OnlineSalesInvoiceAdd(QWidget* parent = nullptr);
    ~OnlineSalesInvoiceAdd() override;

    SalesCartController* cart() const { return m_cart; }
    SalesInvoiceAddControllerImp* browser() const { return m_browser; }
    // An item's units and add-ons are being fetched for its dialog.
    bool isLoadingItem() const;

    // The add-to-cart dialog of an item, once its units and add-ons came.
    void showAddToCartDialog(const ItemsModel& item);

protected:
    void openItem(const ItemsModel& item) override { showAddToCartDialog(item); }
    void editLine(int cartRow) override;
    void addItem() override;
    void pickCustomer() override;
    void addTitleButtons(QWidget* bar, QHBoxLayout* row) override;
    QString backRoute() const override { return QStringLiteral("/onlineSalesInvoiceView"); }
    void prepareBarcodeMode(CustomSalesInvoiceCartBarcodeMode* mode) override;
    void prepareItems() override;
    // A pick still loading is not wanted any more.
    void codeNotFound() override;
    bool lookingUp() const override { return isLoadingItem(); }

private:
    OnlineItemChoices* m_choices = nullptr;
    SalesInvoiceAddControllerImp* m_browser = nullptr;
    SalesCartController* m_cart = nullptr;
};
