/*
 * Adapts the shared quote cart page to the local system: the constructor supplies the controllers,
 * and the overrides choose the local frame and the local quote dialogs.
 */
#include "screen/local_screen/local_quote_invoice/local_screen_quote_invoice_add.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/services/service_registry.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"

LocalScreenQuoteInvoiceAdd::LocalScreenQuoteInvoiceAdd(QWidget* parent)
    : QuoteCartPage(Services::find<SalesInvoiceAddControllerImp>(),
                    Services::find<QuoteCartController>(), false, parent) {
    setObjectName(QStringLiteral("LocalScreenQuoteInvoiceAdd"));
    // Called here and not from the base constructor, because virtual calls made there would not
    // reach this class's overrides.
    build();
}

QuoteCartController* LocalScreenQuoteInvoiceAdd::quoteCart() const {
    // The cast is unchecked and relies on the constructor having passed a QuoteCartController as
    // the cart.
    return static_cast<QuoteCartController*>(cart());
}

MainLayout* LocalScreenQuoteInvoiceAdd::makeFrame(QWidget* body, const MainLayoutArgs& args) {
    return new CustomLocalMainLayout(body, args);
}

void LocalScreenQuoteInvoiceAdd::openItem(const ItemsModel& item) {
    // Close first: done after setCartDialog(), this could close the new dialog.
    closeOpenDialog();
    setCartDialog(SalesCartDialogs::showAddToCartDialogForQuoteLocal(this, item, cart()));
}

void LocalScreenQuoteInvoiceAdd::editLine(int row) {
    closeOpenDialog();
    setCartDialog(SalesCartDialogs::showEditCartItemDialogForQuoteLocal(cart(), row, this));
}
