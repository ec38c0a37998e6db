#pragma once

#include "controller/payment/card_payment_flow.h"

#include <QPointer>
#include <QWidget>

class SalesCartBase;
class QDialog;
class QPushButton;

// The payment dialog's card-payment block, shown while Moyasar is on: the
// button that starts a payment link for the cart, which shows the link's
// progress while it runs, and the button that stops waiting.
class CardPaymentBlock : public QWidget {
    Q_OBJECT
public:
    // dialog: the payment dialog the block sits in; the flow closes it once
    // the payment is made.
    CardPaymentBlock(SalesCartBase* cart, QDialog* dialog, QWidget* parent = nullptr);

    CardPaymentFlow* flow() const { return m_flow; }
    QPushButton* payButton() const { return m_pay; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    void refresh();

    QPointer<CardPaymentFlow> m_flow;
    QPointer<QDialog> m_dialog;
    QPushButton* m_pay = nullptr;
    QPushButton* m_cancel = nullptr;
};
