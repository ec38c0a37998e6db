/*
 * Creates the quantity field with the controller's text and copies later edits of quantity and
 * notes back to the controller as they happen.
 */
#include "widget/stock/stock_change_dialog.h"

#include "controller/stock/stock_view_controller.h"
#include "widget/general/number_field.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

QLineEdit* StockChangeDialog::makeQuantityField(const StockViewController* controller, const QString& objectName) {
    m_quantity = new QLineEdit(controller ? controller->quantityController.text() : QString());
    m_quantity->setObjectName(objectName);
    NumberField::mark(m_quantity);
    m_quantity->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return m_quantity;
}

// Needs a non-null controller, and both m_quantity and m_notes already created, since connect
// takes them as senders. The notes signal carries no text, so the handler reads the field itself.
void StockChangeDialog::followFields(StockViewController* controller) {
    const QPointer<StockViewController> c = controller;
    connect(m_quantity, &QLineEdit::textChanged, controller, [c](const QString& t) {
        if (c) c->quantityController.setText(t);
    });
    connect(m_notes, &QPlainTextEdit::textChanged, controller, [this, c] {
        if (c) c->notesController.setText(m_notes->toPlainText());
    });
}
