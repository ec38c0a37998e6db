#pragma once

#include "widget/items/item_panel_dialog.h"

// The rules of returns, shown before the entry page opens: "Cancel" closes
// it, "I Understand, Proceed" closes it and opens the entry route. A click
// outside the card does nothing; it reads and stores nothing.
class ReturnInstructionsDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    // entryRoute: "/localReturnsSalesInvoiceAdd" or "/localReturnsPurchasesInvoiceAdd".
    explicit ReturnInstructionsDialog(const QString& entryRoute, QWidget* parent = nullptr);

    // Opens the dialog over the window of `from` and returns at once.
    static ReturnInstructionsDialog* showFor(const QString& entryRoute, QWidget* from);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    static QWidget* _buildInstructionItem(const QString& number, const QString& text);
};
