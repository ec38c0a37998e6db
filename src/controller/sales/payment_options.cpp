/*
 * Drives the payment dialog over a cart that holds the payment kind, the amount fields and the
 * saving flag; this object itself keeps only the keypad's target and whether the keypad is shown.
 * Choosing a kind resets amount fields and picks the target, whose text pressKey() then edits.
 * Steps that take effect here send the cart's changed signal, and the methods that tell what to
 * show work out their answer from the cart on each call.
 */
#include "controller/sales/payment_options.h"

#include "controller/sales/sales_cart_base.h"
#include "core/functions/money.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

#include <QLocale>

#include <cmath>

PaymentOptions::PaymentOptions(SalesCartBase* cart, bool keypadShown) : m_cart(cart), m_keypad(keypadShown) {}

bool PaymentOptions::keypadSetting() { return prefs().getBool(QStringLiteral("use_custom_keyboard"), true); }

QStringList PaymentOptions::keypadKeys() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), QStringLiteral("."), QStringLiteral("0"), kBackspace};
}

void PaymentOptions::open() {
    m_target = Target::None;
    // A partial card amount typed earlier is replaced here by the full final amount; with the
    // other kinds the fields keep what they hold.
    if (m_cart->paymentKind == QLatin1String("network_payment"))
        m_cart->receivedAmountController.setText(Money::text(m_cart->finalAmount()));
    Q_EMIT m_cart->changed();
}

void PaymentOptions::chooseKind(const QString& kind) {
    if (kind == QLatin1String("network_payment")) {
        m_cart->paymentKind = kind;
        // The shortest exact text of the amount, so that the keypad appends
        // to what the cashier would have typed.
        m_cart->receivedAmountController.setText(QString::number(m_cart->finalAmount(), 'g', QLocale::FloatingPointShortest));
        m_cart->cashAmountController.clear();
        m_target = Target::Received;
    } else if (kind == QLatin1String("cash_payment")) {
        m_cart->paymentKind = kind;
        m_cart->clearExchange();
        m_cart->receivedAmountController.clear();
        m_cart->cashAmountController.clear();
        m_target = Target::Received;
    } else if (kind == QLatin1String("exchange_payment")) {
        m_cart->paymentKind = kind;
        m_cart->clearReceivedAmount();
        m_cart->cashAmountController.clear();
        m_target = Target::Exchange;
    } else {
        // An unknown kind leaves the cart and the target as they were, and no changed signal is
        // sent.
        return;
    }
    Q_EMIT m_cart->changed();
}

void PaymentOptions::tapField(Target field) {
    m_target = field;
    Q_EMIT m_cart->changed();
}

void PaymentOptions::pressKey(const QString& key) {
    TextEditingController* field = m_target == Target::Received   ? &m_cart->receivedAmountController
                                   : m_target == Target::CashPart ? &m_cart->cashAmountController
                                   : m_target == Target::Exchange ? &m_cart->exchangeAmountController
                                                                  : nullptr;
    if (!field) return;
    // Keys act on the end of the text: with "12.5" in the field, backspace gives "12.", a second
    // "." is then refused, and "7" gives "12.7".
    QString text = field->text();
    if (key == kBackspace) {
        if (text.isEmpty()) return;
        text.chop(1);
    } else if (key == QLatin1String(".")) {
        if (text.contains(QLatin1Char('.'))) return;
        text += key;
    } else if (key.size() == 1 && key.at(0).isDigit()) {
        text += key;
    } else {
        return;
    }
    field->setText(text);
    Q_EMIT m_cart->changed();
}

void PaymentOptions::searchExchange() {
    const QString number = m_cart->exchangeInvoiceNumberController.text();
    if (number.isEmpty()) return;
    m_cart->searchExchangeInvoice(number);
}

// Any payment method other than "cash" counts as credit, which hides both the exchange box and the
// cash part.
bool PaymentOptions::creditOnly() const { return m_cart->paymentMethod != QLatin1String("cash"); }

bool PaymentOptions::showsExchangeBox() const {
    return !creditOnly() && m_cart->paymentKind == QLatin1String("exchange_payment");
}

bool PaymentOptions::showsExchangeAmount() const { return showsExchangeBox() && m_cart->exchangeAmount() > 0; }

QString PaymentOptions::receivedLabelKey() const {
    return m_cart->paymentKind == QLatin1String("network_payment") ? QStringLiteral("610") : QStringLiteral("611");
}

bool PaymentOptions::remainingIsChange() const { return m_cart->remainingAmount() >= 0; }

// The sign is told by remainingIsChange() instead: -3.50 shows as 3.50 still missing, while
// exactly 0 counts as change.
double PaymentOptions::remainingShown() const { return std::fabs(m_cart->remainingAmount()); }

bool PaymentOptions::showsCashPart() const {
    if (creditOnly() || m_cart->paymentKind != QLatin1String("network_payment")) return false;
    const double network = m_cart->networkAmount();
    // With a final amount of 100, a card amount of 60 shows the cash part with 40 due; a card
    // amount of 0 or of 100 hides it.
    return network > 0 && network < m_cart->finalAmount();
}

double PaymentOptions::cashDue() const { return m_cart->finalAmount() - m_cart->networkAmount(); }

// With 40 due in cash, 30 typed keeps this shown and 40 or more hides it.
bool PaymentOptions::showsCashDue() const { return showsCashPart() && m_cart->cashAmount() < cashDue(); }

bool PaymentOptions::saveEnabled() const { return !m_cart->isSaving; }

QString PaymentOptions::saveLabelKey() const { return m_cart->isSaving ? QStringLiteral("146") : QStringLiteral("104"); }

QString PaymentOptions::saveAndPrintLabelKey() const {
    return m_cart->isSaving ? QStringLiteral("146") : QStringLiteral("140");
}
