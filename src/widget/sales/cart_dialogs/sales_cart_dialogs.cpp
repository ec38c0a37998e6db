/*
 * Opens the add and edit dialogs for a line of a sales or quotation cart and gives the opened
 * dialog back to the caller. The sales calls build a new dialog each time. The quotation calls go
 * through quoteAdd or quoteEdit, which first ask keptDialog for a hidden dialog to refill and
 * otherwise build one that keepNew marks for reuse. The window's own child list is the only record
 * of the kept dialogs. Both paths end in openCartDialog, and an edit with a bad line index opens
 * nothing and returns null.
 */
#include "widget/sales/cart_dialogs/sales_cart_dialogs.h"

#include "controller/sales/sales_cart_controller.h"
#include "controller/sales/cart_lines.h"
#include "core/services/service_registry.h"
#include "widget/general/dialog_host.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

namespace {

// The panel keeps to 85% of the window's height.
CartLineDialog* openCartDialog(CartLineDialog* dialog, QWidget* from) {
    dialog->openOver(from);
    // The height is read once the dialog has been opened, and again at each reopening, so a kept
    // dialog follows a resized window. The fraction is cut off: a window 901 high gives 765.85, so
    // 765.
    if (QWidget* window = dialog->parentWidget()) dialog->setPanelMaxHeight(int(window->height() * 0.85));
    return dialog;
}

// The quotation carts keep one hidden dialog of each kind on the window and
// show it again for the next item or line: a scan opens a dialog already
// built and polished instead of making every widget again.
CartLineDialog* keptDialog(QWidget* from, CartLines* cart, CartLineForm::Kind kind) {
    QWidget* window = dialogHost(from);
    if (!window || !cart) return nullptr;
    const CartLineDialog::Look look = CartLineDialog::quoteLook();
    CartLineDialog* found = nullptr;
    // Only direct children are searched, so a kept dialog must be parented to the window itself to
    // be found again.
    const QList<CartLineDialog*> kept = window->findChildren<CartLineDialog*>(Qt::FindDirectChildrenOnly);
    for (CartLineDialog* d : kept) {
        // A dialog still on screen is passed over, so a second item or line never takes over the
        // one being filled in.
        if (!d->keptForReuse() || !d->isHidden() || d->form().kind() != kind) continue;
        // The loop goes on after a match so that outdated dialogs further along are cleared too.
        // deleteLater leaves the pointers in the list valid until the loop is done.
        if (!found && d->canShow(cart, kind, look)) found = d;
        // One built under other settings, or for a cart that is gone, is
        // never shown again.
        else if (!d->canShow(cart, kind, look) && (!d->cart() || d->cart() == cart)) d->deleteLater();
    }
    return found;
}

CartLineDialog* keepNew(CartLineDialog* dialog) {
    dialog->keepForReuse();
    return dialog;
}

}  // namespace

CartLineDialog* SalesCartDialogs::showAddToCartDialog(QWidget* from, const ItemsModel& item,
                                                      SalesCartBase* cart,
                                                      const std::optional<CartLineChoices>& choices) {
    if (!cart) cart = Services::find<SalesCartController>();
    return openCartDialog(new CartLineDialog(cart, item, from, choices), from);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialog(SalesCartBase* cart, int lineIndex, QWidget* from,
                                                         const std::optional<CartLineChoices>& choices) {
    if (!cart) cart = Services::find<SalesCartController>();
    // The index may come from a row that has since been removed, so it is checked against the
    // current lines; 3 lines accept 0 to 2.
    if (!cart || lineIndex < 0 || lineIndex >= cart->cartItems.size()) return nullptr;
    return openCartDialog(new CartLineDialog(cart, lineIndex, from, choices), from);
}

namespace {

CartLineDialog* quoteAdd(QWidget* from, const ItemsModel& item, CartLines* cart,
                         const std::optional<CartLineChoices>& choices) {
    if (CartLineDialog* kept = keptDialog(from, cart, CartLineForm::Kind::Add)) {
        // The refill must come before the dialog is shown, as it still holds the previous item and
        // choices.
        kept->refillAdd(item, choices);
        return openCartDialog(kept, from);
    }
    return openCartDialog(keepNew(new CartLineDialog(cart, item, from, choices, CartLineDialog::quoteLook())), from);
}

CartLineDialog* quoteEdit(CartLines* cart, int lineIndex, QWidget* from, const std::optional<CartLineChoices>& choices) {
    // Checked before the lookup, so that refillEdit and the constructor both get the index of an
    // existing line.
    if (!cart || lineIndex < 0 || lineIndex >= cart->cartItems.size()) return nullptr;
    if (CartLineDialog* kept = keptDialog(from, cart, CartLineForm::Kind::Edit)) {
        kept->refillEdit(lineIndex, choices);
        return openCartDialog(kept, from);
    }
    return openCartDialog(keepNew(new CartLineDialog(cart, lineIndex, from, choices, CartLineDialog::quoteLook())),
                          from);
}

}  // namespace

CartLineDialog* SalesCartDialogs::showAddToCartDialogForQuoteLocal(QWidget* from, const ItemsModel& item,
                                                                   CartLines* cart) {
    return quoteAdd(from, item, cart, std::nullopt);
}

CartLineDialog* SalesCartDialogs::showAddToCartDialogForQuoteOnline(QWidget* from, const ItemsModel& item,
                                                                    CartLines* cart, const CartLineChoices& choices) {
    return quoteAdd(from, item, cart, choices);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialogForQuoteLocal(CartLines* cart, int lineIndex, QWidget* from) {
    return quoteEdit(cart, lineIndex, from, std::nullopt);
}

CartLineDialog* SalesCartDialogs::showEditCartItemDialogForQuoteOnline(CartLines* cart, int lineIndex, QWidget* from,
                                                                       const CartLineChoices& choices) {
    return quoteEdit(cart, lineIndex, from, choices);
}
