#pragma once

#include <QDialog>
#include <QPointer>

#include "controller/online_controller/stock/online_stock_view_controller.h"
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The online stock screen's two dialogs, drawn from the controller, which
// keeps every value and decides; each goes when the controller closes it.
// Their quantity fields take only an unsigned decimal number.
class OnlineStockChangeDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Update, Transfer };
    OnlineStockChangeDialog(Kind kind, OnlineStockViewControllerImp* controller, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QLineEdit* quantityField() const { return m_quantity; }
    // The reason (update) or the target branch (transfer).
    QComboBox* choiceBox() const { return m_choice; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* confirmButton() const { return m_confirm; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    Kind m_kind;
    QPointer<OnlineStockViewControllerImp> m_c;
    QLineEdit* m_quantity = nullptr;
    QComboBox* m_choice = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_confirm = nullptr;
    QPushButton* m_cancel = nullptr;
};
