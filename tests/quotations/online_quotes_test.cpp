/*
 * Drives the online quotation register through scripted server replies: the list and its filters,
 * late or unreadable replies, deleting, and conversion into a sale. A conversion fetches the
 * details, posts the sale, marks the quotation, then sends the journal and signing requests where
 * the switches allow. A retry mark kept per quotation links the tests on failed conversions,
 * because it outlives a single attempt. Since replies arrive later, the tests wait for a condition
 * before they count requests, above all where the expected number is zero.
 */
#include "online_quotes_fixture.h"
#include "core/functions/app_clock.h"

#include "data/data_source/remote/sent_once/online_sale_guard.h"
#include "support/client_replies.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTest>

namespace {

// The online sale's retry mark kept for a quotation's conversion.
OnlineSaleGuard quoteMark(qint64 quoteId) {
    // The guard is given the address of this object, so it is static and still exists after the
    // function returns.
    static OnlineSalesInvoiceData sales(nullptr);
    return OnlineSaleGuard(&sales, OnlineQuoteRegisterStore::pendingKey(quoteId));
}

}  // namespace

namespace {

using OnlineRegisterTest = OnlineQuotesTest;

TEST_F(OnlineRegisterTest, TheListIsTheBranchsForACashierAndEveryBranchsForAnAdministrator) {
    // Two quotations belong to branch 3 and one to branch 4, so filtering on "4" must leave
    // quotation 8 alone.
    listReply({quote(7, QJsonValue(), "3"), quote(8, 12, "4"), quote(9, QJsonValue(), "3")});
    QuoteRegisterController& admin = makeController();
    ASSERT_EQ(admin.statusRequest, StatusRequest::success);
    ASSERT_EQ(to(kList).size(), 1);
    EXPECT_EQ(field(to(kList).last(), "user_type"), "admin");
    // An administrator's request names no branch, which is what asks for the quotations of all of
    // them.
    EXPECT_EQ(field(to(kList).last(), "branch_id"), "<absent>");
    EXPECT_EQ(admin.filteredQuotes.size(), 3);
    ASSERT_TRUE(admin.selectedQuote.has_value());
    EXPECT_EQ(admin.selectedQuote->id, 7);
    EXPECT_TRUE(waitFor([&] { return admin.companyInfo.has_value(); }));  // its own request, maybe after the list

    // The branch filter after its pause; a search then drops its effect, and
    // a branch choice drops the search's.
    admin.applyBranchFilter("4");
    // Still three right after the call: the branch filter is applied after a pause, so the test
    // first sees the old list and then waits for the new one.
    EXPECT_EQ(admin.filteredQuotes.size(), 3);
    ASSERT_TRUE(waitFor([&] { return admin.filteredQuotes.size() == 1; }, 2000));
    EXPECT_EQ(admin.filteredQuotes.first().id, 8);
    // The search works at once and over the whole list. Quotation 9 is in branch 3 and would not
    // be found if the filter on branch 4 still held.
    admin.filterByInvoiceNumber("9");
    ASSERT_EQ(admin.filteredQuotes.size(), 1);
    EXPECT_EQ(admin.filteredQuotes.first().id, 9);
    admin.applyBranchFilter("all");
    EXPECT_TRUE(waitFor([&] { return admin.filteredQuotes.size() == 3; }, 2000));

    // The user changes while no controller exists, so the next one starts as the cashier. Clearing
    // the requests makes the count below that of the cashier's load alone.
    controller.reset();
    signIn("cashier", "3");
    server->clearRequests();
    makeController();
    ASSERT_EQ(to(kList).size(), 1);
    EXPECT_EQ(field(to(kList).last(), "user_type"), "cashier");
    EXPECT_EQ(field(to(kList).last(), "branch_id"), "3");
}

TEST_F(OnlineRegisterTest, AnUnreadableListFailsTheFirstLoadAndLeavesAnEarlierOneShown) {
    // The text before the JSON starts with a bracket, and the reply as a whole is not valid JSON.
    // On a first load there is nothing older to show, so the status turns to failure.
    server->replyRaw(kList, "[notice] {\"status\":\"success\",\"data\":[]}");
    QuoteRegisterController& c = makeController();
    EXPECT_EQ(c.statusRequest, StatusRequest::serverFailure);
    EXPECT_TRUE(c.allQuotes.isEmpty());
    listReply({quote(7)});
    c.getData();
    ASSERT_TRUE(waitFor([&] { return c.allQuotes.size() == 1; }));
    server->replyHtmlError(kList);
    c.getData();
    // Seeing the third request only proves that it was sent. The reply must also have been handled
    // before the unchanged list means anything.
    ASSERT_TRUE(waitFor([&] { return to(kList).size() == 3; }));
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    EXPECT_EQ(c.allQuotes.size(), 1);
    EXPECT_EQ(c.statusRequest, StatusRequest::success);
}

TEST_F(OnlineRegisterTest, ALateDetailsReplyForAnotherRowIsDropped) {
    listReply({quote(7), quote(8)});
    detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 2, 50)}));
    QuoteRegisterController& c = makeController();
    ASSERT_EQ(c.filteredQuotes.size(), 2);
    // The load selects the first quotation and asks for its lines.
    ASSERT_TRUE(waitFor([&] { return to(kDetails).size() == 1 && ClientReplies::noneInFlight(&c); }));
    // Holding the reply fixes the order: ask for 7, move to quotation 8, then let the answer for 7
    // arrive.
    server->hold(kDetails);
    c.selectQuote(0);
    c.loadQuoteDetails(7);
    ASSERT_TRUE(waitFor([&] { return server->heldCount(kDetails) == 1; }));
    c.selectQuote(1);
    server->release(kDetails);
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    ASSERT_TRUE(c.selectedQuote.has_value());
    EXPECT_EQ(c.selectedQuote->id, 8);
    // Had the late reply been accepted, quotation 8 would now show the Tea line of quotation 7.
    EXPECT_FALSE(c.selectedQuote->details.has_value());

    // The same path for the row that is still selected, to show that a matching reply is taken.
    detailsReply(quote(8, QJsonValue(), "3", {line("Cup", 1, 100)}));
    c.loadQuoteDetails(8);
    ASSERT_TRUE(waitFor([&] { return c.selectedQuote->details.has_value(); }));
    EXPECT_EQ(c.selectedQuote->lines().first().productName, "Cup");
}

TEST_F(OnlineRegisterTest, DeleteNeedsTheRightThenReloads) {
    listReply({quote(7)});
    QuoteRegisterController& c = makeController();
    c.deleteQuote(7);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(messages().last(), "Updated | Quote deleted successfully");
    EXPECT_EQ(field(to(kDelete).last(), "id"), "7");
    // One request from the first load and one after the deletion.
    EXPECT_TRUE(waitFor([&] { return to(kList).size() == 2; }));

    // The right is looked up when deleteQuote is called, so changing the stored type is enough and
    // no new controller is needed.
    prefs().setString("userType", "cashier");
    dialogs->clear();
    c.deleteQuote(7);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    // Still the one request from the administrator; the refusal happens before anything is sent.
    EXPECT_EQ(to(kDelete).size(), 1);
}

TEST_F(OnlineRegisterTest, EveryReplyEndsAsAnObjectOrTheErrorMap) {
    // Shortened so that the case without an answer times out well within the wait further down.
    Services::find<Crud>()->setTimeoutMs(500);
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* status;
    };
    // Text before an object is skipped, but a bracket at the front makes the reply an error. A
    // JSON body sent with status 500 is passed on with its own "fail". What cannot be read, or
    // never comes, becomes a map with status "error" and a message.
    const QList<Case> cases = {
        {"a warning before the JSON",
         [this] { server->replyRaw(kDetails, "Warning: x in y.php\n{\"status\":\"success\",\"data\":{}}"); }, "success"},
        {"a bracket first", [this] { server->replyRaw(kDetails, "[1] {\"status\":\"success\"}"); }, "error"},
        {"an HTML page", [this] { server->replyHtmlError(kDetails); }, "error"},
        {"500 with JSON", [this] { server->replyRaw(kDetails, "{\"status\":\"fail\",\"message\":\"db\"}", 500, "application/json"); },
         "fail"},
        {"no answer", [this] { server->replyNever(kDetails); }, "error"},
    };
    OnlineQuoteInvoiceData data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        // Empty until the callback runs, so an unanswered request is not mistaken for an empty
        // reply.
        std::optional<QVariantMap> reply;
        QObject receiver;
        data.getQuoteDetails(7, &receiver, [&reply](const QVariantMap& r) { reply = r; });
        ASSERT_TRUE(waitFor([&] { return reply.has_value(); }, 3000));
        EXPECT_EQ(reply->value("status").toString(), c.status);
        if (QString(c.status) == "error") {
            EXPECT_FALSE(reply->value("message").toString().isEmpty());
        }
        EXPECT_EQ(field(to(kDetails).last(), "id"), "7");
    }
}

using OnlineConversionTest = OnlineQuotesTest;

TEST_F(OnlineConversionTest, TheSaleGoesThroughTheOnlineSalesRequestWithTheQuotationsValues) {
    prefs().setBool("link_zatca", true);
    // One line has no name and the other has zero quantity and price; both have to reach the sale
    // as they are.
    detailsReply(quote(7, QJsonValue(), "3", {line(QVariant(), 2, 50), line("Cup", 0, 0)}));
    EXPECT_TRUE(convert(model(quote(7)), "cash_payment", "deferred"));
    ASSERT_EQ(to(kSale).size(), 1);
    const FakeCompanyServer::Request sale = to(kSale).first();
    QStringList names;
    for (const auto& [k, v] : sentFields(sale)) names << k;
    // The comparison covers the order of the fields as well as their names, and a customer_id
    // would show up as an extra entry.
    EXPECT_EQ(names, (QStringList{"branch_id", "user_id", "total_amount", "tax_percent", "discount_percent", "tax_amount",
                                  "discount_amount", "final_amount", "selected_payment_method",
                                  "selected_network_or_cash_payment", "delivery_number", "notes", "items",
                                  "exchange_amount", "exchange_invoice_id", "allow_negative_stock"}));  // no customer
    EXPECT_EQ(field(sale, "branch_id"), "1");  // no selected branch stored
    EXPECT_EQ(field(sale, "user_id"), "9");
    EXPECT_EQ(field(sale, "total_amount"), "100.0");
    EXPECT_EQ(field(sale, "tax_percent"), "15.0");
    EXPECT_EQ(field(sale, "final_amount"), "115.0");
    EXPECT_EQ(field(sale, "selected_payment_method"), "deferred");
    EXPECT_EQ(field(sale, "selected_network_or_cash_payment"), "cash_payment");
    EXPECT_EQ(field(sale, "notes"), "Converted from quote #7");
    EXPECT_EQ(field(sale, "delivery_number"), "D-1");
    const QJsonArray items = QJsonDocument::fromJson(field(sale, "items").toUtf8()).array();
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items.at(0).toObject().value("addons").toArray().isEmpty());
    // The missing name is sent as empty text. The prefix also fixes the order of the first keys in
    // each item.
    EXPECT_EQ(field(sale, "items").left(40), R"([{"product_id":"5","product_name":"","qu)");

    ASSERT_TRUE(waitFor([&] { return to(kMark).size() == 1; }));
    EXPECT_EQ(field(to(kMark).first(), "quote_id"), "7");
    EXPECT_EQ(field(to(kMark).first(), "sales_invoice_id"), "41");
    EXPECT_TRUE(messages().contains("Converted | Quote #7 converted to sales invoice #41 successfully"));
    // These two requests may go out after convert has returned, hence the wait.
    ASSERT_TRUE(waitFor([&] { return to(kJournal).size() == 1 && to(kSign).size() == 1; }));
    const FakeCompanyServer::Request sign = to(kSign).first();
    const QString body = QString::fromUtf8(sign.body);
    EXPECT_TRUE(body.contains("simplified") || field(sign, "invoice_type") == "simplified") << body.toStdString();
    // This word occurs nowhere in the scripted quotation. The signing request needs some name for
    // the nameless line, where the sale itself sent an empty one.
    EXPECT_TRUE(QUrl::fromPercentEncoding(sign.body).contains("صنف")) << body.toStdString();
    // Once the quotation is marked as converted, the retry mark has done its work and is removed.
    EXPECT_FALSE(quoteMark(7).pending().has_value());
}

TEST_F(OnlineConversionTest, ACustomerIsSentAndTheSwitchesKeepTheirRequestsBack) {
    prefs().setString("selected_branch_id", "3");
    prefs().setBool("link_zatca", true);
    prefs().setBool("journal_on_invoice", false);
    // Text instead of the number used by the fixture, which must keep signing back even though
    // link_zatca is on.
    server->replyJson(kSettings, {{"status", "success"}, {"data", QJsonObject{{"isActive", "1"}}}});
    detailsReply(quote(7, 12, "3", {line("Tea", 2, 50)}));
    EXPECT_TRUE(convert(model(quote(7, 12)), "network_payment", "cash"));
    ASSERT_EQ(to(kSale).size(), 1);
    EXPECT_EQ(field(to(kSale).first(), "customer_id"), "12");
    EXPECT_EQ(field(to(kSale).first(), "branch_id"), "3");
    EXPECT_EQ(field(to(kSale).first(), "selected_network_or_cash_payment"), "network_payment");
    ASSERT_TRUE(waitFor([&] { return to(kSettings).size() == 1; }));
    // The settings reply has to be handled before the zeros below prove anything; a signing
    // request could otherwise still follow.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(); }));
    EXPECT_EQ(to(kSign).size(), 0);     // "isActive" is not the number 1
    EXPECT_EQ(to(kJournal).size(), 0);  // journal_on_invoice off
}

TEST_F(OnlineConversionTest, NothingIsSoldWhenTheServerSaysNo) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;  // the last dialog
        int sales;
    };
    // The last column counts posted sales: 0 where the fetched details already rule the sale out,
    // 1 where the sale was posted and its reply refused. In the first case the model passed in is
    // open and the server's copy is converted, so the server's copy decides.
    const QList<Case> cases = {
        {"converted on the server",
         [this] { detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}, 1)); },
         "Notice | This quote was already converted to invoice #", 0},
        {"no lines", [this] { detailsReply(quote(7)); }, "❌ Error | This quote has no items", 0},
        {"refused",
         [this] {
             detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}));
             server->replyJson(kSale, {{"status", "error"}, {"message", "Out of stock"}});
         },
         "❌ Error | Out of stock", 1},
        {"refused without a message",
         [this] {
             detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}));
             server->replyJson(kSale, {{"status", "error"}});
         },
         "❌ Error | Failed to save invoice", 1},
        {"invoice id a number",
         [this] {
             detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}));
             server->replyJson(kSale, {{"status", "success"}, {"invoice_id", 41}});
         },
         "❌ Error | invoice_id is not text", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        dialogs->clear();
        // A mark left by the case before would make this conversion look for an earlier invoice
        // instead of starting a new sale.
        quoteMark(7).clearPending();
        c.arrange();
        EXPECT_FALSE(convert(model(quote(7)), "cash_payment", "cash"));
        EXPECT_EQ(to(kSale).size(), c.sales);
        EXPECT_EQ(to(kMark).size(), 0);
        ASSERT_FALSE(messages().isEmpty());
        // Compared as a beginning, since further text such as an invoice number may follow.
        EXPECT_TRUE(messages().last().startsWith(c.message)) << messages().last().toStdString();
    }
}

TEST_F(OnlineConversionTest, AFailedMarkAfterTheInvoiceIsAWarningNamingIt) {
    detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}));
    server->replyJson(kMark, {{"status", "error"}, {"message", "locked"}});
    // True although marking fails: the invoice exists by then, so the dialog closes and the user
    // is warned instead of being invited to try again.
    EXPECT_TRUE(convert(model(quote(7)), "cash_payment", "cash"));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(messages().last().contains("#41")) << messages().last().toStdString();
    // The invoice number is logged too, so it can still be found after the warning is dismissed.
    EXPECT_TRUE(ErrorLogService::getEntries().join("\n").contains("#41"));
    // The sale's mark stays, so a second Convert finds invoice 41 rather than selling again.
    EXPECT_TRUE(quoteMark(7).pending().has_value());
}

TEST_F(OnlineConversionTest, ASilentServerEndsInAnErrorAndASecondConvertFindsTheInvoice) {
    // Keeps the wait for the unanswered sale short, inside the limit that convert allows.
    Services::find<Crud>()->setTimeoutMs(600);
    detailsReply(quote(7, QJsonValue(), "3", {line("Tea", 1, 100)}));
    server->replyNever(kSale);
    EXPECT_FALSE(convert(model(quote(7)), "cash_payment", "cash"));
    EXPECT_TRUE(messages().last().startsWith("❌ Error | The server did not answer")) << messages().last().toStdString();
    EXPECT_EQ(to(kMark).size(), 0);
    // Without a reply nobody can tell whether the invoice was made, so the mark has to stay for
    // the next attempt.
    EXPECT_TRUE(quoteMark(7).pending().has_value());

    // Meanwhile the server had made the invoice.
    server->replyJson(kInvoices,
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "41"}, {"customer_name", "Sara"},
                                                       {"selected_payment_method", "cash"},
                                                       {"created_at", AppClock::now().toString(Qt::ISODate)},
                                                       {"total_amount", "100"}, {"tax_amount", "15"},
                                                       {"final_amount", "115"}}}}});
    dialogs->clear();
    QuoteRegisterController& c = *controller;
    // The convert helper is not used here because it waits for the end, and this conversion pauses
    // on a question the test must answer in between.
    auto closed = std::make_shared<bool>(false);
    c.convertToSalesInvoice([closed] { *closed = true; }, model(quote(7)), "cash_payment", "cash");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }, 4000));
    // The button names the invoice that was found, so the user confirms a particular one.
    EXPECT_TRUE(dialogs->lastRequest().confirmText.contains("41"));
    dialogs->answer(true);  // invoice 41 is this sale
    ASSERT_TRUE(waitFor([&] { return !c.isConverting; }, 4000));
    EXPECT_TRUE(*closed);
    EXPECT_EQ(to(kSale).size(), 1);  // the one unanswered post
    ASSERT_EQ(to(kMark).size(), 1);
    // The number comes from the invoice list this time, as the sale request never got its reply.
    EXPECT_EQ(field(to(kMark).first(), "sales_invoice_id"), "41");
}

}  // namespace
