/*
 * Binds the shared customer picker to the registered CustomersViewController and the online add
 * route, and offers showFor as the way to open it over a window.
 */
#include "widget/online_sales_cart/online_custom_sales_customer_dialog.h"

#include "controller/parties/party_list_controller.h"
#include "core/services/service_registry.h"

OnlineCustomSalesCustomerDialog::OnlineCustomSalesCustomerDialog(SalesCartBase& cart, QWidget* parent)
    : CustomSalesCustomerDialog(cart, Services::find<CustomersViewController>(),
                                     QStringLiteral("/onlineCustomersAdd"), parent) {}

OnlineCustomSalesCustomerDialog* OnlineCustomSalesCustomerDialog::showFor(SalesCartBase& cart, QWidget* parent) {
    // Made without a parent; showSalesCustomerDialogOver gets the window to lay it over.
    auto* dialog = new OnlineCustomSalesCustomerDialog(cart);
    showSalesCustomerDialogOver(dialog, parent);
    return dialog;
}
