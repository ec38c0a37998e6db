#pragma once

#include "controller/parties/party_list_controller.h"
#include "controller/sales/sales_cart_base.h"
#include "widget/items/item_panel_dialog.h"

#include <QPointer>

class CustomTextForm;
class CustomerPickerModel;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QWidget;

// Opens the customer picker for the cart over the window `parent` belongs
// to and returns at once; a picked customer becomes the cart's customer.
void showSalesCustomerDialog(SalesCartBase& cart, QWidget* parent);
// The same picker over another customers list (the online one) whose add
// screen is addRoute.
class CustomSalesCustomerDialog;
void showSalesCustomerDialogOver(CustomSalesCustomerDialog* dialog, QWidget* parent);

// The customer picker: the registered customers list (made and loaded here
// when none is), searched by name or number at each keystroke, shown as a
// list view whose rows are painted, never one widget per customer.
class CustomSalesCustomerDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    CustomSalesCustomerDialog(SalesCartBase& cart, QWidget* parent = nullptr);
    // Over a customers list of the caller's (the registered one made and
    // loaded by it), adding through addRoute.
    CustomSalesCustomerDialog(SalesCartBase& cart, CustomersViewController* customers, QString addRoute,
                                   QWidget* parent = nullptr);

    CustomTextForm* searchField() const { return m_search; }
    QListView* list() const { return m_list; }

    static constexpr int kWidth = 480;
    CustomerPickerModel* model() const { return m_model; }
    // "loading", "empty" or "list": what the body shows.
    QString bodyState() const;
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* addCustomerButton() const { return m_addCustomer; }
    // Picks the shown row: the cart's customer, then the dialog closes.
    void pickRow(int row);

private:
    void build();
    void refresh();
    void addCustomer();

    QPointer<SalesCartBase> m_cart;
    QPointer<CustomersViewController> m_customers;
    QString m_addRoute;
    CustomTextForm* m_search = nullptr;
    QStackedWidget* m_body = nullptr;
    QListView* m_list = nullptr;
    CustomerPickerModel* m_model = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_addCustomer = nullptr;
};
