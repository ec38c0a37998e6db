#pragma once

#include "widget/items/item_panel_dialog.h"

#include <QPointer>

#include <functional>

class PurchaseCartBase;
class QLabel;
class QPushButton;

// The purchase's completion dialog: the payment method ("cash" or
// "deferred", written to the cart at a tap; the dialog stays open), under
// cash the balance hint of the box that pays it, then
// Cancel, Save, Save and Print. A save closes the dialog before it runs; a
// tap beside the panel does not close it.
class PurchaseCompletionDialog : public ItemPanelDialog {
    Q_OBJECT
public:
    // save: runs after the dialog has closed; print tells which button.
    PurchaseCompletionDialog(PurchaseCartBase* cart, std::function<void(bool print)> save,
                             QWidget* parent = nullptr);

    QPushButton* cashCard() const { return m_cash; }
    QPushButton* creditCard() const { return m_credit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* savePrintButton() const { return m_savePrint; }
    QPushButton* cancelButton() const { return m_cancel; }
    // Under the cash choice: what the paying box holds against the total.
    QLabel* balanceHint() const { return m_balance; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void rebuild();

    QPointer<PurchaseCartBase> m_cart;
    QPushButton* m_cash;
    QPushButton* m_credit;
    QPushButton* m_cancel;
    QPushButton* m_save;
    QPushButton* m_savePrint;
    QLabel* m_balance;
};
