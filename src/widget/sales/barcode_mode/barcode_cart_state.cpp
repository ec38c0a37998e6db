/*
 * Turns keys and panel buttons into changes of the selected cart line. Both ways in share the
 * selection, the typed text and the edit mode, and a typed value reaches the cart only through
 * commitTyped. With no edit open, keys move the selection, delete the line or start an edit; with
 * one open, they build, finish or drop the value.
 */
#include "widget/sales/barcode_mode/barcode_cart_state.h"

#include "controller/sales/sales_cart_base.h"

int BarcodeCartState::lineCount() const { return m_cart ? int(m_cart->cartItems.size()) : 0; }

void BarcodeCartState::selectLast() { m_selected = lineCount() - 1; }

bool BarcodeCartState::handleKey(Key key, const QString& digit, Focus* focus) {
    *focus = Focus::Keep;
    const int count = lineCount();
    if (count == 0) return false;
    // With three lines and nothing selected, Up picks index 2 and Down index 0; other keys are
    // left to the caller.
    if (!hasSelected()) {
        if (key == Key::Up || key == Key::Down) {
            m_selected = key == Key::Up ? count - 1 : 0;
            *focus = Focus::Table;
            return true;
        }
        return false;
    }
    if (m_mode == EditMode::None) {
        switch (key) {
        case Key::Up:
            m_selected = m_selected == 0 ? count - 1 : m_selected - 1;
            m_typed.clear();
            return true;
        case Key::Down:
            m_selected = m_selected == count - 1 ? 0 : m_selected + 1;
            m_typed.clear();
            return true;
        case Key::F11:
        case Key::F12:
            m_mode = key == Key::F11 ? EditMode::Quantity : EditMode::Price;
            m_typed.clear();
            return true;
        case Key::Delete:
            removeSelected();
            m_typed.clear();
            return true;
        case Key::Escape:
            m_selected = -1;
            *focus = Focus::Code;
            return true;
        // Digits end up here too, so without an open edit they still reach the focused field.
        default:
            return false;
        }
    }
    switch (key) {
    case Key::F11:
    case Key::F12:
        // Switching drops the unfinished text, so digits typed as a quantity cannot become a
        // price.
        m_mode = key == Key::F11 ? EditMode::Quantity : EditMode::Price;
        m_typed.clear();
        return true;
    case Key::Point:
        appendPoint();
        return true;
    case Key::Enter:
        commitTyped(true);
        return true;
    case Key::Backspace:
        if (!m_typed.isEmpty()) m_typed.chop(1);
        return true;
    case Key::Escape:
        m_typed.clear();
        m_mode = EditMode::None;
        return true;
    default:
        if (!digit.isEmpty()) {
            m_typed.append(digit);
            return true;
        }
        return false;
    }
}

// Only a value above zero is stored. When "0" is refused, Enter passes true and the edit closes
// with the line unchanged, while the Save button passes false and the edit stays open. Any mode
// but Quantity writes the price, so call this only while editing.
bool BarcodeCartState::commitTyped(bool leaveWhenRefused) {
    bool applied = false;
    if (!m_typed.isEmpty() && hasSelected()) {
        const double value = SalesCartBase::numberOf(m_typed);
        if (value > 0) {
            CartItemsModel& line = m_cart->cartItems[m_selected];
            if (m_mode == EditMode::Quantity)
                line.quantity = value;
            else
                line.price = value;
            // Stored now: a restart must not bring the old value back.
            m_cart->_saveCartToPrefs();
            Q_EMIT m_cart->changed();
            m_cart->_notifyDisplay();
            applied = true;
        }
    }
    if (applied || leaveWhenRefused) {
        m_typed.clear();
        m_mode = EditMode::None;
    }
    return applied;
}

void BarcodeCartState::removeSelected() {
    if (!hasSelected()) return;
    m_cart->removeFromCart(m_cart->cartItems.at(m_selected).items.itemsId.value_or(QString()));
    // The index may now lie past the end, as after deleting index 2 of three lines.
    keepSelectionInside();
}

void BarcodeCartState::quantityButton() {
    if (!hasSelected()) return;
    m_mode = EditMode::Quantity;
    m_typed.clear();
}

void BarcodeCartState::priceButton() {
    if (!hasSelected()) return;
    m_mode = EditMode::Price;
    m_typed.clear();
}

void BarcodeCartState::deleteButton() {
    if (!hasSelected()) return;
    removeSelected();
    m_typed.clear();
    m_mode = EditMode::None;
}

void BarcodeCartState::backButton() {
    m_typed.clear();
    m_mode = EditMode::None;
    m_selected = -1;
}

bool BarcodeCartState::saveButton() {
    if (!hasSelected()) return false;
    if (m_mode == EditMode::None) return true;
    commitTyped(false);
    return false;
}
