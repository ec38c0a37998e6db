#pragma once

#include <QDialog>
#include <QPointer>

#include "controller/local_controller/stock/local_stock_view_controller.h"
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Draws the stock screen's update dialog from its controller: the row's
// product, quantity and unit, the new quantity, the reason and the notes.
// The controller keeps every value and decides; the dialog goes when the
// controller closes it.
class StockUpdateDialog : public QDialog {
    Q_OBJECT
public:
    explicit StockUpdateDialog(LocalStockViewControllerImp* controller, QWidget* parent = nullptr);

    QLineEdit* quantityField() const { return m_quantity; }
    QComboBox* reasonBox() const { return m_reason; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QPointer<LocalStockViewControllerImp> m_c;
    QLineEdit* m_quantity = nullptr;
    QComboBox* m_reason = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_cancel = nullptr;
};
