#pragma once

#include "widget/sales/pos/barcode_scan_buffer.h"
#include "widget/sales/pos/sales_invoice_add_page.h"

class ItemAddController;
class SalesCartController;
class SalesInvoiceAddControllerImp;

// The cashier's screen of the local system. It loads nothing itself: the
// item browser and the cart load when they are first looked up.
class LocalSalesInvoiceAdd : public SalesInvoiceAddPage {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceAdd(QWidget* parent = nullptr);

    SalesCartController* cart() const { return m_cart; }
    SalesInvoiceAddControllerImp* browser() const { return m_browser; }

protected:
    // The unit choice, then one of the item into the cart.
    void openItem(const ItemsModel& item) override;
    void editLine(int cartRow) override;
    void addItem() override;
    void pickCustomer() override;
    void addTitleButtons(QWidget* bar, QHBoxLayout* row) override;
    QString backRoute() const override { return QStringLiteral("/localSalesInvoiceView"); }

private:
    ItemAddController* m_units = nullptr;
    SalesInvoiceAddControllerImp* m_browser = nullptr;
    SalesCartController* m_cart = nullptr;
};
