#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StockViewController;

// What the stock screens' dialogs are made of: the new quantity, a choice
// (the reason, or the branch a transfer goes to), the notes and the cancel
// and confirm buttons. The controller keeps every value: the quantity and the
// notes are written to its fields as they are typed, and it closes the dialog.
class StockChangeDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* quantityField() const { return m_quantity; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    explicit StockChangeDialog(QWidget* parent) : QDialog(parent) {}

    // The quantity field, named objectName, showing the controller's quantity.
    QLineEdit* makeQuantityField(const StockViewController* controller, const QString& objectName);
    // Writes the quantity and the notes to controller as they are typed.
    void followFields(StockViewController* controller);

    QLineEdit* m_quantity = nullptr;
    QComboBox* m_choice = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_cancel = nullptr;
};
