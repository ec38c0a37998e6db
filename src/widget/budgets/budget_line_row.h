#pragma once

#include <QFrame>
#include <QPointer>

class BudgetFormController;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// One editable budget line of the entry form: its number, the account and
// the center (or none), the period and the amount, and its remove button.
// Typing goes straight into the controller's line without a redraw.
class BudgetLineRow : public QFrame {
    Q_OBJECT
public:
    BudgetLineRow(BudgetFormController* controller, int index, QWidget* parent = nullptr);

    // Shows the line's account and center again (after a pick elsewhere).
    void refresh();

    QComboBox* accountCombo() const { return m_account; }
    QComboBox* centerCombo() const { return m_center; }
    QLineEdit* periodEdit() const { return m_period; }
    QLineEdit* amountEdit() const { return m_amount; }
    QToolButton* removeButton() const { return m_remove; }
    QLabel* numberLabel() const { return m_number; }

private:
    QPointer<BudgetFormController> m_c;
    int m_index;
    QLabel* m_number;
    QComboBox* m_account;
    QComboBox* m_center;
    QLineEdit* m_period;
    QLineEdit* m_amount;
    QToolButton* m_remove;
};
