#pragma once

#include "data/model/items_model.h"
#include "widget/sales/cart_dialogs/cart_line_form.h"

#include <optional>

class CartLineDialog;
class CartLines;
class SalesCartBase;
class QWidget;

// Where the point of sale opens its cart dialogs: a tapped or scanned item,
// a line to change. Each opens over the window `from` belongs to and returns
// at once; the cart is the registered one when none is given.
class SalesCartDialogs {
public:
    static CartLineDialog* showAddToCartDialog(QWidget* from, const ItemsModel& item,
                                               SalesCartBase* cart = nullptr,
                                               const std::optional<CartLineChoices>& choices = std::nullopt);
    // The line's unit chooser and add-ons are the item's: read from the
    // local store, or (online) the ones the server sent.
    static CartLineDialog* showEditCartItemDialog(SalesCartBase* cart, int lineIndex, QWidget* from,
                                                  const std::optional<CartLineChoices>& choices = std::nullopt);
    // The quotation carts' add dialog ("Add to quote", no add-on rows): the
    // local one reads the item's units and add-ons itself, the online one is
    // handed what the server sent.
    static CartLineDialog* showAddToCartDialogForQuoteLocal(QWidget* from, const ItemsModel& item, CartLines* cart);
    static CartLineDialog* showAddToCartDialogForQuoteOnline(QWidget* from, const ItemsModel& item, CartLines* cart,
                                                             const CartLineChoices& choices);
    // The quotation carts' edit dialog for the line at lineIndex (the
    // quotation's look); online with the units and add-ons the server sent.
    static CartLineDialog* showEditCartItemDialogForQuoteLocal(CartLines* cart, int lineIndex, QWidget* from);
    static CartLineDialog* showEditCartItemDialogForQuoteOnline(CartLines* cart, int lineIndex, QWidget* from,
                                                                const CartLineChoices& choices);
};
