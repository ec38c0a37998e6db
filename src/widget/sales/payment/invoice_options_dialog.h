#pragma once

#include "controller/sales/payment_options.h"
#include "controller/sales/sales_cart_base.h"
#include "core/constant/app_icon.h"

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QPointer>

class CustomTextForm;
class PaymentKindOption;
class QLabel;
class QPushButton;
class QWidget;
class TextEditingController;

// Opens the payment dialog of the point of sale over the window `parent`
// belongs to and returns at once. Everything it enters lives in the cart.
void showInvoiceOptionsDialog(SalesCartBase& cart, QWidget* parent);

// The payment dialog: a view over PaymentOptions, which holds its rules. It
// is a layer of the window that a tap beside it does not close; it redraws
// whenever the cart changes, and its save buttons close it before the sale
// is saved, so the sale's own dialogs show over the screen.
class InvoiceOptionsDialog : public QDialog {
    Q_OBJECT
public:
    InvoiceOptionsDialog(SalesCartBase& cart, QWidget* from);

    PaymentOptions& options() { return m_options; }
    QWidget* panel() const { return m_panel; }
    PaymentKindOption* kindOption(const QString& kind) const { return m_kinds.value(kind); }
    // The keypad's key with that text; nullptr without the keypad.
    QPushButton* keypadKey(const QString& key) const { return m_keys.value(key); }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* saveAndPrintButton() const { return m_saveAndPrint; }
    QPushButton* cancelButton() const { return m_cancel; }
    // The received field shown for the chosen kind.
    CustomTextForm* receivedField() const;
    CustomTextForm* cashPartField() const { return m_cashPart; }
    CustomTextForm* exchangeAmountField() const { return m_exchangeAmount; }
    CustomTextForm* exchangeNumberField() const { return m_exchangeNumber; }
    QPushButton* searchButton() const { return m_search; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildPaymentPart();
    QWidget* buildAmountsBox();
    QWidget* buildKeypad();
    CustomTextForm* amountField(TextEditingController* text, const QString& label, AppIcon icon,
                                PaymentOptions::Target target, bool enterSaves);
    QLabel* valueBox(const QString& objectName, QWidget* parent);
    void refresh();
    void saveAndClose(bool print);

    QPointer<SalesCartBase> m_cart;
    PaymentOptions m_options;
    QFrame* m_panel = nullptr;
    QHash<QString, PaymentKindOption*> m_kinds;
    QHash<QString, QPushButton*> m_keys;
    QHash<QObject*, PaymentOptions::Target> m_targets;
    QLabel* m_credit = nullptr;
    QWidget* m_kindsRow = nullptr;
    QWidget* m_exchangeBox = nullptr;
    CustomTextForm* m_exchangeNumber = nullptr;
    QPushButton* m_search = nullptr;
    CustomTextForm* m_exchangeAmount = nullptr;
    QFrame* m_amounts = nullptr;
    CustomTextForm* m_receivedNetwork = nullptr;
    CustomTextForm* m_receivedCash = nullptr;
    QLabel* m_base = nullptr;
    QLabel* m_exchangeLine = nullptr;
    QLabel* m_remainingCaption = nullptr;
    QLabel* m_remaining = nullptr;
    QWidget* m_cashPartRow = nullptr;
    CustomTextForm* m_cashPart = nullptr;
    QLabel* m_cashDue = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_saveAndPrint = nullptr;
};
