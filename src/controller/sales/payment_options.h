#pragma once

#include <QString>
#include <QStringList>

class SalesCartBase;

// The state and rules of the payment dialog over the cart: which payment
// kind is chosen, which amount field the on-screen keypad types into, what
// the amounts box shows and whether the save buttons may be pressed. The
// amounts themselves stay in the cart's fields, so closing and reopening the
// dialog keeps them until the cart is cleared.
class PaymentOptions {
public:
    enum class Target { None, Received, CashPart, Exchange };

    // keypadShown: the setting "use_custom_keyboard" (see keypadSetting).
    PaymentOptions(SalesCartBase* cart, bool keypadShown);

    static bool keypadSetting();
    // The keypad's keys in their three columns, row by row.
    static QStringList keypadKeys();
    static inline const QString kBackspace = QStringLiteral("⌫");

    // At opening: no keypad target; a card sale starts fully covered.
    void open();
    void chooseKind(const QString& kind);
    void tapField(Target field);
    // A keypad key into the target field; nothing without a target.
    void pressKey(const QString& key);
    // The exchange number's search; an empty number does nothing.
    void searchExchange();

    Target target() const { return m_target; }
    bool keypadShown() const { return m_keypad; }
    int dialogWidth() const { return m_keypad ? 900 : 700; }
    // Only the word for credit in the payment part.
    bool creditOnly() const;
    bool showsExchangeBox() const;
    // The exchange amount's own line in the amounts box.
    bool showsExchangeAmount() const;
    QString receivedLabelKey() const;
    // Change due ("614", green) or still missing ("613", red), as a positive amount.
    bool remainingIsChange() const;
    QString remainingCaptionKey() const { return remainingIsChange() ? QStringLiteral("614") : QStringLiteral("613"); }
    double remainingShown() const;
    // A card amount below the final amount asks for the rest in cash.
    bool showsCashPart() const;
    bool showsCashDue() const;
    double cashDue() const;
    bool saveEnabled() const;
    QString saveLabelKey() const;
    QString saveAndPrintLabelKey() const;

private:
    SalesCartBase* m_cart;
    bool m_keypad;
    Target m_target = Target::None;
};
