#pragma once

#include "data/model/items_model.h"

class CartLineDialog;
class LocalSalesCartController;
class QWidget;

// Where the point of sale opens its cart dialogs: a tapped or scanned item,
// a line to change. Each opens over the window `from` belongs to and returns
// at once; the cart is the registered one when none is given.
class SalesCartDialogs {
public:
    static CartLineDialog* showAddToCartDialog(QWidget* from, const ItemsModel& item,
                                               LocalSalesCartController* cart = nullptr);
    static CartLineDialog* showEditCartItemDialog(LocalSalesCartController* cart, int lineIndex, QWidget* from);
};
