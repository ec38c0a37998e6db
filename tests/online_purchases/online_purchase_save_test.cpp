/*
 * Follows purchases from the cart's save to the server's answer and what comes after it. A save
 * first checks the cart, the branch and the cash box, then posts. A stored purchase empties the
 * cart, asks for its journal entry and shows the success dialog, while a refusal leaves the cart
 * as it was. An answer that never came or cannot be read leaves a pending mark, which makes the
 * next save search the server's invoices before posting. The tests share the fixture's server,
 * dialogs and preferences, so loops clear what an earlier round left.
 */
#include "core/functions/app_clock.h"
#include "online_purchases_fixture.h"
#include "core/functions/kill_points.h"

#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "support/client_replies.h"

namespace {

// Follows the cart's save to its end.
struct SaveWatch {
    // Stays true once set; a test that saves again under the same watch has to put it back to
    // false first.
    bool saved = false;
    SaveWatch() {
        // The callback holds this object's address, so the watch must stay in scope while the save
        // it follows is running.
        KillPoints::set(KillPoints::Store::OnlinePurchases, [this](const QString& p) {
            if (p == QLatin1String("saved")) saved = true;
        });
    }
};

}  // namespace

// The fields in the server's order: the percents as typed, the amounts as
// decimal texts, the lines as ordered JSON, the supplier only when chosen.
TEST_F(OnlinePurchasesTest, TheSaveSendsTheFieldsInOrder) {
    // The second round shows that supplier_id is left out altogether when no supplier is chosen,
    // not sent empty.
    for (const bool withSupplier : {true, false}) {
        SCOPED_TRACE(withSupplier);
        server->clearRequests();
        SaveWatch watch;
        PurchasesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), QString("Box"), 2, 10);
        c.discountController.setText("7.5");
        if (withSupplier) c.selectSupplier(supplier("5", "Nile"));
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return watch.saved; }));
        ASSERT_EQ(saves(), 1);
        const auto fields = sentFields(requestsTo(kSave).first());
        // The list keeps the order in which the fields were sent; the map sorts by key and serves
        // for looking up values.
        QStringList names;
        QMap<QString, QString> v;
        for (const auto& [k, value] : fields) {
            names.append(k);
            v.insert(k, value);
        }
        QStringList expected{"branch_id", "user_id", "total_amount", "tax_percent", "discount_percent", "tax_amount",
                             "discount_amount", "final_amount", "selected_payment_method", "notes", "items"};
        if (withSupplier) expected.append("supplier_id");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(v["branch_id"], "3");
        EXPECT_EQ(v["user_id"], "9");
        // 2 boxes at 10 make 20.0, and 15% of that is a tax of 3.0. Amounts carry a decimal even
        // when whole, while the percents go as they stand in their text fields.
        EXPECT_EQ(v["total_amount"], "20.0");
        EXPECT_EQ(v["tax_percent"], "15");
        EXPECT_EQ(v["discount_percent"], "7.5");
        EXPECT_EQ(v["tax_amount"], "3.0");
        EXPECT_EQ(v["selected_payment_method"], "cash");
        // Compared as text, so the order of the keys and the form of the numbers count: 2.0 and
        // not 2, with the product's id in quotes.
        EXPECT_EQ(v["items"], "[{\"product_id\":\"7\",\"product_name\":\"Tea\",\"quantity\":2.0,\"unit_price\":10.0,"
                              "\"total_price\":20.0,\"unit\":\"Box\"}]");
        if (withSupplier) {
            EXPECT_EQ(v["supplier_id"], "5");
        }
        EXPECT_TRUE(c.cartItems.isEmpty());
        EXPECT_TRUE(shownId("purchase_success"));
        // Otherwise the first round's success dialog would satisfy the second round's check.
        dialogs->clear();
    }
}

// What the server answers decides, not its status code; a refusal keeps
// the cart; silence keeps it and says the purchase may be stored.
TEST_F(OnlinePurchasesTest, TheAnswerDecidesWhetherThePurchaseIsStored) {
    struct Case {
        const char* name;
        FakeCompanyServer::Reply reply;
        bool stored;
        // Compared for refusals; the stored cases leave it empty.
        QString message;
    };
    const QList<Case> cases{
        {"500 success", {500, R"({"status":"success","invoice_id":"52"})"}, true, {}},
        {"text before", {200, "Notice: x\n{\"status\":\"success\",\"invoice_id\":\"53\"}", "text/html"}, true, {}},
        // The server's reason is shown, as the sale shows it; none: the usual words.
        {"error", {200, R"({"status":"error","message":"x"})"}, false, QStringLiteral("x")},
        {"500 error", {500, R"({"status":"error"})"}, false, txt("177")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        server->setReply(kSave, k.reply);
        dialogs->clear();
        SaveWatch watch;
        PurchasesCartController& c = makeCart();
        // A refused round leaves its line in the stored cart, which the next controller loads.
        // Uncleared, the same item would merge with it and the next purchase would be for 2.
        c.clearCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 10);
        c.saveInvoice();
        if (k.stored) {
            ASSERT_TRUE(waitFor([&] { return watch.saved; }));
            EXPECT_TRUE(c.cartItems.isEmpty());
            // A clear answer settles the attempt, so nothing is left to look up.
            EXPECT_FALSE(PurchaseCarts::guard(c).pending().has_value());
        } else {
            // A dialog alone is not the end of the save; the cart is checked once isSaving has
            // dropped too.
            ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && !c.isSaving; }));
            EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
            EXPECT_EQ(dialogs->lastRequest().message, k.message);
            EXPECT_EQ(c.cartItems.size(), 1);
            // A readable refusal means that nothing was stored, so the next save may post without
            // searching first.
            EXPECT_FALSE(PurchaseCarts::guard(c).pending().has_value());
        }
    }

    // A page that is no reply: the server did answer, and the purchase may
    // be stored; the cashier is not told that it was silent.
    server->setReply(kSave, {500, "<html><body>Internal Server Error</body></html>", "text/html"});
    dialogs->clear();
    PurchasesCartController& c = makeCart();
    c.clearCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 10);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && !c.isSaving; }));
    EXPECT_EQ(dialogs->lastRequest().message, OnlineSaleGuard::unreadText(500));
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("HTTP 500")));
    EXPECT_EQ(c.cartItems.size(), 1);
}

// A purchase whose answer never came is looked up before it is sent again:
// the invoice found is offered, and taking it posts nothing.
TEST_F(OnlinePurchasesTest, ARetryNeverDoublesAPurchase) {
    server->replyNever(kSave);
    PurchasesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.selectSupplier(supplier("5", "Nile"));
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return saves() == 1; }));
    // The client has to give up waiting before it can tell the user, hence the longer limit of 8
    // seconds.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0 && !c.isSaving; }, 8000));
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith("The server did not answer"));
    EXPECT_EQ(c.cartItems.size(), 1);
    // This mark is what turns the next save into a lookup.
    ASSERT_TRUE(PurchaseCarts::guard(c).pending().has_value());
    // The invoice below is dated by the program's own clock, just after the attempt. With the same
    // supplier, the same payment method and 100 + 15 = 115, it describes the purchase whose reply
    // was lost.
    const QString at = AppClock::now().toString("yyyy-MM-dd HH:mm:ss");
    server->replyJson(kInvoices, {{"status", "success"},
                                  {"data", QJsonArray{QJsonObject{{"id", "60"}, {"supplier_name", "Nile"},
                                                                  {"selected_payment_method", "cash"},
                                                                  {"created_at", at}, {"total_amount", "100"},
                                                                  {"tax_amount", "15"}, {"final_amount", "115"}}}}});
    // A second post would be answered with 61, so the 60 in the last dialog shows that the found
    // invoice was taken and no new one made.
    server->replyJson(kSave, {{"status", "success"}, {"invoice_id", "61"}});
    dialogs->clear();
    SaveWatch watch;
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return shownId("sale_retry_match"); }));
    const auto fields = sentFields(requestsTo(kInvoices).last());
    // QList::value gives an empty pair when the list is too short, so a missing field fails the
    // check instead of going out of range.
    EXPECT_EQ(fields.value(1), (std::pair<QString, QString>{"branch_id", "3"}));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return watch.saved; }));
    // The one post counted is the first attempt's.
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_FALSE(PurchaseCarts::guard(c).pending().has_value());
    EXPECT_TRUE(dialogs->lastRequest().message.contains("60"));
}

// Refusals before the request: an empty cart, no branch (two wordings),
// and a default cash box short of the net; nothing is sent.
TEST_F(OnlinePurchasesTest, RefusalsBeforeTheRequestSendNothing) {
    PurchasesCartController& c = makeCart();
    // An empty cart is refused within the call itself, so the dialog is read without waiting.
    c.saveInvoice();
    EXPECT_EQ(dialogs->lastRequest().message, txt("176"));

    // 500 / 1.15 is about 434.78; with 15% tax the net comes to 500, more than the 300 in the box
    // further down.
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 500 / 1.15);
    // The branch is taken away after the cart has opened, so the refusal comes from the save and
    // not from the cart's start.
    prefs().remove("selected_branch_id");
    dialogs->clear();
    c.saveInvoice();
    EXPECT_EQ(dialogs->lastRequest().title, "Error");
    EXPECT_EQ(dialogs->lastRequest().message, "No branch assigned. Please contact the administrator.");
    EXPECT_TRUE(dialogs->lastRequest().helpTopic.isEmpty());
    // Saving with print words the missing branch differently and adds a help topic, where the
    // plain save has none.
    c.saveAndPrintInvoice();
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1351"));
    EXPECT_EQ(dialogs->lastRequest().helpTopic, "branchSetup");

    // With the branch back, the save gets as far as the cash box.
    prefs().setString("selected_branch_id", "3");
    boxes({QJsonObject{{"id", "1"}, {"is_default", "1"}, {"current_balance", "300"}}});
    dialogs->clear();
    c.saveInvoice();
    // Unlike the refusals above, this one needs the server's list of boxes first, so it has to be
    // waited for.
    ASSERT_TRUE(waitFor([this] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, QStringLiteral("Insufficient cash box balance, available: 300.00"));
    const auto boxFields = sentFields(requestsTo(kBoxes).last());
    EXPECT_EQ(boxFields, (QList<std::pair<QString, QString>>{{"user_type", "user"}, {"branch_id", "3"}}));
    // The requests were not cleared along the way, so this zero covers every refusal in the test.
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(c.cartItems.size(), 1);
}

// The cash box the check reads, and what lets a purchase past it.
TEST_F(OnlinePurchasesTest, TheCashBoxCheckReadsTheDefaultBox) {
    struct Case {
        const char* name;
        QJsonArray boxes;
        // Left empty by cases that need no preparation; calling an empty std::function throws,
        // which is why it is tested before the call.
        std::function<void(PurchasesCartController&)> setUp;
        bool passes;
    };
    // 10 is far below the net of 500, so a case that goes by this box is refused unless something
    // else lets it through.
    const QJsonObject low{{"id", "1"}, {"is_default", "0"}, {"current_balance", "10"}};
    // The default mark is read as the number 1 or the text "true", and the test above sends the
    // text "1". With no mark at all the first box counts, so the 1000 in the second does not help.
    const QList<Case> cases{
        {"second box default 1", {low, QJsonObject{{"id", "2"}, {"is_default", 1}, {"current_balance", "1000"}}}, {}, true},
        {"default 'true'", {low, QJsonObject{{"id", "2"}, {"is_default", "true"}, {"current_balance", "1000.0"}}}, {}, true},
        {"no default: the first", {low, QJsonObject{{"id", "2"}, {"current_balance", "1000"}}}, {}, false},
        {"negative allowed", {low}, [this](PurchasesCartController&) { prefs().setBool("allow_negative_balance", true); }, true},
        {"credit", {low}, [](PurchasesCartController& c) {
             // A deferred purchase gets past the check although the one box holds 10.
             c.selectedPaymentMethod = "deferred";
             c.selectSupplier(supplier("5", "Nile"));
         }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The "negative allowed" case turns this on; left on, it would let the credit case through
        // for the wrong reason.
        prefs().remove("allow_negative_balance");
        boxes(k.boxes);
        server->clearRequests();
        dialogs->clear();
        SaveWatch watch;
        PurchasesCartController& c = makeCart();
        // The refused case leaves its line in the stored cart, so the next case starts by emptying
        // it.
        c.clearCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 500 / 1.15);
        if (k.setUp) k.setUp(c);
        c.saveInvoice();
        if (k.passes) {
            ASSERT_TRUE(waitFor([&] { return watch.saved; }));
        } else {
            ASSERT_TRUE(waitFor([this] { return dialogs->count() > 0; }));
            EXPECT_EQ(saves(), 0);
        }
    }
    // A box list that cannot be read lets the purchase through.
    server->replyStatus(kBoxes, 500);
    // With negative balances not allowed, it is the unreadable list alone that lets this purchase
    // past the check.
    prefs().remove("allow_negative_balance");
    SaveWatch watch;
    PurchasesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 500);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return watch.saved; }));
}

// After a stored purchase: the journal request (net before the discount,
// total the final amount), none with the switch off, and a failed one told.
TEST_F(OnlinePurchasesTest, AStoredPurchaseAsksForItsJournalEntry) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        server->clearRequests();
        prefs().setBool("journal_auto_purchases", on);
        SaveWatch watch;
        PurchasesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.discountController.setText("10");
        c.selectSupplier(supplier("5", "Nile"));
        c.saveInvoice();
        ASSERT_TRUE(waitFor([&] { return watch.saved; }));
        if (!on) {
            // A request that should not come cannot be waited for. Once nothing is in flight, a
            // count of zero means that none was sent.
            EXPECT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
            EXPECT_EQ(server->count(kJournal), 0);
            continue;
        }
        // The journal's request may reach the server after the "saved" point, so it gets a wait of
        // its own.
        ASSERT_TRUE(waitFor([this] { return server->count(kJournal) == 1; }));
        const FakeCompanyServer::Request j = requestsTo(kJournal).first();
        EXPECT_EQ(j.form.value("entry_type"), "purchase_invoice");
        EXPECT_EQ(j.form.value("reference_id"), "51");
        // 100 plus 15 tax is 115, and 10% off leaves 103.5 as the total; the net stays at 100.0,
        // before tax and discount.
        EXPECT_EQ(j.form.value("net_amount"), "100.0");
        EXPECT_EQ(j.form.value("total_amount"), "103.5");
        EXPECT_EQ(j.form.value("supplier_id"), "5");
        EXPECT_EQ(j.form.value("branch_id"), "3");
    }
    // The second round left the switch off.
    prefs().setBool("journal_auto_purchases", true);
    server->replyJson(kJournal, {{"status", "error"}, {"message", "period closed"}});
    dialogs->clear();
    SaveWatch watch;
    PurchasesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return watch.saved; }));
    // The success dialog comes first and the journal's failure second: the refused entry does not
    // undo the stored purchase.
    ASSERT_TRUE(waitFor([this] { return dialogs->count() >= 2; }));
    EXPECT_EQ(dialogs->shown().at(0).request.id, "purchase_success");
    EXPECT_TRUE(dialogs->shown().at(1).request.message.startsWith(
        "Invoice 51 was saved, but its journal entry was not posted: "));
}

// Stored means bought: a failing print lets the journal, the success and the
// emptied cart follow, then tells the failure; a working print step gets
// the stored copy and the success says it was printed.
TEST_F(OnlinePurchasesTest, SaveAndPrintRunsThePrintStepAfterTheStore) {
    {
        SaveWatch watch;
        PurchasesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        c.saveAndPrintInvoice();
        ASSERT_TRUE(waitFor([&] { return watch.saved; }));
        // No wait here: both dialogs must already have been shown when the save reaches "saved".
        ASSERT_GE(dialogs->count(), 2);
        EXPECT_EQ(dialogs->shown().at(0).request.id, "purchase_success");
        // This is the title for a purchase that was stored but not printed; a working print step
        // gives the other title, checked below.
        EXPECT_EQ(dialogs->shown().at(0).request.title, txt("139"));
        EXPECT_EQ(dialogs->shown().at(1).request.message,
                  "Invoice 51 was saved, but printing failed: No printer available");
        EXPECT_TRUE(c.cartItems.isEmpty());
        ASSERT_TRUE(waitFor([this] { return server->count(kJournal) == 1; }));
        // The summary's reply read back, so that the next cart's save does
        // not meet it still kept.
        ASSERT_TRUE(waitFor([] { return DocumentSteps::kept(DocumentStepKinds::summary()).isEmpty(); }));
    }
    dialogs->clear();
    SaveWatch watch;
    PurchasesCartController& c = makeCart();
    PurchaseInvoiceSnapshot printed;
    // The step has to call ended for the save to go on. An empty text means that it printed; a
    // text would be the reason it failed.
    c.setPrintStep([&](const PurchaseInvoiceSnapshot& s, std::function<void(const QString&)> ended) {
        printed = s;
        ended(QString());
    });
    c.addToCart(item("7", "Tea"), std::nullopt, 2, 50);
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([&] { return watch.saved; }));
    EXPECT_EQ(printed.invoiceNumber, "51");
    EXPECT_EQ(printed.lines.size(), 1);
    EXPECT_EQ(dialogs->shown().at(0).request.title, txt("392"));
    // A second dialog would be a report that the print or the journal failed.
    EXPECT_EQ(dialogs->count(), 1);

    // After "Save", the success dialog's print prints what was stored, not
    // the emptied cart.
    dialogs->clear();
    printed = {};
    // Without this the next wait would end at once on the earlier save, and the old snapshot could
    // pass for the new one.
    watch.saved = false;
    c.addToCart(item("8", "Cup"), std::nullopt, 3, 4);
    c.addToCart(item("9", "Pot"), std::nullopt, 1, 4);
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return watch.saved; }));
    // The cart must be empty before the print below, so that the two lines can come from nowhere
    // but the stored copy.
    ASSERT_TRUE(c.cartItems.isEmpty());
    const DialogPresenter::Request success = dialogs->shown().at(0).request;
    EXPECT_EQ(success.title, txt("139"));
    EXPECT_EQ(success.helpText, txt("213"));
    ASSERT_TRUE(success.onHelp);
    // The dialog's help action carries the print here; calling it directly stands for pressing
    // that button.
    success.onHelp();
    EXPECT_EQ(printed.lines.size(), 2);
    // 3 × 4 + 1 × 4 = 16, the total before tax.
    EXPECT_DOUBLE_EQ(printed.totalAmount, 16);
}

// A reply with text ahead of the JSON is read from its first brace, and the
// invoice list's rows name the supplier.
TEST_F(OnlinePurchasesTest, InvoiceRowsNameTheSupplier) {
    const QJsonObject reply{{"status", "success"},
                            {"data", QJsonArray{QJsonObject{{"id", 7}, {"supplier_name", "Nile"},
                                                            {"selected_payment_method", "deferred"},
                                                            {"created_at", "2026-01-02 10:00:00"},
                                                            {"total_amount", "10.5"}, {"final_amount", 12}}}}};
    // Ids and amounts may come as numbers or as texts: the number 7 becomes the id "7", and both
    // "10.5" and 12 are read as amounts.
    const QList<OnlineInvoiceRow> rows = OnlinePurchasesInvoiceData::invoiceRows(reply);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).id, "7");
    // The supplier's name lands in the row's customerName field, so code that reads purchase rows
    // has to look for it there.
    EXPECT_EQ(rows.at(0).customerName, "Nile");
    EXPECT_EQ(rows.at(0).paymentMethod, "deferred");
    EXPECT_TRUE(rows.at(0).createdAt.isValid());
    EXPECT_DOUBLE_EQ(rows.at(0).totalAmount, 10.5);
    EXPECT_DOUBLE_EQ(rows.at(0).finalAmount, 12);
}
