#pragma once

#include "support/window_input.h"
#include "widget/sales/cart_dialogs/cart_addons_list.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QRect>

// The line dialog's add-on cards, as a user meets them: a click on a
// card's tick, minus or plus goes through the window to the list's cell.
namespace AddonCards {

constexpr CartAddonsList::Part Tick = CartAddonsList::Part::Tick;
constexpr CartAddonsList::Part Minus = CartAddonsList::Part::Minus;
constexpr CartAddonsList::Part Plus = CartAddonsList::Part::Plus;

// False when the dialog shows no such card part (no list, row not ticked).
inline bool tap(const CartLineDialog* dialog, int row, CartAddonsList::Part part) {
    CartAddonsList* list = dialog ? dialog->addonsList() : nullptr;
    if (!list || !list->isVisible()) return false;
    const QRect r = list->partRect(row, part);
    if (r.isEmpty()) return false;
    WindowInput::clickInView(list, r.center());
    return true;
}

// What row's card shows for role (CartAddonsModel::QuantityRole, AmountRole...).
inline QString text(const CartLineDialog* dialog, int row, int role) {
    CartAddonsList* list = dialog ? dialog->addonsList() : nullptr;
    return list ? list->model()->index(row, 0).data(role).toString() : QString();
}

inline bool ticked(const CartLineDialog* dialog, int row) {
    CartAddonsList* list = dialog ? dialog->addonsList() : nullptr;
    return list && list->model()->index(row, 0).data(CartAddonsModel::TickedRole).toBool();
}

}  // namespace AddonCards
