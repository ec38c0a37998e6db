/*
 * Turns keys and shortcut buttons into changes of the selected row, the quantity being typed and
 * the cart's lines. With no entry open, handleKey() navigates, deletes or starts one; during an
 * entry it edits m_typed until Enter or Escape ends it. The cart is held by QPointer, so the
 * methods touching it test it first.
 */
#include "widget/quote_cart/quote_barcode_state.h"

#include "controller/quote_cart/quote_cart_controller.h"
#include "controller/sales/cart_lines.h"
#include "core/functions/latin_digits.h"

int QuoteBarcodeState::lineCount() const { return m_cart ? int(m_cart->cartItems.size()) : 0; }

// False means the cart was left alone: no cart, no selected line, or a text that is not a number
// above 0. Typing 3 with row 1 selected sets cartItems[1].quantity to 3 and then reports row 1.
bool QuoteBarcodeState::applyTyped() {
    if (!m_cart || !hasSelected()) return false;
    const std::optional<double> value = typedNumber(m_typed);
    if (!value || *value <= 0) return false;
    m_cart->cartItems[m_selected].quantity = *value;
    // The quotation cart is told which row changed; another kind of cart gets the call without a
    // row. The quantity must be stored before either call.
    if (auto* quote = qobject_cast<QuoteCartController*>(m_cart.data()))
        quote->lineChanged(m_selected);
    else
        m_cart->lineChanged();
    return true;
}

void QuoteBarcodeState::removeSelected() {
    if (!m_cart || !hasSelected()) return;
    m_cart->removeFromCart(m_cart->cartItems.at(m_selected).items.itemsId.value_or(QString()));
    // Runs after the removal because the cart may have lost several rows, and the selection has to
    // be fitted to the new count.
    keepSelectionInside();
}

void QuoteBarcodeState::removeRow(int row) {
    if (!m_cart || row < 0 || row >= lineCount()) return;
    m_cart->removeFromCart(m_cart->cartItems.at(row).items.itemsId.value_or(QString()));
}

// focus may be null; otherwise it is set to Keep first, and Escape outside an entry changes it to
// Code. F11, the arrows and Delete count as handled even with no line selected, so the code field
// does not see them.
bool QuoteBarcodeState::handleKey(Key key, const QString& digit, Focus* focus) {
    if (focus) *focus = Focus::Keep;
    if (m_mode == EditMode::None) {
        switch (key) {
        case Key::F11:
            if (hasSelected()) startEntry(EditMode::Quantity);
            return true;
        case Key::Up:
            moveUp();
            return true;
        case Key::Down:
            moveDown();
            return true;
        case Key::Delete:
            removeSelected();
            return true;
        case Key::Escape:
            m_selected = -1;
            if (focus) *focus = Focus::Code;
            return true;
        default:
            // Digits, the point, Enter and the rest belong to the code field.
            return false;
        }
    }
    switch (key) {
    case Key::Escape:
        leaveEntry();
        break;
    case Key::Enter:
        // Enter ends the entry whether or not the value was accepted: typing 0 leaves the old
        // quantity in place. enterButton() differs, keeping the entry open when the value is
        // refused.
        if (!m_typed.isEmpty()) applyTyped();
        leaveEntry();
        break;
    case Key::Point:
        appendPoint();
        break;
    case Key::Backspace:
        backspace();
        break;
    default:
        if (!digit.isEmpty()) m_typed.append(digit);
        // Arrows, Delete and F11 do nothing while a quantity is typed.
        break;
    }
    return true;
}

void QuoteBarcodeState::quantityButton() {
    if (hasSelected()) startEntry(EditMode::Quantity);
}

void QuoteBarcodeState::deleteButton() { removeSelected(); }

BarcodeLineEditor::Focus QuoteBarcodeState::backButton() {
    if (m_mode != EditMode::None) {
        leaveEntry();
        return Focus::Keep;
    }
    m_selected = -1;
    return Focus::Code;
}

void QuoteBarcodeState::enterButton() {
    if (applyTyped()) leaveEntry();
}
