/*
 * Exercises the payment dialog together with the cart controller it edits, from the first key
 * press to the rows a save leaves behind. The two share the amounts: what is keyed in the dialog
 * appears in the controller's text fields, and the dialog redraws when the controller emits
 * changed(). A test prepares the cart, opens the dialog, enters amounts, presses a save button and
 * waits for the dialog to close before it looks at tables, printer or messages. Refusals are
 * proved by comparing snapshots of the store and the ledger taken just before the save.
 */
#include "pos_dialogs_fixture.h"

#include "widget/general/custom_text_form.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// The payment dialog opened over a real cart of 100 on the real file, driven
// with the mouse as a cashier would: kinds, keypad, the amounts box and the
// save buttons, down to what the save wrote.
class PaymentDialogTest : public PosDialogsTest {
protected:
    // The check here cannot be an ASSERT, which needs a void function, so each caller asserts the
    // returned pointer itself before using it.
    InvoiceOptionsDialog* open(SalesCartController& c) {
        showInvoiceOptionsDialog(c, window.get());
        InvoiceOptionsDialog* d = openDialog<InvoiceOptionsDialog>();
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Presses the on-screen keys one by one, so they land in whichever field the keypad currently
    // follows. Call tap() first to direct them to another field.
    static void keys(InvoiceOptionsDialog* d, const QStringList& pressed) {
        for (const QString& k : pressed) click(d->keypadKey(k));
    }
    static void tap(CustomTextForm* field) { click(field->editor()); }
    // A label that is not found reads as "<missing>", so the comparison fails with a readable text
    // instead of a crash on a null pointer.
    static QString labelText(InvoiceOptionsDialog* d, const char* name) {
        auto* l = d->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    }
    // isVisibleTo() asks whether the widget would show whenever the panel does, so a part hidden
    // inside the panel counts as hidden. A null widget counts as not shown, which means a
    // misspelled name also satisfies an EXPECT_FALSE.
    static bool shows(InvoiceOptionsDialog* d, QWidget* w) { return w && w->isVisibleTo(d->panel()); }
    static bool shows(InvoiceOptionsDialog* d, const char* name) {
        return shows(d, d->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    bool closed() const { return openDialog<InvoiceOptionsDialog>() == nullptr; }
};

TEST_F(PaymentDialogTest, CashOneZeroZeroOnTheKeypadThenSaveAndPrintSellsPrintsAndEmptiesTheCart) {
    SalesCartController& c = cartOf100();
    // A leftover amount that differs from the total: opening as a card sale must replace 37 with
    // 100.00.
    c.receivedAmountController.setText("37");
    InvoiceOptionsDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->panel()->width(), 900);
    EXPECT_EQ(c.receivedAmountController.text(), "100.00") << "a card sale opens fully covered";
    EXPECT_EQ(d->receivedField()->text(), "100.00");
    EXPECT_TRUE(d->kindOption("network_payment")->isHighlighted());
    EXPECT_FALSE(d->receivedField()->lineEdit()->isReadOnly()) << "beside the keypad the keyboard types too";

    // With no field tapped the keypad has no target, so the 5 must change nothing.
    keys(d, {"5"});
    EXPECT_EQ(c.receivedAmountController.text(), "100.00") << "no field tapped yet";

    // Choosing cash empties the received amount, leaving the whole 100.00 to pay under caption
    // 613. It also points the keypad at that field, which is why the keys below need no tap.
    click(d->kindOption("cash_payment"));
    EXPECT_EQ(c.paymentKind, "cash_payment");
    EXPECT_TRUE(d->kindOption("cash_payment")->isHighlighted());
    EXPECT_FALSE(d->kindOption("network_payment")->isHighlighted());
    EXPECT_TRUE(c.receivedAmountController.text().isEmpty());
    EXPECT_EQ(labelText(d, "remainingCaption"), txt("613"));
    EXPECT_EQ(labelText(d, "remainingAmount"), "100.00");

    keys(d, {"1", "0", "0"});
    EXPECT_EQ(c.receivedAmountController.text(), "100");
    EXPECT_EQ(d->receivedField()->text(), "100");
    // 100 received for 100 leaves 0.00, and the caption already turns to 614 at exact payment, not
    // just above it.
    EXPECT_EQ(labelText(d, "remainingCaption"), txt("614"));
    EXPECT_EQ(labelText(d, "remainingAmount"), "0.00");
    shot(QStringLiteral("pos_payment_cash"));

    click(d->saveAndPrintButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("sales_invoices"), 1);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "sale_success");
    EXPECT_EQ(dialogs->lastRequest().title, txt("392"));
    EXPECT_TRUE(c.cartItems.isEmpty());
}

// Each case enters something, presses Save and expects either one more invoice or one exact
// message. The first two cases break two rules at once, so the message that appears shows which
// check comes first.
TEST_F(PaymentDialogTest, TheSavesChecksRunInOrderAndARefusalWritesNothing) {
    using Enter = std::function<void(SalesCartController&, InvoiceOptionsDialog*)>;
    // Enters 99.99, one hundredth below the total of 100, the closest amount that must still be
    // refused.
    const Enter cashShort = [](SalesCartController&, InvoiceOptionsDialog* d) {
        click(d->kindOption("cash_payment"));
        keys(d, {"9", "9", ".", "9", "9"});
    };
    const QString company = QStringLiteral(
        "يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء الفواتير. الرجاء إدخالها من إعدادات معلومات الشركة.");
    struct Case {
        const char* name;
        Enter enter;
        QString refusal;  // empty: the sale is saved
    };
    const QList<Case> cases = {
        {"empty cart, before the company",
         [](SalesCartController& c, InvoiceOptionsDialog*) {
             run("UPDATE company_info SET tax_number = ' '");
             c.clearCart();
         },
         txt("176")},
        {"tax number blank, before the amount",
         [&](SalesCartController& c, InvoiceOptionsDialog* d) {
             run("UPDATE company_info SET tax_number = ' '");
             cashShort(c, d);
         },
         company},
        {"names blank once trimmed",
         [](SalesCartController&, InvoiceOptionsDialog*) {
             // The tax number stays valid here, so the refusal comes from the names alone. They
             // hold spaces rather than nothing, so a plain test for an empty string would let them
             // through.
             run("UPDATE company_info SET name_ar = '  ', name_en = ' '");
         },
         company},
        {"cash 99.99", cashShort, txt("605")},
        {"exchange 30 with 70",
         [](SalesCartController&, InvoiceOptionsDialog* d) {
             // Choosing exchange points the keypad at the exchange amount, and the received field
             // needs its own tap. 30 + 70 = 100 covers the sale; the next case reaches 30 + 60 =
             // 90 and is refused.
             click(d->kindOption("exchange_payment"));
             keys(d, {"3", "0"});
             tap(d->receivedField());
             keys(d, {"7", "0"});
         },
         {}},
        {"exchange 30 with 60",
         [](SalesCartController&, InvoiceOptionsDialog* d) {
             click(d->kindOption("exchange_payment"));
             keys(d, {"3", "0"});
             tap(d->receivedField());
             keys(d, {"6", "0"});
         },
         txt("605")},
        {"card with its field emptied",
         [](SalesCartController&, InvoiceOptionsDialog* d) {
             tap(d->receivedField());
             // Six backspaces remove the six characters of "100.00". An emptied card field is
             // still accepted, unlike cash that falls short.
             keys(d, QStringList(6, PaymentOptions::kBackspace));
         },
         {}},
        {"discount field emptied",
         [](SalesCartController& c, InvoiceOptionsDialog*) { c.discountPercentController.setText(""); },
         txt("632") + QStringLiteral(": \"\"")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one database and some blank these columns, so the company is made
        // complete again before each one.
        run("UPDATE company_info SET name_ar = 'شركة', name_en = 'Co', tax_number = '300000000000003'");
        SalesCartController& c = cartOf100();
        InvoiceOptionsDialog* d = open(c);
        ASSERT_NE(d, nullptr);
        k.enter(c, d);
        // Lines and snapshots are taken after the case has made its changes, since one case
        // empties the cart and its own edits must not count as something the save wrote.
        const int lines = int(c.cartItems.size());
        const StoreSnapshot store = storeSnapshot();
        const LedgerSnapshot ledger = snapshot();
        // Forgets earlier messages and printouts, so the counts below belong to this save alone.
        dialogs->clear();
        printer.printed.clear();
        click(d->saveButton());
        // The dialog closes on a refusal as well, so closing alone does not tell whether the sale
        // was saved.
        ASSERT_TRUE(waitFor([&] { return closed(); }));
        ASSERT_GE(dialogs->count(), 1);
        EXPECT_TRUE(printer.printed.isEmpty()) << "Save does not print";
        if (k.refusal.isEmpty()) {
            // Compared with the snapshot rather than with 1, because invoices of earlier cases
            // stay in the database.
            EXPECT_EQ(storeSnapshot().invoices, store.invoices + 1);
            EXPECT_EQ(dialogs->lastRequest().title, txt("139"));
            EXPECT_TRUE(c.cartItems.isEmpty());
        } else {
            EXPECT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().message, k.refusal);
            EXPECT_EQ(storeSnapshot(), store);
            EXPECT_EQ(snapshot(), ledger);
            EXPECT_EQ(c.cartItems.size(), lines);
            // A flag left set after a refusal would keep the save buttons disabled for the next
            // attempt.
            EXPECT_FALSE(c.isSaving);
        }
    }
}

TEST_F(PaymentDialogTest, EachKindShowsOnlyItsOwnParts) {
    SalesCartController& c = cartOf100();
    // A deferred sale shows the credit text and both save buttons, with no kinds or amounts to
    // choose.
    c.paymentMethod = "deferred";
    InvoiceOptionsDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(shows(d, "creditText"));
    EXPECT_FALSE(shows(d, d->kindOption("cash_payment")));
    EXPECT_FALSE(shows(d, "amountsBox"));
    EXPECT_TRUE(shows(d, d->saveButton()));
    EXPECT_TRUE(shows(d, d->saveAndPrintButton()));
    d->reject();
    ASSERT_TRUE(waitFor([&] { return closed(); }));

    // A card paying 40 of 100 asks for the other 60 in cash, until it is given.
    c.paymentMethod = "cash";
    d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(shows(d, "creditText"));
    EXPECT_FALSE(shows(d, "exchangeBox"));
    EXPECT_FALSE(shows(d, "cashPartField")) << "the card covers the whole sale";
    tap(d->receivedField());
    // Clears "100.00" with six backspaces, then types 40, so the cash still due is 100 - 40 =
    // 60.00.
    keys(d, QStringList(6, PaymentOptions::kBackspace) + QStringList{"4", "0"});
    EXPECT_TRUE(shows(d, "cashPartField"));
    EXPECT_TRUE(shows(d, "cashDue"));
    EXPECT_TRUE(labelText(d, "cashDue").endsWith("60.00")) << labelText(d, "cashDue").toStdString();
    EXPECT_EQ(labelText(d, "remainingCaption"), txt("613"));
    shot(QStringLiteral("pos_payment_card_part"));
    tap(d->cashPartField());
    // 40 by card and 60 in cash make the full 100, so the due line disappears and the caption
    // changes from 613 to 614.
    keys(d, {"6", "0"});
    EXPECT_EQ(c.cashAmountController.text(), "60");
    EXPECT_EQ(c.receivedAmountController.text(), "40") << "the keypad follows the tapped field";
    EXPECT_FALSE(shows(d, "cashDue"));
    EXPECT_EQ(labelText(d, "remainingCaption"), txt("614"));

    // Exchange: its box shows; its amount line only once there is an amount.
    click(d->kindOption("exchange_payment"));
    // Leaving the card kind hides the cash part and empties its amount, so the 60 entered above
    // cannot be counted in the exchange.
    EXPECT_TRUE(shows(d, "exchangeBox"));
    EXPECT_FALSE(shows(d, "cashPartField"));
    EXPECT_TRUE(c.cashAmountController.text().isEmpty());
    EXPECT_FALSE(shows(d, "exchangeAmountLine"));
    keys(d, {"2", "5"});
    EXPECT_TRUE(shows(d, "exchangeAmountLine"));
    EXPECT_TRUE(labelText(d, "exchangeAmountLine").endsWith(" : 25.00"));
    EXPECT_EQ(d->receivedField()->objectName(), "receivedCashField");
    EXPECT_TRUE(shows(d, d->receivedField()));

    // Back to cash: the exchange amount and number are gone.
    c.exchangeInvoiceNumberController.setText("4");
    click(d->kindOption("cash_payment"));
    EXPECT_FALSE(shows(d, "exchangeBox"));
    EXPECT_TRUE(c.exchangeAmountController.text().isEmpty());
    EXPECT_TRUE(c.exchangeInvoiceNumberController.text().isEmpty());
}

TEST_F(PaymentDialogTest, SaveButtonsAreDisabledWhileASaveRunsAndCancelKeepsTheAmounts) {
    SalesCartController& c = cartOf100();
    // Kind and amount are set before opening, so the dialog starts in cash with nothing received.
    c.paymentKind = "cash_payment";
    c.receivedAmountController.clear();
    InvoiceOptionsDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->saveButton()->text(), txt("104"));
    EXPECT_EQ(d->saveAndPrintButton()->text(), txt("140"));
    // Imitates a running save without starting one. Setting the flag is not enough: the dialog
    // updates its buttons on changed(), so the signal has to follow each change of the flag.
    c.isSaving = true;
    Q_EMIT c.changed();
    for (QPushButton* b : {d->saveButton(), d->saveAndPrintButton()}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->text(), txt("146"));
    }
    c.isSaving = false;
    Q_EMIT c.changed();
    EXPECT_TRUE(d->saveButton()->isEnabled());

    // A tap beside the panel keeps the dialog; Cancel closes it and writes nothing.
    tap(d->receivedField());
    keys(d, {"5", "0"});
    // The point (5, 5) belongs to the dialog but lies outside its panel. The same dialog must
    // still be open afterwards.
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(openDialog<InvoiceOptionsDialog>(), d);
    click(d->cancelButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("sales_invoices"), 0);
    EXPECT_EQ(c.receivedAmountController.text(), "50");
    d = open(c);
    ASSERT_NE(d, nullptr);
    // A cash amount of 50 survives closing and reopening, whereas a card sale has its amount set
    // to the total when it opens.
    EXPECT_EQ(d->receivedField()->text(), "50") << "reopened with what was entered";
}

TEST_F(PaymentDialogTest, WithoutTheKeypadTheDialogIsNarrowerAndTakesTypedAmounts) {
    // Must be set before the dialog opens, as it decides whether the keypad is built. Without one
    // the panel is 700 wide instead of 900 and keypadKey() gives null.
    prefs().setBool("use_custom_keyboard", false);
    SalesCartController& c = cartOf100();
    c.paymentKind = "cash_payment";
    c.receivedAmountController.clear();
    InvoiceOptionsDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->panel()->width(), 700);
    EXPECT_EQ(d->keypadKey("1"), nullptr);
    QLineEdit* received = d->receivedField()->lineEdit();
    ASSERT_NE(received, nullptr);
    EXPECT_FALSE(received->isReadOnly());
    received->setFocus();
    QTest::keyClicks(received, "120");
    EXPECT_EQ(c.receivedAmountController.text(), "120");
    EXPECT_EQ(labelText(d, "remainingCaption"), txt("614"));
    // 120 received for 100 leaves 20.00 under caption 614, this time as money to give back.
    EXPECT_EQ(labelText(d, "remainingAmount"), "20.00");

    // Return in the amount field acts like the save-and-print button, hence both an invoice and a
    // printout below.
    QTest::keyClick(received, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("sales_invoices"), 1);
    EXPECT_EQ(printer.printed.size(), 1) << "Enter saves and prints";
}

// Covers both halves of the rule: the refusal leaves store, ledger, bank balance and cart
// untouched, and the same cart can be sold once a bank is active again.
TEST_F(PaymentDialogTest, ACardSaleWithNoActiveBankIsRefusedAndKeepsTheCart) {
    // The bank account 1112 is still in the chart: the sale must not post to
    // it without a bank to move.
    run("UPDATE banks SET is_active = 0");
    setLanguage("en");
    SalesCartController& c = cartOf100();
    InvoiceOptionsDialog* d = open(c);
    ASSERT_NE(d, nullptr);
    const StoreSnapshot store = storeSnapshot();
    const LedgerSnapshot ledger = snapshot();
    // Cleared just before the click, so the single message counted below is the refusal itself.
    dialogs->clear();
    click(d->saveAndPrintButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(storeSnapshot(), store);
    EXPECT_EQ(snapshot(), ledger);
    EXPECT_DOUBLE_EQ(bankBalance(bank), 1000);
    EXPECT_TRUE(printer.printed.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    // Said before the sale is tried: a card sale needs a bank, and where to add one.
    EXPECT_EQ(dialogs->lastRequest().message, txt("7500").arg(txt("1969") + " › " + txt("1971")));
    EXPECT_EQ(c.cartItems.size(), 2);
    // The cart must survive in the preferences as well as in memory.
    EXPECT_FALSE(prefs().getString(SalesCartController::kCartKey).isEmpty());

    // With the bank back the same cart is sold, its money in the bank.
    run("UPDATE banks SET is_active = 1");
    d = open(c);
    ASSERT_NE(d, nullptr);
    click(d->saveButton());
    ASSERT_TRUE(waitFor([&] { return closed(); }));
    EXPECT_EQ(count("sales_invoices"), 1);
    // The bank started at 1000 and takes the sale of 100, giving 1100. The refused attempt added
    // nothing.
    EXPECT_DOUBLE_EQ(bankBalance(bank), 1100);
}

// The customer already owes 900 and the cart adds 100. With a limit of 1000 that reaches exactly
// 1000 and passes, while a further 0.01 makes 1000.01 and goes past it. A limit of 0 means none,
// so even 900 + 5100 is sold without a question.
TEST_F(PaymentDialogTest, ACreditSalePastTheLimitIsAskedOfAnAdministratorAndRefusedToOthers) {
    struct Case {
        const char* name;
        double limit;
        double extra;
        const char* userType;
        bool asked;
        bool blocked;
    };
    const QList<Case> cases = {
        {"within the limit", 1000, 0, "cashier", false, false},
        {"admin past the limit", 1000, 0.01, "admin", true, false},
        {"cashier past the limit", 1000, 0.01, "cashier", false, true},
        {"no limit", 0, 5000, "cashier", false, false},
    };
    setLanguage("en");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        prefs().setString("userType", k.userType);
        // Each case gets its own customer, so a credit sale from an earlier case does not raise
        // the balance of 900.
        const qint64 customer = addCustomerNamed("Limited", k.limit, 900);
        SalesCartController& c = cartOf100();
        // The extra is added as one more line of quantity 1 at that price, which brings the
        // invoice to 100.01 or 5100.
        if (k.extra > 0) c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("كرتون"), 1, k.extra);
        c.paymentMethod = "deferred";
        c.selectCustomer(customerModel(customer));
        // Earlier cases have left invoices behind, so the result is measured against this count.
        const qint64 before = count("sales_invoices");
        InvoiceOptionsDialog* d = open(c);
        ASSERT_NE(d, nullptr);
        dialogs->clear();
        click(d->saveButton());
        ASSERT_TRUE(waitFor([&] { return closed(); }));
        // The question comes up after the payment dialog has closed and stays pending. The sale is
        // written once it is answered with yes, so the answer must be given before the invoices
        // are counted.
        if (k.asked) {
            ASSERT_EQ(dialogs->pending(), 1);
            EXPECT_EQ(dialogs->lastRequest().message, "Customer exceeds credit limit:\nCurrent balance 900.00 + "
                                                      "invoice 100.01 = 1000.01 exceeds limit 1000.00.\nContinue?");
            ASSERT_TRUE(dialogs->answer(true));
        } else if (k.blocked) {
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().message,
                      "Customer exceeded credit limit and you lack override permission.");
        } else {
            // A completed sale may show other messages, so this checks that none of them asked for
            // confirmation instead of expecting no message.
            for (const RecordingDialogs::Shown& s : dialogs->shown())
                EXPECT_NE(s.request.kind, DialogPresenter::Kind::Confirm);
        }
        EXPECT_EQ(count("sales_invoices"), before + (k.blocked ? 0 : 1));
        // The cart empties exactly when the sale went through; a blocked cashier keeps the lines.
        EXPECT_EQ(c.cartItems.isEmpty(), !k.blocked);
    }
}

// The keypad keeps its order in both reading directions: 1 2 3 from left to
// right on its first row, 7 8 9 on a row of its own in the same columns.
TEST_F(PaymentDialogTest, TheKeypadKeepsTheCalculatorOrderInBothLanguages) {
    for (const QString& lang : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        // The window's direction is set here along with the language, so that the Arabic round
        // really lays the dialog out from right to left.
        window->setLayoutDirection(lang == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        SalesCartController& c = cartOf100();
        InvoiceOptionsDialog* d = open(c);
        ASSERT_NE(d, nullptr);
        // Gives a key's centre in the dialog's coordinates, so keys can be compared whatever their
        // direct parent is. A missing key gives (-1, -1), and two missing keys then fail the "less
        // than" checks.
        const auto at = [d](const char* key) {
            QPushButton* b = d->keypadKey(QString::fromLatin1(key));
            return b ? b->mapTo(d, b->rect().center()) : QPoint(-1, -1);
        };
        EXPECT_LT(at("1").x(), at("2").x());
        EXPECT_LT(at("2").x(), at("3").x());
        EXPECT_LT(at("7").x(), at("8").x());
        // An equal x with a different y means 7 stands in the same column as 1 but on another row.
        EXPECT_EQ(at("7").x(), at("1").x());
        EXPECT_NE(at("7").y(), at("1").y());
        // Closed without saving, so the next language opens a new dialog laid out in its own
        // direction.
        d->reject();
        ASSERT_TRUE(waitFor([&] { return closed(); }));
    }
}
