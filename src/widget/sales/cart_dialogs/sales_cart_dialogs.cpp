#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"

#include "controller/local_controller/sales/cart_lines.h"
#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "core/services/service_registry.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

namespace {

// The panel keeps to 85% of the window's height.
CartLineDialog* openCartDialog(CartLineDialog* dialog, QWidget* from) {
    dialog->openOver(from);
    if (QWidget* window = dialog->parentWidget()) dialog->setPanelMaxHeight(int(window->height() * 0.85));
    return dialog;
}

}  // namespace

CartLineDialog* SalesCartDialogs::showAddToCartDialog(QWidget* from, const ItemsModel& item,
                                                      SalesCartBase* cart,
                                                      const std::optional<CartLineChoices>& choices) {
    if (!cart) cart = Services::find<LocalSalesCartController>();
    return openCartDialog(new CartLineDialog(cart, item, from, choices), from);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialog(SalesCartBase* cart, int lineIndex,
                                                         QWidget* from) {
    if (!cart) cart = Services::find<LocalSalesCartController>();
    if (!cart || lineIndex < 0 || lineIndex >= cart->cartItems.size()) return nullptr;
    return openCartDialog(new CartLineDialog(cart, lineIndex, from), from);
}

CartLineDialog* SalesCartDialogs::showAddToCartDialogForQuoteLocal(QWidget* from, const ItemsModel& item,
                                                                   CartLines* cart) {
    return openCartDialog(new CartLineDialog(cart, item, from, std::nullopt, CartLineDialog::quoteLook()), from);
}

CartLineDialog* SalesCartDialogs::showAddToCartDialogForQuoteOnline(QWidget* from, const ItemsModel& item,
                                                                    CartLines* cart, const CartLineChoices& choices) {
    return openCartDialog(new CartLineDialog(cart, item, from, choices, CartLineDialog::quoteLook()), from);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialogForQuoteLocal(CartLines* cart, int lineIndex, QWidget* from) {
    if (!cart || lineIndex < 0 || lineIndex >= cart->cartItems.size()) return nullptr;
    return openCartDialog(new CartLineDialog(cart, lineIndex, from, std::nullopt, CartLineDialog::quoteLook()), from);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialogForQuoteOnline(CartLines* cart, int lineIndex, QWidget* from,
                                                                       const CartLineChoices& choices) {
    if (!cart || lineIndex < 0 || lineIndex >= cart->cartItems.size()) return nullptr;
    return openCartDialog(new CartLineDialog(cart, lineIndex, from, choices, CartLineDialog::quoteLook()), from);
}
