#pragma once

#include <QPointer>
#include <QString>

class LocalSalesCartController;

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
class BarcodeCartState {
public:
    enum class EditMode { None, Price, Quantity };
    // What the view does after a key: nothing more, give the cart table the
    // focus, or clear the code field and give it the focus.
    enum class Focus { Keep, Table, Code };
    enum class Key { Up, Down, F11, F12, Enter, Backspace, Delete, Escape, Point, Other };

    explicit BarcodeCartState(LocalSalesCartController* cart) : m_cart(cart) {}

    int selected() const { return m_selected; }
    const QString& typed() const { return m_typed; }
    EditMode mode() const { return m_mode; }
    bool keypadShown() const { return m_keypad; }
    void toggleKeypad() { m_keypad = !m_keypad; }
    bool hasSelected() const;
    int lineCount() const;

    // A physical key. digit: the digit typed (main rows or numeric keypad),
    // or empty. Returns whether the key was taken and where the focus goes.
    bool handleKey(Key key, const QString& digit, Focus* focus);

    // The shortcut panel's buttons.
    void upButton();
    void downButton();
    void quantityButton();
    void priceButton();
    void deleteButton();
    void backButton();
    // True when the edit-line dialog should open for the selected line.
    bool saveButton();
    // The on-screen keypad ("0".."9", ".", "⌫").
    void keypad(const QString& key);

    void tapRow(int row);
    void clearSelection();
    // After a scan: the cart's last line.
    void selectLast();

private:
    bool commitTyped(bool leaveWhenRefused);
    void removeSelected();
    void appendPoint();

    QPointer<LocalSalesCartController> m_cart;
    int m_selected = -1;
    QString m_typed;
    EditMode m_mode = EditMode::None;
    bool m_keypad = true;
};
