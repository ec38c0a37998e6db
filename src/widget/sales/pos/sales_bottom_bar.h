#pragma once

#include <QWidget>

#include <functional>

class JournalAutoToggle;
class SalesCartBase;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The point of sale's bottom bar: tax on/off and rate, discount percent, the
// whole-number rounding switch, the amounts (subtotal, tax, net), cash or
// credit, the journal switch of sales, and the continue button, which opens
// the payment step. Redrawn whenever the cart changes.
class SalesBottomBar : public QWidget {
    Q_OBJECT
public:
    using Continue = std::function<void(SalesCartBase&)>;

    SalesBottomBar(SalesCartBase* cart, Continue onContinue, QWidget* parent = nullptr);

    void refresh();

    QToolButton* taxSwitch() const { return m_taxSwitch; }
    QLineEdit* taxField() const { return m_taxField; }
    QLineEdit* discountField() const { return m_discountField; }
    QToolButton* changeDiscountSwitch() const { return m_changeSwitch; }
    QPushButton* cashButton() const { return m_cash; }
    QPushButton* creditButton() const { return m_credit; }
    QPushButton* continueButton() const { return m_continue; }
    QLabel* subtotalValue() const { return m_subtotal; }
    QLabel* taxValue() const { return m_tax; }
    QLabel* netValue() const { return m_net; }

private:
    QToolButton* _optionSwitch(const QColor& color, const QString& toolTip, std::function<void(bool)> onChange);
    QPushButton* _paymentMethod(const QString& label, const QString& value);
    QWidget* amountChip(QLabel** caption, QLabel** value, bool strong);
    void notifyCart();

    SalesCartBase* m_cart;
    Continue m_onContinue;
    QToolButton* m_taxSwitch;
    QLabel* m_taxLabel;
    QLineEdit* m_taxField;
    QLineEdit* m_discountField;
    QToolButton* m_changeSwitch;
    QWidget* m_taxChip = nullptr;
    QLabel* m_taxCaption = nullptr;
    QLabel* m_subtotal = nullptr;
    QLabel* m_tax = nullptr;
    QLabel* m_net = nullptr;
    QPushButton* m_cash;
    QPushButton* m_credit;
    JournalAutoToggle* m_journal;
    QPushButton* m_continue;
};
