#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QModelIndex;
class QPoint;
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
    // The lines table (m_table, named name, over model): a click neither
    // selects (the state holds the selected line) nor edits, no row numbers,
    // and its keys come to this mode's event filter.
    void makeLinesTable(const QString& name, QAbstractItemModel* model);
    // The lines table (m_tableStack) whose body shows the empty cart under
    // the table's header while there are no lines.
    QStackedWidget* stackTableOver(QWidget* emptyCart);
    // The empty cart: the cart icon, "253" (its label named textName) and
    // "254", the whole named name.
    static QWidget* emptyCartView(const QString& name, const QString& textName);
    // Whether at (in the table's viewport) lies on the leading half of
    // index's cell: an operations cell edits there and deletes on the rest.
    bool onLeadingHalf(const QModelIndex& index, const QPoint& at) const;

    QLineEdit* m_code = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QPushButton* m_keypadToggle = nullptr;
    QStackedWidget* m_tableStack = nullptr;
    QTableView* m_table = nullptr;
    QWidget* m_emptyCart = nullptr;
};
