#pragma once

#include "widget/barcode_cart/barcode_line_editor.h"

#include <QPointer>
#include <QString>

class SalesCartBase;

// The keyboard side of the barcode cart: which line is selected, what is
// being typed for its quantity or price, and what each key and shortcut
// button does to the cart. The selected line is only an index, checked
// before every use, since the cart may lose lines by other ways (a
// completed sale empties it).
//
// A line changed in place is stored at once with the rest of the cart, so
// that a restart brings back what the cashier set. "." appends a point in
// quantity editing too (a cashier selling 1.5 kg types what the keypad
// types).
class BarcodeCartState : public BarcodeLineEditor {
public:
    explicit BarcodeCartState(SalesCartBase* cart) : m_cart(cart) {}

    int lineCount() const override;

    // A physical key. digit: the digit typed (main rows or numeric keypad),
    // or empty. Returns whether the key was taken and where the focus goes.
    bool handleKey(Key key, const QString& digit, Focus* focus);

    // The shortcut panel's buttons.
    void quantityButton();
    void priceButton();
    void deleteButton();
    void backButton();
    // True when the edit-line dialog should open for the selected line.
    bool saveButton();

    // After a scan: the cart's last line.
    void selectLast();
    // After a scan: the line it added or merged into.
    void selectLine(int index) { m_selected = index >= 0 && index < lineCount() ? index : -1; }

private:
    bool commitTyped(bool leaveWhenRefused);
    void removeSelected();

    QPointer<SalesCartBase> m_cart;
};
