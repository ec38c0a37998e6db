/*
 * Turns keys and panel buttons into selection moves, typed entries and cart changes. handleKey
 * splits on m_mode: with no entry running the keys select, start an entry or delete, and during
 * one they feed m_typed until Enter or Escape ends it. Typed values reach the cart through
 * applyTyped alone, and both removals finish with keepSelectionInside, because the selected row
 * may no longer exist.
 */
#include "widget/purchases/barcode_mode/purchase_barcode_cart_state.h"

#include "controller/purchases/purchase_cart_base.h"
#include "controller/purchases/purchase_entry_controller.h"

int PurchaseBarcodeCartState::lineCount() const { return m_cart ? int(m_cart->cartItems.size()) : 0; }

bool PurchaseBarcodeCartState::handleKey(Key key, const QString& digit, Focus* focus) {
    *focus = Focus::Keep;
    if (m_mode == EditMode::None) {
        switch (key) {
        case Key::F11:
        case Key::F12:
            if (m_selected < 0) return false;
            startEntry(key == Key::F11 ? EditMode::Quantity : EditMode::Price);
            return true;
        case Key::Up:
        case Key::Down:
            // Taken even on an empty cart: the arrows never move the code
            // field's caret.
            if (lineCount() > 0) {
                key == Key::Up ? moveUp() : moveDown();
                *focus = Focus::Table;
            }
            return true;
        case Key::Delete:
            if (!hasSelected()) return false;
            removeSelected();
            return true;
        case Key::Escape:
            m_selected = -1;
            *focus = Focus::Code;
            return true;
        default:
            return false;
        }
    }
    // Digits are read before the key, and only during an entry; outside one the switch above has
    // already returned, whatever digit holds.
    if (!digit.isEmpty()) {
        m_typed.append(digit);
        return true;
    }
    switch (key) {
    case Key::Point:
        appendPoint();
        return true;
    case Key::Enter:
        // Enter ends the entry even when nothing was typed or the value was refused; the line then
        // keeps its old value.
        if (!m_typed.isEmpty()) applyTyped();
        leaveEntry();
        return true;
    case Key::Backspace:
        backspace();
        return true;
    case Key::Escape:
        leaveEntry();
        return true;
    case Key::Up:
    case Key::Down:
        return true;
    default:
        return false;
    }
}

void PurchaseBarcodeCartState::quantityButton() {
    if (m_selected >= 0) startEntry(EditMode::Quantity);
}

void PurchaseBarcodeCartState::priceButton() {
    if (m_selected >= 0) startEntry(EditMode::Price);
}

bool PurchaseBarcodeCartState::backButton() {
    if (m_mode != EditMode::None) {
        leaveEntry();
        return false;
    }
    m_selected = -1;
    return true;
}

bool PurchaseBarcodeCartState::saveButton() {
    if (!hasSelected()) return false;
    if (m_mode == EditMode::None) return true;
    // A refused value keeps the entry open here, unlike Enter: with 0 typed, the line is unchanged
    // and the digits can be corrected.
    if (applyTyped()) leaveEntry();
    return false;
}

bool PurchaseBarcodeCartState::applyTyped() {
    if (!hasSelected()) return false;
    const double value = PurchaseEntryController::readNumber(m_typed, 0);
    if (!(value > 0)) return false;
    const CartItemsModel& line = m_cart->cartItems.at(m_selected);
    const bool quantity = m_mode == EditMode::Quantity;
    // updateLine takes both numbers, so typing 5 as the quantity of a line priced 12 passes 5 and
    // 12.
    m_cart->updateLine(m_selected, quantity ? value : line.quantity, quantity ? line.price : value);
    return true;
}

void PurchaseBarcodeCartState::removeSelected() {
    if (!hasSelected()) return;
    // A copy, because removeFromCart takes the line out of the list a reference would point into.
    const CartItemsModel line = m_cart->cartItems.at(m_selected);
    m_cart->removeFromCart(line.items.itemsId.value_or(QString()), line.unit);
    keepSelectionInside();
}

void PurchaseBarcodeCartState::removeLine(int row) {
    if (!m_cart || row < 0 || row >= m_cart->cartItems.size()) return;
    m_cart->removeLineAt(row);
    keepSelectionInside();
}
