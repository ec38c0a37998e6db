#pragma once

#include <QString>

class QKeyEvent;

// What the barcode carts of the point of sale and of the purchase entry page
// share of their keyboard side: the selected line (a position, checked
// before every use, since the cart loses lines by other ways too), the
// digits typed for its quantity or price, the on-screen keypad and the
// panel switch. Each cart derives its own key table from it, reads its own
// lines and writes a typed value the way its cart stores a line change.
class BarcodeLineEditor {
public:
    enum class EditMode { None, Price, Quantity };
    // What the view does after a key: nothing more, give the lines table the
    // focus, or empty the code field and give it the focus.
    enum class Focus { Keep, Table, Code };
    enum class Key { Up, Down, F11, F12, Enter, Backspace, Delete, Escape, Point, Other };

    virtual ~BarcodeLineEditor() = default;

    int selected() const { return m_selected; }
    const QString& typed() const { return m_typed; }
    EditMode mode() const { return m_mode; }
    bool keypadShown() const { return m_keypad; }
    void toggleKeypad() { m_keypad = !m_keypad; }
    virtual int lineCount() const = 0;
    bool hasSelected() const { return m_selected >= 0 && m_selected < lineCount(); }

    // The on-screen keypad ("0".."9", ".", "⌫"); nothing outside an entry.
    void keypad(const QString& key);
    // A tapped row: selected, any entry dropped.
    void tapRow(int row);
    void clearSelection();
    void select(int row) { m_selected = row; }
    // The shortcut panel's arrows.
    void upButton() { moveUp(); }
    void downButton() { moveDown(); }

    // The key a key event names, by its logical key; the keypad's decimal
    // key counts as the point whichever character the layout gives it.
    static Key keyOf(const QKeyEvent* event);
    // The digit a digit key produced (main rows or numeric keypad), or empty.
    static QString digitOf(const QKeyEvent* event);

protected:
    void appendPoint();
    void backspace();
    void startEntry(EditMode mode);
    void leaveEntry();
    // The selection moved one line up (down), wrapping at either end; from
    // no selection Up takes the last line and Down the first.
    void moveUp();
    void moveDown();
    // After the selected line went: the selection stays on the same place,
    // or on the new last line, or on nothing when the cart is empty.
    void keepSelectionInside();

    int m_selected = -1;
    QString m_typed;
    EditMode m_mode = EditMode::None;
    bool m_keypad = true;
};
