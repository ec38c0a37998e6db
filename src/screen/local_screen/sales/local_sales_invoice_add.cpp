/*
 * Adapts the shared sales invoice page to the local system. The constructor looks up the
 * controllers before building the page, and the other methods open the dialogs for items, cart
 * lines and customers.
 */
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/zatca/zatca_log_viewer.h"

#include "controller/items/item_add_controller.h"
#include "controller/sales/sales_cart_controller.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QHBoxLayout>

LocalSalesInvoiceAdd::LocalSalesInvoiceAdd(QWidget* parent) : SalesInvoiceAddPage(AppSystem::Local, parent) {
    setObjectName(QStringLiteral("LocalSalesInvoiceAdd"));
    m_units = Services::find<ItemAddController>();
    m_browser = Services::find<SalesInvoiceAddControllerImp>();
    m_cart = Services::find<SalesCartController>();
    build(m_browser, m_cart);
}

void LocalSalesInvoiceAdd::addTitleButtons(QWidget* bar, QHBoxLayout* row) {
    // The log button is added just when the linked invoices button was, so the two appear together
    // or not at all.
    if (addLinkedInvoicesButton(bar, row, QStringLiteral("/localZatcaInvoices"))) row->addWidget(new ZatcaLogButton(bar));
}

void LocalSalesInvoiceAdd::openItem(const ItemsModel& item) {
    closeOpenDialog();
    setCartDialog(SalesCartDialogs::showAddToCartDialog(this, item, m_cart));
}

void LocalSalesInvoiceAdd::editLine(int cartRow) {
    // Checked before closing anything, so a row outside the cart leaves an open dialog alone.
    if (!isCartRow(cartRow)) return;
    closeOpenDialog();
    setCartDialog(SalesCartDialogs::showEditCartItemDialog(m_cart, cartRow, this));
}

void LocalSalesInvoiceAdd::pickCustomer() { showSalesCustomerDialog(*m_cart, this); }

void LocalSalesInvoiceAdd::addItem() {
    // Weak copy for the callback: if the controller is gone by the time it runs, the item list
    // refresh is skipped.
    QPointer<SalesInvoiceAddControllerImp> browser = m_browser;
    showAddItemDialog(this, [browser] {
        if (browser) browser->showAllItems();
    });
}
