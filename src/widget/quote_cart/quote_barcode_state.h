#pragma once

#include "widget/barcode_cart/barcode_line_editor.h"

#include <QPointer>

class CartLines;

// The keyboard side of the quotation cart's barcode mode: the selected line,
// the quantity typed for it (F11; quotations have no price key) and what
// each key and shortcut button does. While a quantity is typed every key is
// the entry's: the code field takes none of them, so its Enter never sends
// the digits as a code. A typed quantity applied is stored with the cart at
// once.
class QuoteBarcodeState : public BarcodeLineEditor {
public:
    explicit QuoteBarcodeState(CartLines* cart) : m_cart(cart) {}

    int lineCount() const override;

    // A physical key. digit: the digit typed, or empty. Returns whether the
    // key was the mode's (the code field then does not see it).
    bool handleKey(Key key, const QString& digit, Focus* focus);

    // A tapped row is selected; a quantity being typed stays, for that row.
    void tapRow(int row) { m_selected = row; }
    // The shortcut buttons: they act in either mode.
    void quantityButton();
    void deleteButton();
    // Esc: out of an entry, or (outside one) no line selected and the code
    // field's turn.
    Focus backButton();
    // Enter: the typed quantity applied when a line is selected and it is
    // above 0; otherwise nothing at all.
    void enterButton();

    // The line at row removed with every line of its item (the bin); the
    // selection does not move.
    void removeRow(int row);

private:
    // The typed value above 0 becomes the selected line's quantity.
    bool applyTyped();
    void removeSelected();

    QPointer<CartLines> m_cart;
};
