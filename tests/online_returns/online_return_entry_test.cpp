/*
 * Drives the entry controllers of online sales and purchase returns from the invoice search to the
 * print question, and checks both the form they post and the dialogs they open. A test scripts the
 * server's reply, calls the controller, waits until the request or the loading is over, then reads
 * the recorded requests and dialogs. Search, save and list of returns share one endpoint per side,
 * so replies and requests are told apart by a form field such as invoice_barcode or return_items.
 * The dialog recorder keeps earlier messages, so it is cleared before a step whose messages are
 * counted.
 */
#include "documents/print/print_output.h"
#include "online_returns_fixture.h"

#include "core/services/error_log_service.h"
#include "core/services/sqlite_service.h"
#include "support/quiet_wait.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>

namespace {

// Ticks every line of the found invoice once.
void pickAll(ReturnEntryController& c) {
    // A tick starts at quantity 1, or at the sold quantity when that is smaller, so a test that
    // returns more has to raise the line afterwards.
    for (const ReturnInvoiceLine& l : c.invoiceItems()) c.addToReturn(l);
}

}  // namespace

TEST_F(OnlineReturnsTest, TheSubmitSendsTheElevenFieldsOfEachSide) {
    struct Case {
        ReturnSideCase side;
        double taxAmount;
        bool english;
        bool journalOnInvoice;
        // Amounts are compared as the posted text: sales write 150 as 150.0 and purchases as
        // 150.00, a difference that a numeric comparison would miss.
        const char* total;
        const char* finalAmount;
        // Sales name the journal choice immediate or deferred, depending on the preference. Both
        // purchases rows run with the preference on and expect 1.
        const char* journal;
    };
    // With tax the refund is 150 + 15 % = 172.50. A tax amount of 0 leaves it at 150.00, although
    // the invoice still states 15 %.
    const Case cases[] = {
        {kReturnSides[0], 30, false, true, "150.0", "172.50", "immediate"},
        {kReturnSides[0], 0, true, false, "150.0", "150.00", "deferred"},
        {kReturnSides[1], 30, false, true, "150.00", "172.50", "1"},
        {kReturnSides[1], 0, true, true, "150.00", "150.00", "1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.side.name);
        setLanguage(k.english ? "en" : "ar");
        prefs().setBool("journal_on_invoice", k.journalOnInvoice);
        // The rows share one server. Without this, the wait for a return_items request further
        // down could be met by the previous row's post.
        server->clearRequests();
        auto c = entry(k.side.purchases);
        ASSERT_TRUE(find(*c, k.side, invoiceReply(k.taxAmount)));
        ASSERT_EQ(c->invoiceItems().size(), 2);
        c->addToReturn(c->invoiceItems().at(0));
        c->increaseReturnQuantity(1);
        c->increaseReturnQuantity(1);
        c->increaseReturnQuantity(1);  // stops at the sold 3
        EXPECT_EQ(c->returnItem(1)->quantity, 3.0);
        // The choices are worded in the interface language, but the form must carry the Arabic
        // wording in both languages, as checked below.
        c->refundMethod = c->returnRefundMethod().at(2);
        EXPECT_EQ(c->refundMethod, k.english ? "Customer credit" : "رصيد عميل");
        // The page shows the lines' total, without tax.
        EXPECT_DOUBLE_EQ(c->shownTotal(), 150);
        dialogs->clear();
        server->replyJsonWhen(k.side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", "57"}});
        // This does not post yet: it opens the confirmation, and the post follows once that is
        // accepted.
        c->processReturn();
        ASSERT_EQ(dialogs->lastRequest().title, txt("489"));
        EXPECT_TRUE(dialogs->lastRequest().message.contains(txt("492") + "150.00"));
        ASSERT_TRUE(answerDialog(txt("489"), true));
        // The server records a request before the controller has handled the reply, so waiting for
        // the request alone would let the checks run too early.
        ASSERT_TRUE(waitFor([&] { return !to(k.side.path(), "return_items").isEmpty() && !c->isLoading(); }));
        const FakeCompanyServer::Request r = to(k.side.path(), "return_items").last();
        // The order of the names is checked too, which a lookup by name cannot do. The journal
        // field has a different name on each side.
        EXPECT_EQ(order(r), (QStringList{"original_invoice_id", "return_items", "return_reason", "notes",
                                         "total_return_amount", "tax_return_percent", "final_return_amount",
                                         "refund_method", "user_id", k.side.purchases ? "journal_auto" : "journal_mode",
                                         "cost_center_id"}));
        EXPECT_EQ(r.form.value("original_invoice_id"), "41");
        // A field without a value is still sent, as empty text, so the form keeps its eleven
        // names.
        EXPECT_EQ(r.form.value("notes"), "");
        EXPECT_EQ(r.form.value("cost_center_id"), "");
        EXPECT_EQ(r.form.value("total_return_amount"), k.total);
        // The percent is the invoice's own, even in the rows without tax; there the missing tax
        // shows in the final amount alone.
        EXPECT_EQ(r.form.value("tax_return_percent"), "15.00");
        EXPECT_EQ(r.form.value("final_return_amount"), k.finalAmount);
        EXPECT_EQ(r.form.value("refund_method"), "رصيد عميل");
        EXPECT_EQ(r.form.value("user_id"), "9");
        EXPECT_EQ(r.form.value(k.side.purchases ? "journal_auto" : "journal_mode"), k.journal);
        EXPECT_EQ(r.form.value("return_reason"), c->returnReasons().first());
        // The lines travel as JSON text inside one form field. The second invoice line was not
        // ticked, so it must be absent rather than sent with quantity 0.
        const QJsonArray lines = QJsonDocument::fromJson(r.form.value("return_items").toUtf8()).array();
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].toObject().value("original_item_id").toInt(), 1);
        EXPECT_EQ(lines[0].toObject().value("product_id").toInt(), 1);
        EXPECT_EQ(lines[0].toObject().value("return_amount").toDouble(), 150);
        // Success, then the print question; "No" empties the form.
        ASSERT_TRUE(waitFor([&] { return c->pendingPrintReturnId() == "57"; }));
        EXPECT_TRUE(sawDialog(txt("24"), txt("493")));
        EXPECT_EQ(dialogs->lastRequest().title, txt("495"));
        const int shown = dialogs->count();
        // The form still holds the lines just saved. A Confirm that went through here could post
        // the same return twice.
        c->processReturn();
        EXPECT_EQ(dialogs->count(), shown) << "Confirm waits while the print question is open";
        ASSERT_TRUE(answerDialog(txt("495"), false));
        EXPECT_FALSE(c->invoice());
        EXPECT_TRUE(c->returnItems().isEmpty());
    }
    // No return row reaches the local file.
    QSqlQuery q(SqliteService::db());
    for (const char* table : {"returns_sales_invoices", "returns_purchases_invoices"}) {
        // SQL cannot bind a table name as a parameter, so the two fixed names are put into the
        // text.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0) << table;
    }
}

TEST_F(OnlineReturnsTest, TotalsFollowTheInvoiceTaxAndTheCostCenterIsReadOnce) {
    prefs().setString("default_sales_cost_center", "12");
    const ReturnSideCase side = kReturnSides[0];
    auto c = entry(false);
    // The controller takes its cost center while entry() sets it up, so this later change must not
    // reach the post below, which expects 12.
    prefs().setString("default_sales_cost_center", "13");  // the next opening's
    // A third of 100, kept in halalas as the return is.
    QJsonObject third = invoiceReply(0);
    // 100 / 3 is 33.333…, and the post must say 33.33. Sales write 150 as 150.0, so the two
    // decimals here come from rounding the amount and not from a fixed format.
    third["items"] = QJsonArray{QJsonObject{{"id", 5}, {"product_name", "X"}, {"quantity", 1},
                                            {"unit_price", 100.0 / 3}, {"total_price", 100.0 / 3}}};
    ASSERT_TRUE(find(*c, side, third));
    pickAll(*c);
    server->replyJsonWhen(side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", "58"}});
    c->processReturn();
    ASSERT_TRUE(answerDialog(txt("489"), true));
    ASSERT_TRUE(waitFor([&] { return !to(side.path(), "return_items").isEmpty(); }));
    EXPECT_EQ(to(side.path(), "return_items").last().form.value("total_return_amount"), "33.33");
    EXPECT_EQ(to(side.path(), "return_items").last().form.value("cost_center_id"), "12");
    // Lets the first controller finish with its reply before the next one uses the same endpoint.
    ASSERT_TRUE(waitFor([&] { return !c->isLoading(); }));

    // Prices that hold their tax (lines 230 over a total of 200 at 15 %):
    // the line total is refunded, its tax taken out of it.
    auto inc = entry(false);
    QJsonObject inclusive = invoiceReply(30);
    QJsonObject inv = inclusive["invoice"].toObject();
    // Here the line sum, 2 × 115 = 230, exceeds total_amount by exactly the tax of 30. That is
    // what tells these prices from the ones without tax further down.
    inv["total_amount"] = "200";
    inclusive["invoice"] = inv;
    inclusive["items"] = QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", 2},
                                                {"unit_price", 115}, {"total_price", 230}}};
    ASSERT_TRUE(find(*inc, side, inclusive));
    pickAll(*inc);
    inc->increaseReturnQuantity(1);
    // Adding tax on top would refund 230 × 1.15 = 264.50. Instead 230 stays the final amount, and
    // 230 × 15 / 115 = 30 of it is tax; the division is why the tax is compared with a tolerance.
    EXPECT_DOUBLE_EQ(inc->returnAmounts().finalAmount, 230);
    EXPECT_NEAR(inc->returnAmounts().tax, 30, 1e-9);
    // Exclusive: 200 at 15 % gives 230.00 as before.
    auto exc = entry(false);
    QJsonObject exclusive = invoiceReply(30);
    // 2 × 100 equals total_amount, so the tax of 30 is added on top this time.
    exclusive["items"] = QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", 2},
                                                {"unit_price", 100}, {"total_price", 200}}};
    ASSERT_TRUE(find(*exc, side, exclusive));
    pickAll(*exc);
    exc->increaseReturnQuantity(1);
    // Compared as text with two decimals, because 200 plus 15 % need not come out as exactly 230
    // in binary floating point.
    EXPECT_EQ(QString::number(exc->returnAmounts().finalAmount, 'f', 2), "230.00");
}

// The steps for a side share one controller and build on each other: the invoice found by the
// second step must survive the refusal, the server error and the malformed reply that follow.
TEST_F(OnlineReturnsTest, SearchRefusalsAndFailuresTellTheUserAndLeaveTheForm) {
    for (const ReturnSideCase& side : kReturnSides) {
        SCOPED_TRACE(side.name);
        auto c = entry(side.purchases);
        server->clearRequests();
        dialogs->clear();
        // Blanks only: "477", nothing sent.
        c->searchInvoiceByBarcode("   ");
        EXPECT_EQ(dialogs->lastRequest().message, txt("477"));
        EXPECT_TRUE(to(side.path()).isEmpty());

        // A second search while one runs sends nothing.
        server->replyJsonWhen(side.path(), "invoice_barcode", invoiceReply());
        // Held requests get no answer until release(), which keeps the first search running while
        // the second one is tried.
        server->hold(side.path());
        c->searchInvoiceByBarcode("41");
        c->searchInvoiceByBarcode("42");
        ASSERT_TRUE(waitFor([&] { return server->heldCount(side.path()) == 1; }));
        // The wait above is already met by the first request. This pause gives a wrongly sent
        // second one time to arrive before the count is read again.
        waitForNothing(100);
        EXPECT_EQ(server->heldCount(side.path()), 1);
        server->release(side.path());
        ASSERT_TRUE(waitFor([&] { return c->invoice().has_value(); }));
        EXPECT_EQ(to(side.path()).size(), 1);

        // One return per invoice: the warning, scan mode kept.
        c->setBarcodeListening(true);
        dialogs->clear();
        // find() reports that loading ended, not that an invoice was found, so it returns true for
        // a refusal as well.
        ASSERT_TRUE(find(*c, side, {{"status", "error"}, {"has_previous_return", true}}));
        ASSERT_EQ(dialogs->count(), 1);
        EXPECT_EQ(dialogs->lastRequest().title, "⚠️ " + txt("483"));
        EXPECT_EQ(dialogs->lastRequest().message, txt("484"));
        EXPECT_TRUE(dialogs->lastRequest().note.contains(txt("485")));
        EXPECT_EQ(dialogs->lastRequest().confirmText, txt("486"));
        EXPECT_TRUE(dialogs->lastRequest().answerRequired);
        EXPECT_TRUE(c->isBarcodeListening());
        EXPECT_TRUE(c->invoice().has_value()) << "the form stays";

        // No reply: "479", then "480"/"481"; scanning off.
        dialogs->clear();
        // An HTML page with status 500 counts as no reply. Two messages must follow in this order,
        // and unlike the refusal above it ends scan mode.
        server->setFieldReply(side.path(), "invoice_barcode", {500, "<html>Internal error</html>", "text/html"});
        c->searchInvoiceByBarcode("41");
        ASSERT_TRUE(waitFor([&] { return !c->isLoading(); }));
        ASSERT_EQ(dialogs->count(), 2);
        EXPECT_EQ(dialogs->shown().at(0).request.message, txt("479"));
        EXPECT_EQ(dialogs->shown().at(1).request.title, txt("480"));
        EXPECT_EQ(dialogs->shown().at(1).request.message, txt("481"));
        EXPECT_FALSE(c->isBarcodeListening());

        // A malformed reply: "482"/"480".
        dialogs->clear();
        c->setBarcodeListening(true);
        // The status says success, but invoice is a text where an object belongs. The reply has to
        // be rejected before any of it reaches the form.
        ASSERT_TRUE(find(*c, side, {{"status", "success"}, {"invoice", "41"}, {"items", QJsonArray{}}}));
        EXPECT_EQ(dialogs->lastRequest().title, txt("482"));
        EXPECT_EQ(dialogs->lastRequest().message, txt("480"));
        EXPECT_FALSE(c->isBarcodeListening());
        EXPECT_EQ(c->invoice()->id, 41) << "the form stays";

        // Text before the JSON and numbers as text are read.
        dialogs->clear();
        server->setFieldReply(side.path(), "invoice_barcode",
                              {200, "Notice: x\n" + QJsonDocument(invoiceReply()).toJson(QJsonDocument::Compact)});
        c->searchInvoiceByBarcode("41");
        ASSERT_TRUE(waitFor([&] { return !c->isLoading(); }));
        EXPECT_EQ(dialogs->lastRequest().message, txt("478"));
        // The reply holds this quantity as the text "3", while the second line's is a JSON number.
        EXPECT_EQ(c->invoiceItems().at(0).quantity, 3.0);
    }
}

TEST_F(OnlineReturnsTest, QuantitiesStepWithinWhatWasSoldAndConfirmWaitsForWorkInHand) {
    const ReturnSideCase side = kReturnSides[0];
    auto c = entry(false);
    QJsonObject reply = invoiceReply();
    // These lines carry no total_price, so the totals below have to come from quantity × unit
    // price.
    reply["items"] = QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", 3}, {"unit_price", 7.5}},
                                QJsonObject{{"id", 2}, {"product_name", "Cup"}, {"quantity", 2}, {"unit_price", 3}},
                                QJsonObject{{"id", 3}, {"product_name", "Rice"}, {"quantity", 0.5}, {"unit_price", 4}}};
    ASSERT_TRUE(find(*c, side, reply));
    c->addToReturn(c->invoiceItems().at(0));
    EXPECT_EQ(c->returnItem(1)->quantity, 1.0);
    c->increaseReturnQuantity(1);
    c->addToReturn(c->invoiceItems().at(1));
    c->increaseReturnQuantity(2);
    EXPECT_EQ(c->returnItems().size(), 2);
    // 2 × 7.50 + 2 × 3.00 = 21.00. One Tea less leaves 7.50 + 6.00 = 13.50.
    EXPECT_EQ(QString::number(c->shownTotal(), 'f', 2), "21.00");
    c->decreaseReturnQuantity(1);
    EXPECT_EQ(QString::number(c->shownTotal(), 'f', 2), "13.50");
    c->addToReturn(c->invoiceItems().at(2));
    EXPECT_EQ(c->returnItem(3)->quantity, 0.5) << "a tick starts at what was sold when below one";

    // Confirm does nothing while a search runs.
    server->hold(side.path());
    c->searchInvoiceByBarcode("41");
    // Cleared after the search has started, so the count below covers what processReturn() opens
    // and not messages from before.
    dialogs->clear();
    c->processReturn();
    EXPECT_EQ(dialogs->count(), 0);
    server->release(side.path());
    // Lets the released reply be handled while the controller still exists.
    ASSERT_TRUE(waitFor([&] { return !c->isLoading(); }));
}

// A "success" that names no return does not say which one was made: the
// form stays, the user is told it may already be saved, and the next
// Confirm first reads the returns' list (here empty: it posts again).
TEST_F(OnlineReturnsTest, ASuccessWithoutANumberKeepsTheFormAndAFailedPrintEndsClearly) {
    const ReturnSideCase side = kReturnSides[1];
    auto c = entry(true);
    ASSERT_TRUE(find(*c, side, invoiceReply()));
    pickAll(*c);
    server->replyJsonWhen(side.path(), "return_items", {{"status", "success"}});
    server->replyJsonWhen(side.path(), "get_returns", {{"status", "success"}, {"data", QJsonArray{}}});
    dialogs->clear();
    // Accepts dialogs as they open, the confirmation included. The later Confirms in this test
    // rely on the setting outlasting clear().
    dialogs->setAutoAnswer(true);
    c->processReturn();
    // Two dialogs are the least to expect: the confirmation and the message about the outcome.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 2 && !c->isLoading(); }));
    EXPECT_TRUE(c->invoice().has_value());
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("HTTP 200"))) << dialogs->lastRequest().message.toStdString();
    // Without a return number there is nothing to print, so the print question must not have been
    // asked.
    for (const auto& s : dialogs->shown()) EXPECT_NE(s.request.title, txt("495"));

    // A refusal keeps the form; the purchases side reads only "message".
    ASSERT_TRUE(find(*c, side, invoiceReply()));
    pickAll(*c);
    // The reply has an error but no message, so the user sees the fixed text 494 and not "e".
    server->replyJsonWhen(side.path(), "return_items", {{"status", "fail"}, {"error", "e"}});
    dialogs->clear();
    c->processReturn();
    ASSERT_TRUE(waitFor([&] { return sawDialog(txt("105"), txt("494")); }));
    EXPECT_TRUE(c->invoice().has_value());

    // Direct printing with no printer: the user is told that none is
    // installed and offered the PDF; closing the offer ends the print, the
    // form reset.
    prefs().setBool("auto_print", true);
    // Direct printing needs both preferences; with auto_print alone the print dialog comes first.
    // The recorder's printer list is empty by default, which gives the case of no printer.
    prefs().setBool("printer_configured", true);
    // The number is a JSON number here and text in the other tests, and both must be read. The
    // refusal kept the ticked lines, so Confirm works without picking them again.
    server->replyJsonWhen(side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", 60}});
    dialogs->clear();
    c->processReturn();
    ASSERT_TRUE(waitFor([&] { return sawDialog(translateDatabase("لا توجد طابعة", "No printer"), PrintOutput::noPrinterText()); }, 8000));
    dialogs->answer(false);
    ASSERT_TRUE(waitFor([&] { return !c->isPrinting(); }));
    EXPECT_TRUE(c->pendingPrintReturnId().isEmpty());
    EXPECT_FALSE(c->invoice().has_value());
}

TEST_F(OnlineReturnsTest, ASilentCompanyServerFailsThePrintInsteadOfSpinning) {
    const ReturnSideCase side = kReturnSides[0];
    // Set before the controller is created, so the request gets no answer however early it is
    // made.
    server->replyNever("/company_info/viewcompanyinfo.php");
    auto c = entry(false);
    ASSERT_TRUE(find(*c, side, invoiceReply()));
    pickAll(*c);
    server->replyJsonWhen(side.path(), "return_items", {{"status", "success"}, {"return_invoice_id", "61"}});
    dialogs->clear();
    dialogs->setAutoAnswer(true);
    c->processReturn();
    // The saved return leaves the form at once; the print ends in its failure.
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().title == txt("105"); }, 9000));
    EXPECT_FALSE(c->isPrinting());
    EXPECT_TRUE(c->pendingPrintReturnId().isEmpty());
    // The return is already saved when the print fails. Keeping the form, as after a refused save,
    // would invite a second post of the same return.
    EXPECT_FALSE(c->invoice().has_value());
    EXPECT_TRUE(out->shares.isEmpty());
}
