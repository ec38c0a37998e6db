/*
 * Checks the payment dialog's rules without showing a dialog. PaymentOptions works directly on the
 * cart controller it is given: it edits the controller's text fields and payment kind, and works
 * out captions, amounts and button states from them. The tests therefore set up the cart, call the
 * options, and read the result from either side. Cases in a loop ask for a fresh cart and new
 * options each time.
 */
#include "sale_complete_fixture.h"

#include "controller/sales/payment_options.h"

// The payment dialog's rules over the cart: kinds, the keypad, the amounts
// box and the save buttons. The cart's final amount is 100 throughout.
class PaymentOptionsTest : public SaleCompleteTest {};

TEST_F(PaymentOptionsTest, OpeningFillsACardSaleAndKeepsTheOtherKindsAsTheyWere) {
    SalesCartController& c = cartOf100();
    c.receivedAmountController.setText("37");
    // No kind is set before this, so the first half relies on the cart starting as a card sale.
    // There open replaces the 37 with the full amount at two decimals, while the cash sale below
    // keeps its 37.
    PaymentOptions card(&c, true);
    card.open();
    EXPECT_EQ(c.receivedAmountController.text(), "100.00");
    EXPECT_EQ(card.target(), PaymentOptions::Target::None);

    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("37");
    PaymentOptions cash(&c, true);
    cash.open();
    EXPECT_EQ(c.receivedAmountController.text(), "37");
}

TEST_F(PaymentOptionsTest, ChoosingAKindResetsItsFieldsAndAimsTheKeypad) {
    SalesCartController& c = cartOf100();
    // The extra half separates the possible formats: the shortest text is 100.5, two decimals
    // would give 100.50, and a whole number would lose the half.
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("كرتون"), 1, 0.5);  // final 100.5
    PaymentOptions p(&c, true);

    p.chooseKind("exchange_payment");
    EXPECT_EQ(c.paymentKind, "exchange_payment");
    EXPECT_EQ(p.target(), PaymentOptions::Target::Exchange);
    EXPECT_TRUE(c.receivedAmountController.text().isEmpty());
    // All three fields are filled so that the switch to cash has something to clear in each.
    c.exchangeAmountController.setText("30");
    c.exchangeInvoiceNumberController.setText("4");
    c.receivedAmountController.setText("20");

    p.chooseKind("cash_payment");
    EXPECT_TRUE(c.exchangeAmountController.text().isEmpty());
    EXPECT_TRUE(c.exchangeInvoiceNumberController.text().isEmpty());
    EXPECT_TRUE(c.receivedAmountController.text().isEmpty());
    EXPECT_EQ(p.target(), PaymentOptions::Target::Received);

    // A leftover cash part would count towards the card sale, so choosing the card must blank it
    // while received takes the whole amount.
    c.cashAmountController.setText("5");
    p.chooseKind("network_payment");
    EXPECT_EQ(c.receivedAmountController.text(), "100.5") << "the shortest text, not two decimals";
    EXPECT_TRUE(c.cashAmountController.text().isEmpty());
    EXPECT_EQ(p.receivedLabelKey(), "610");
}

TEST_F(PaymentOptionsTest, KeypadKeysEditTheTargetFieldOnly) {
    struct Case {
        const char* name;
        const char* start;
        QStringList keys;
        const char* result;
    };
    // Keys act on the text, not on a number, so decimals are not limited: 115.00 and then 1 gives
    // 115.001. In the last row 12 becomes 1, then 10, then 100.
    const QList<Case> cases = {
        {"digits append to a pre-filled amount", "115.00", {"1"}, "115.001"},
        {"a second point is ignored", "1.5", {".", "2"}, "1.52"},
        {"backspace on empty does nothing", "", {PaymentOptions::kBackspace}, ""},
        {"backspace removes the last character", "12", {PaymentOptions::kBackspace, "0", "0"}, "100"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SalesCartController& c = cartOf100();
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText(k.start);
        PaymentOptions p(&c, true);
        p.tapField(PaymentOptions::Target::Received);
        for (const QString& key : k.keys) p.pressKey(key);
        EXPECT_EQ(c.receivedAmountController.text(), k.result);
        // The cash part is the neighbour a misdirected key would land in, so it must stay blank.
        EXPECT_TRUE(c.cashAmountController.text().isEmpty());
    }

    SalesCartController& c = cartOf100();
    c.receivedAmountController.setText("5");
    PaymentOptions untargeted(&c, true);
    // Without a target a key is dropped. The tap on the cash part below then sends the 7 there and
    // leaves the 5 alone.
    untargeted.pressKey("1");
    EXPECT_EQ(c.receivedAmountController.text(), "5") << "no field tapped yet";
    untargeted.tapField(PaymentOptions::Target::CashPart);
    untargeted.pressKey("7");
    EXPECT_EQ(c.cashAmountController.text(), "7");
    EXPECT_EQ(c.receivedAmountController.text(), "5");
}

TEST_F(PaymentOptionsTest, TheAmountsBoxShowsChangeOrWhatIsMissing) {
    struct Case {
        const char* name;
        const char* kind;
        const char* received;
        const char* cashPart;
        const char* caption;
        double shown;
        bool cashPartShown;
        bool cashDueShown;
    };
    // The amount is shown without a sign, and the caption tells its meaning: cash of 120 leaves 20
    // under 614 as change, cash of 80 leaves 20 under 613 as missing. An exact payment counts as
    // covered, so 0 goes with 614. The cash part appears for a card amount below the total and
    // stays once filled, but the cash due goes away when 60 and 40 make up the 100.
    const QList<Case> cases = {
        {"cash over", "cash_payment", "120", "", "614", 20, false, false},
        {"cash exact", "cash_payment", "100", "", "614", 0, false, false},
        {"cash short", "cash_payment", "80", "", "613", 20, false, false},
        {"card part, rest unpaid", "network_payment", "60", "", "613", 40, true, true},
        {"card part, rest in cash", "network_payment", "60", "40", "614", 0, true, false},
        {"card whole", "network_payment", "100", "", "614", 0, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SalesCartController& c = cartOf100();
        c.paymentKind = k.kind;
        c.receivedAmountController.setText(k.received);
        c.cashAmountController.setText(k.cashPart);
        const PaymentOptions p(&c, false);
        EXPECT_EQ(p.remainingCaptionKey(), k.caption);
        EXPECT_NEAR(p.remainingShown(), k.shown, 1e-9);
        EXPECT_EQ(p.showsCashPart(), k.cashPartShown);
        EXPECT_EQ(p.showsCashDue(), k.cashDueShown);
        // Applies to the 60 on the card with no cash part: 100 less 60 leaves 40 due.
        if (k.cashDueShown) {
            EXPECT_DOUBLE_EQ(p.cashDue(), 40);
        }
    }
}

TEST_F(PaymentOptionsTest, CreditShowsOnlyTheWordAndSavingDisablesTheButtons) {
    SalesCartController& c = cartOf100();
    // Credit is set through paymentMethod; paymentKind is left as it was.
    c.paymentMethod = "deferred";
    PaymentOptions p(&c, false);
    EXPECT_TRUE(p.creditOnly());
    EXPECT_FALSE(p.showsExchangeBox());
    EXPECT_EQ(p.dialogWidth(), 700);
    EXPECT_EQ(PaymentOptions(&c, true).dialogWidth(), 900);
    EXPECT_TRUE(p.saveEnabled());
    EXPECT_EQ(p.saveLabelKey(), "104");
    EXPECT_EQ(p.saveAndPrintLabelKey(), "140");
    // The same options object must notice the flag, so it has to read the cart at each call and
    // not keep a copy from its construction.
    c.isSaving = true;
    EXPECT_FALSE(p.saveEnabled());
    EXPECT_EQ(p.saveLabelKey(), "146");
    EXPECT_EQ(p.saveAndPrintLabelKey(), "146");

    // With no stored preference the keypad is on; a stored false turns it off.
    prefs().remove("use_custom_keyboard");
    EXPECT_TRUE(PaymentOptions::keypadSetting());
    prefs().setBool("use_custom_keyboard", false);
    EXPECT_FALSE(PaymentOptions::keypadSetting());
}
