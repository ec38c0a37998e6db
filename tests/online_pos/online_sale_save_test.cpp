// Saving an online sale: the one request and its fields, the checks before
// it, the server's answers, and what follows an accepted sale.
#include "online_pos/online_pos_fixture.h"

#include "documents/sales_print/online_sales_invoice_printer.h"
#include "support/client_replies.h"
#include "support/quiet_wait.h"

namespace {

// Stands in for a real printer whose every job fails, so a test can see what the till does when
// the sale is stored but the paper is not.
class FailingPrinter : public OnlineSalesInvoicePrinter {
public:
    // The returned text is the result: words mean the job failed and are shown to the cashier, as
    // the empty text would mean success.
    QString print(const SavedSale& sale) override {
        // Kept before the failure is returned, so the test can still check which sale reached the
        // printer.
        printed = sale;
        return QStringLiteral("paper jam");
    }
    // A copy rather than a reference, because it is read after the save has ended and the cart has
    // been emptied.
    SavedSale printed;
};

}  // namespace

// The fields in the server's order; the customer only with one; amounts in
// their shortest form with a fraction; the lines' keys in order.
TEST_F(OnlinePosTest, TheSaleIsOneRequestWithItsFieldsInOrder) {
    SalesCartController& c = makeCart();
    // No id is set on this addon; the lines' JSON is expected to carry an explicit null for it
    // further down.
    InvoiceAddonsModel cheese;
    cheese.addonsName = QStringLiteral("Cheese");
    cheese.addonsPrice = 1.5;
    cheese.addonsQuantity = 2;
    // This line comes to 2 x 40 plus 3.0 for the addons (2 x 1.5), which is 83; with the cup at 17
    // the sale totals 100.
    c.addToCart(item("7", "Tea"), QStringLiteral("Box"), 2, 40, QList<InvoiceAddonsModel>{cheese}, 3.0);
    c.addToCart(item("8", "Cup"), std::nullopt, 1, 17, std::nullopt, std::nullopt);
    c.taxEnabled = false;
    c.taxPercentController.setText(QStringLiteral("0"));
    c.selectCustomer(customer("5", "Ali"));
    c.deliveryNumberController.setText(QStringLiteral("77"));
    c.saveInvoice();
    ASSERT_TRUE(saveEnds());
    ASSERT_EQ(sales(), 1);
    // The pairs stay in the order they were sent. That order has to be checked here, before they
    // go into a QMap, which sorts by key.
    const auto fields = sentFields(requestsTo(kSale).first());
    QStringList names;
    for (const auto& [k, v] : fields) names.append(k);
    // The added parentheses keep the braced list one macro argument; without them the preprocessor
    // would split it at its commas.
    EXPECT_EQ(names, (QStringList{"branch_id", "user_id", "total_amount", "tax_percent", "discount_percent",
                                  "tax_amount", "discount_amount", "final_amount", "selected_payment_method",
                                  "selected_network_or_cash_payment", "delivery_number", "notes", "items",
                                  "exchange_amount", "exchange_invoice_id", "allow_negative_stock", "customer_id"}));
    // The order is settled above, so a map is enough to look values up by name. A field that was
    // not sent reads as an empty text and fails any comparison with a value.
    QMap<QString, QString> v;
    for (const auto& [k, val] : fields) v.insert(k, val);
    EXPECT_EQ(v["branch_id"], "3");
    EXPECT_EQ(v["user_id"], "9");
    EXPECT_EQ(v["total_amount"], "100.0");
    EXPECT_EQ(v["final_amount"], "100.0");
    EXPECT_EQ(v["tax_percent"], "0");
    EXPECT_EQ(v["discount_percent"], "0");
    // The test picks no payment kind, so this holds the one a new cart starts with.
    EXPECT_EQ(v["selected_network_or_cash_payment"], "network_payment");
    EXPECT_EQ(v["delivery_number"], "77");
    EXPECT_EQ(v["allow_negative_stock"], "false");
    EXPECT_EQ(v["customer_id"], "5");
    const QString items = v["items"];
    // Key order is compared in the raw text, because a parsed QJsonObject sorts its keys and the
    // sent order would be lost.
    EXPECT_LT(items.indexOf("\"product_id\""), items.indexOf("\"product_name\""));
    EXPECT_LT(items.indexOf("\"total_price\""), items.indexOf("\"unit\""));
    EXPECT_LT(items.indexOf("\"addons\""), items.indexOf("\"addons_price\""));
    const QJsonArray lines = QJsonDocument::fromJson(items.toUtf8()).array();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["product_id"].toString(), "7");
    EXPECT_EQ(lines[0]["product_name"].toString(), "Tea");
    EXPECT_EQ(lines[0]["total_price"].toDouble(), 83.0);
    EXPECT_EQ(lines[0]["addons_price"].toString(), "3.0");
    // The key must be present with the value null; an absent key would read as undefined, for
    // which isNull is false.
    EXPECT_TRUE(lines[0]["addons"][0]["id"].isNull());
    EXPECT_EQ(lines[0]["addons"][0]["addons_name"].toString(), "Cheese");
    EXPECT_EQ(lines[1]["unit"].toString(), "");

    // Without a customer the field is left out; a third goes in halalas, as
    // the sale is kept.
    c.taxEnabled = false;
    // One third of a unit has no exact decimal form; the total is expected as 0.33, not as the
    // long fraction.
    c.addToCart(item("9", "Pin"), std::nullopt, 1, 1.0 / 3.0);
    c.saveInvoice();
    ASSERT_TRUE(saveEnds());
    ASSERT_EQ(sales(), 2);
    QMap<QString, QString> second;
    // The first sale's request is still recorded, so the second sale's is the last one in the
    // list.
    for (const auto& [k, val] : sentFields(requestsTo(kSale).last())) second.insert(k, val);
    // This also shows that the customer chosen for the first sale is not carried into the next one
    // on the same controller.
    EXPECT_FALSE(second.contains("customer_id"));
    EXPECT_EQ(second["total_amount"], "0.33");
}

// The checks run in order and each stops the save with the cart kept.
TEST_F(OnlinePosTest, ChecksBeforeTheRequestStopTheSale) {
    struct Case {
        const char* name;
        // Applied to a cart that is otherwise ready to sell, so each case differs from a good sale
        // in one respect only.
        std::function<void(SalesCartController&)> set;
        QString message;  // empty: the sale goes out
    };
    // Cash and exchange are added up and must cover the 100 due: 60 alone is short, 60 + 40 is
    // just enough, and 30 + 40 = 70 is short again. With the card kind the received amount is not
    // looked at, so an empty field passes.
    const QList<Case> cases = {
        {"empty cart", [](SalesCartController& c) { c.clearCart(); }, txt("176")},
        {"no branch stored", [this](SalesCartController&) { prefs().remove("selected_branch_id"); }, txt("1351")},
        {"branch 1 chosen", [this](SalesCartController&) { prefs().setString("selected_branch_id", "1"); }, {}},
        {"cash 60 of 100",
         [](SalesCartController& c) {
             c.paymentKind = "cash_payment";
             c.receivedAmountController.setText("60");
         },
         txt("605")},
        {"cash 60 and exchange 40",
         [](SalesCartController& c) {
             c.paymentKind = "cash_payment";
             c.receivedAmountController.setText("60");
             c.exchangeAmountController.setText("40");
         },
         {}},
        {"exchange 30 and 40",
         [](SalesCartController& c) {
             c.paymentKind = "exchange_payment";
             c.receivedAmountController.setText("30");
             c.exchangeAmountController.setText("40");
         },
         txt("605")},
        {"card, empty field", [](SalesCartController& c) { c.receivedAmountController.clear(); }, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Earlier cases remove the branch or set it to 1; without this the cases after them would
        // be tested with the wrong branch.
        prefs().setString("selected_branch_id", "3");
        // A refused case keeps its cart: each case starts from a new one.
        SalesCartController& c = untaxedTeaCart();
        k.set(c);
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        if (k.message.isEmpty()) {
            // Exactly one sale is expected in each accepted case, yet nothing in this loop clears
            // the recorded requests, so the count relies on untaxedTeaCart starting every case
            // from none.
            ASSERT_TRUE(waitFor([this] { return sales() == 1; }));
            EXPECT_TRUE(c.cartItems.isEmpty());
        } else {
            EXPECT_EQ(sales(), 0);
            ASSERT_FALSE(messages().isEmpty());
            EXPECT_EQ(messages().first(), k.message);
            // That case emptied the cart itself, so there is no line left to be kept.
            if (QString::fromLatin1(k.name) != QLatin1String("empty cart")) {
                EXPECT_EQ(c.cartItems.size(), 1);
            }
        }
    }
}

// A credit sale past the customer's limit is asked (or refused) first.
TEST_F(OnlinePosTest, CreditLimitIsCheckedBeforeTheRequest) {
    struct Case {
        const char* name;
        double price;
        QString limit;
        QString userType;
        bool asked;    // a dialog before any request
        bool answerYes;
        int sales;
    };
    // The customer already owes 900. A sale of 100 reaches the limit of 1000 exactly and passes;
    // 100.01 makes 1000.01 and is stopped. A limit of 0 means no limit, so 5000 goes through.
    const QList<Case> cases = {
        {"within", 100, "1000", "cashier", false, false, 1},
        {"past, cashier", 100.01, "1000", "cashier", true, false, 0},
        {"past, admin says yes", 100.01, "1000", "admin", true, true, 1},
        {"past, admin says no", 100.01, "1000", "admin", true, false, 0},
        {"no limit", 5000, "0", "cashier", false, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->clear();
        server->clearRequests();
        // A refused case leaves its cart stored, and makeCart would load it again; the next sale
        // would then hold two lines and another total.
        prefs().remove(SalesCartBase::kCartKey);
        prefs().setString("userType", k.userType);
        SalesCartController& c = makeCart();
        c.taxEnabled = false;
        c.taxPercentController.setText("0");
        // Only a credit sale adds to what the customer owes, so the limit does not come into play
        // without this.
        c.paymentMethod = "deferred";
        c.selectCustomer(customer("5", "Ali", "900", k.limit));
        c.addToCart(item("7", "Tea"), std::nullopt, 1, k.price);
        c.saveInvoice();
        if (k.asked) {
            // Checked without waiting: the dialog must be up by the time saveInvoice returns,
            // before a request could be answered.
            ASSERT_EQ(dialogs->count(), 1);
            EXPECT_EQ(dialogs->lastRequest().title, "Credit Limit Exceeded");
            // An admin's yes lets the sale go on. For the cashier the dialog is a refusal, and the
            // answer just closes it so that the save can end.
            dialogs->answer(k.answerYes);
        }
        ASSERT_TRUE(saveEnds());
        // Once no request is left open, a sale posted by mistake has already been counted, which
        // makes the expected 0 or 1 final.
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
        EXPECT_EQ(sales(), k.sales);
        EXPECT_EQ(c.cartItems.isEmpty(), k.sales == 1);
    }
}

// What the server answers decides; only "success" sells.
TEST_F(OnlinePosTest, TheServersAnswersEndTheSaleTheirWay) {
    struct Case {
        const char* name;
        std::function<void(FakeCompanyServer&)> script;
        QString title;
        QString message;
        bool sold;
    };
    // An unreadable reply is worded differently from a refusal: the server may have stored the
    // invoice, so the cashier is told that, along with the HTTP status that did arrive.
    const QList<Case> cases = {
        {"credit limit",
         [](FakeCompanyServer& s) { s.replyJson(kSale, {{"status", "error"}, {"error_type", "credit_limit"}}); },
         "Credit Limit Exceeded", "Customer exceeded credit limit and you lack override permission.", false},
        {"refused without a message", [](FakeCompanyServer& s) { s.replyJson(kSale, {{"status", "error"}}); },
         txt("105"), txt("177"), false},
        {"refused with one",
         [](FakeCompanyServer& s) { s.replyJson(kSale, {{"status", "fail"}, {"message", "Out of stock"}}); },
         txt("105"), "Out of stock", false},
        {"text before the JSON, id as text",
         [](FakeCompanyServer& s) {
             // The last argument is put in front of the JSON, like a notice printed by the
             // server's script. The reply must still be read as a success, and its id accepted as
             // a text.
             s.replyJson(kSale, {{"status", "success"}, {"invoice_id", "41"}}, "Notice: x\n");
         },
         txt("139"), {}, true},
        {"an HTML page", [](FakeCompanyServer& s) { s.replyHtmlError(kSale); }, txt("105"),
         "The server's reply could not be read (HTTP 200); the invoice may already be saved", false},
        // The server did answer, with its own failure: the cashier is not told it was silent.
        {"an HTTP 500", [](FakeCompanyServer& s) { s.replyStatus(kSale, 500); }, txt("105"),
         "The server's reply could not be read (HTTP 500); the invoice may already be saved", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        dialogs->clear();
        // Cases that do not sell keep their cart; left stored, its line would be added to the next
        // case's sale.
        prefs().remove(SalesCartBase::kCartKey);
        prefs().remove(OnlineSalesCartStore::kPendingKey);
        k.script(*server);
        SalesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        ASSERT_GE(dialogs->count(), 1);
        // The first dialog is the one that tells the sale's outcome; others may follow it once a
        // sale is accepted, so the last one is not a reliable place to look.
        EXPECT_EQ(dialogs->shown().first().request.title, k.title);
        if (!k.message.isEmpty()) {
            EXPECT_EQ(dialogs->shown().first().request.message, k.message);
        }
        EXPECT_EQ(c.cartItems.isEmpty(), k.sold);
        if (k.sold) {
            // The number came as the text "41" and must still reach the cashier.
            EXPECT_TRUE(dialogs->shown().first().request.message.contains("41"));
        }
    }
}

// After "success": the journal summary (net = subtotal, total = final), the
// emptied cart that forgets its customer; none with the switch off.
TEST_F(OnlinePosTest, AnAcceptedSalePostsItsSummaryAndEmptiesTheCart) {
    for (const bool onInvoice : {true, false}) {
        SCOPED_TRACE(onInvoice);
        // The journal is counted from zero in each round, so the entry posted with the switch on
        // is not mistaken for one posted with it off.
        server->clearRequests();
        prefs().setBool("journal_on_invoice", onInvoice);
        SalesCartController& c = makeCart();
        c.selectCustomer(customer("5", "Ali"));
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        // The discount is taken from the taxed amount: 100 + 15 tax = 115, less 10 % (11.5) gives
        // 103.5. The tax stays 15 and the net stays 100, as the summary's fields below show.
        c.discountPercentController.setText("10");
        c.paymentMethod = "deferred";
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        EXPECT_TRUE(c.cartItems.isEmpty());
        EXPECT_FALSE(c.selectedCustomer.has_value());
        EXPECT_TRUE(c.customerNameController.text().isEmpty());
        if (!onInvoice) {
            // That nothing was posted can only be said once every request has ended; checked
            // sooner, a late summary would be missed.
            ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
            EXPECT_EQ(server->count(kJournal), 0);
            continue;
        }
        // The end of the save does not wait for the summary, so its arrival has to be awaited
        // separately.
        ASSERT_TRUE(waitFor([this] { return server->count(kJournal) == 1; }));
        const FakeCompanyServer::Request j = requestsTo(kJournal).first();
        EXPECT_EQ(j.form.value("entry_type"), "sales_invoice");
        EXPECT_EQ(j.form.value("reference_id"), "41");
        EXPECT_EQ(j.form.value("net_amount"), "100.0");
        EXPECT_EQ(j.form.value("tax_amount"), "15.0");
        EXPECT_EQ(j.form.value("total_amount"), "103.5");
        EXPECT_EQ(j.form.value("customer_id"), "5");
        EXPECT_EQ(j.form.value("branch_id"), "3");
    }
}

// Accepted means sold: a print failure and a failed summary are told after
// the success, and the cart is emptied all the same.
TEST_F(OnlinePosTest, PrintAndJournalFailuresAreToldAfterTheSale) {
    server->replyJson(kJournal, {{"status", "error"}, {"message", "period closed"}});
    FailingPrinter printer;
    SalesCartController& c = makeCart();
    // The printer lives on this function's stack while the controller belongs to the fixture and
    // outlives it; the pointer is taken back at the end of the test for that reason as well.
    c.setPrinter(&printer);
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.saveAndPrintInvoice();
    ASSERT_TRUE(saveEnds());
    // Three are expected in a fixed order: the success, the print failure, then the journal
    // failure, which needs a server reply and so comes last.
    ASSERT_TRUE(waitFor([this] { return dialogs->count() >= 3; }));
    EXPECT_EQ(dialogs->shown().at(0).request.id, "sale_success");
    EXPECT_EQ(dialogs->shown().at(0).request.title, txt("139"));
    EXPECT_EQ(dialogs->shown().at(0).request.helpText, txt("213"));
    EXPECT_EQ(dialogs->shown().at(1).request.message, "Invoice 41 was saved, but printing failed: paper jam");
    EXPECT_TRUE(dialogs->shown().at(2).request.message.startsWith(
        "Invoice 41 was saved, but its journal entry was not posted: "));
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_EQ(printer.printed.invoiceId, 41);
    // The cart is empty by now, so the printer must have been given the sale as it was saved, not
    // a view of the cart.
    EXPECT_EQ(printer.printed.lines.size(), 1);
    // Without any printer the slot reports a failure rather than success.
    c.setPrinter(nullptr);
    // A non-empty text is the failure, as with the printer's own print.
    EXPECT_FALSE(c.printInvoice(41).isEmpty());
}

// E-invoicing only with the switch on and the server's "isActive" the number
// 1; a customer without a name makes a simplified invoice; the net is the
// final amount less tax.
TEST_F(OnlinePosTest, EInvoicingFollowsTheServersSwitch) {
    const QString submit = QStringLiteral("/zatca/sign_and_submit.php");
    server->replyJson(submit, {{"status", "success"}});
    prefs().setBool("link_zatca", true);
    struct Case {
        const char* name;
        // Kept as a JSON value so that the number 1 and the text "1" reach the client as different
        // types; only the number switches submitting on.
        QJsonValue active;
        int submitted;
    };
    for (const Case& k : QList<Case>{{"number 1", 1, 1}, {"text 1", "1", 0}, {"0", 0, 0}}) {
        SCOPED_TRACE(k.name);
        server->clearRequests();
        server->replyJson("/zatca/get_settings.php", {{"status", "success"}, {"data", QJsonObject{{"isActive", k.active}}}});
        SalesCartController& c = makeCart();
        c.selectCustomer(customer("5", ""));
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.discountPercentController.setText("10");
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        // The settings must have been asked for before the idle check below means anything; the
        // till could otherwise look idle before it had started.
        ASSERT_TRUE(waitFor([this] { return server->count("/zatca/get_settings.php") == 1; }));
        ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
        // An exact count also catches an invoice submitted twice.
        ASSERT_EQ(server->count(submit), k.submitted);
        if (!k.submitted) continue;
        const FakeCompanyServer::Request r = requestsTo(submit).first();
        EXPECT_EQ(r.form.value("invoiceId"), "41");
        EXPECT_EQ(r.form.value("invoiceType"), "simplified");
        EXPECT_EQ(r.form.value("vatAmount"), "15.0");
        // The final amount is 103.5 (115 less 10 %), and 103.5 - 15 = 88.5. This differs on
        // purpose from the journal's net, which is the subtotal of 100.
        EXPECT_EQ(r.form.value("netAmount"), "88.5");
        EXPECT_FALSE(r.form.contains("customerName"));
    }
}

// A save asked for while one runs does nothing; the exchange number goes as
// one query value.
TEST_F(OnlinePosTest, ASecondSaveWhileOneRunsAndTheExchangeLookUp) {
    // With the answer held, the first save is certainly still running when the second is asked
    // for.
    server->hold(kSale);
    SalesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.saveInvoice();
    // Goes in by the other entry point, so both must respect the same running save.
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([this] { return server->heldCount(kSale) == 1; }));
    // Gives a wrongly sent second request time to arrive; counting at once could miss it.
    waitForNothing(100);
    EXPECT_EQ(sales(), 1);
    server->release(kSale);
    ASSERT_TRUE(saveEnds());
    // Counted again after the release, because a second save that had been queued rather than
    // dropped would go out only now.
    EXPECT_EQ(sales(), 1);

    const QString amount = QStringLiteral("/sales_invoice/get_return_invoice_amount.php");
    server->replyJson(amount, {{"status", "success"}, {"data", QJsonObject{{"final_return_amount", "25"}}}});
    // Put into the address unescaped, this number would be cut to 12 and x would become a
    // parameter of its own.
    c.searchExchangeInvoice("12&x=1");
    // The server sends the amount as the text "25"; the field shows it with a fraction, as 25.0.
    ASSERT_TRUE(waitFor([&c] { return c.exchangeAmountController.text() == "25.0"; }));
    EXPECT_EQ(requestsTo(amount).first().query.queryItemValue("invoice_id", QUrl::FullyDecoded), "12&x=1");
    EXPECT_FALSE(requestsTo(amount).first().query.hasQueryItem("x"));
    // Makes the count of one below stand for the failed look-up alone.
    dialogs->clear();
    server->replyJson(amount, {{"status", "error"}});
    c.fetchExchangeInvoiceAmount("13");
    ASSERT_TRUE(waitFor([this] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, txt("606"));
    // A failed look-up leaves the amount found before untouched instead of clearing it.
    EXPECT_EQ(c.exchangeAmountController.text(), "25.0");
}

namespace {
// Adds nothing to the fixture; it gives the tests below a suite name of their own, which can be
// selected when running.
class CashierHandsOnlineTill : public OnlinePosTest {};
}  // namespace

// The online till's percents as an Arabic keyboard types them: the sale goes
// out with the percent in 0-9; one that is no number is refused in the
// interface's language before any request, the cart kept.
TEST_F(CashierHandsOnlineTill, APercentInArabicDigitsIsSentInLatinAndOneThatIsNoNumberIsRefused) {
    const struct {
        const char* discount;
        const char* sent;  // nullptr: refused
    } cases[] = {{"abc", nullptr}, {"١٠", "10"}, {"۲٫۵", "2.5"}};
    // The two accepted texts use different digit sets, Arabic-Indic in the first and the extended
    // (Persian) one in the second, which also has the Arabic decimal separator: it must be sent as
    // 2.5 with a point.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.discount);
        SalesCartController& c = untaxedTeaCart();
        c.discountPercentController.setText(QString::fromUtf8(k.discount));
        c.saveInvoice();
        ASSERT_TRUE(saveEnds());
        if (!k.sent) {
            EXPECT_EQ(sales(), 0);
            ASSERT_FALSE(messages().isEmpty());
            // The refusal quotes the text exactly as typed, so the cashier can see which entry is
            // meant.
            EXPECT_EQ(messages().first(), txt("632") + ": \"" + QString::fromUtf8(k.discount) + "\"");
            EXPECT_EQ(c.cartItems.size(), 1);
            continue;
        }
        // The count must be one before the request is read; first() on an empty list is not
        // allowed.
        ASSERT_TRUE(waitFor([this] { return sales() == 1; }));
        QMap<QString, QString> v;
        for (const auto& [key, val] : sentFields(requestsTo(kSale).first())) v.insert(key, val);
        EXPECT_EQ(v["discount_percent"], QString::fromLatin1(k.sent));
    }
}
