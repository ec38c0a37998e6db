#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

// What the barcode modes of the sale and the purchase carts hold alike: the
// code field, the total, "Delete All" and the keypad toggle of the top bar,
// the lines table stacked over the empty cart, the two scan signals, and the
// code field taking the focus whenever the mode shows. A subclass builds the
// parts and says what a scan, a key and a redraw do.
class BarcodeCartModeBase : public QWidget {
    Q_OBJECT
public:
    QLineEdit* codeField() const { return m_code; }
    QTableView* table() const { return m_table; }
    QLabel* totalLabel() const { return m_total; }
    QPushButton* deleteAllButton() const { return m_deleteAll; }
    QPushButton* keypadToggle() const { return m_keypadToggle; }

Q_SIGNALS:
    // A code is about to be looked up (a refusal shown before may close).
    void scanStarting();
    // A scan ended in a refusal (a warning or an error dialog), which shows now.
    void scanRefused();

protected:
    using QWidget::QWidget;

    void showEvent(QShowEvent* event) override;
    // Empties the code field and gives it the focus.
    virtual void focusCodeSoon() = 0;
    // What every redraw shows alike: the table, or the empty cart when there
    // are no lines; the total after "189"; "Delete All" only with lines; the
    // keypad toggle's glyph.
    void showCartParts(bool hasLines, double total, bool keypadShown);

    QLineEdit* m_code = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QPushButton* m_keypadToggle = nullptr;
    QStackedWidget* m_tableStack = nullptr;
    QTableView* m_table = nullptr;
};
