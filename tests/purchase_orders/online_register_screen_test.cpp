/*
 * Drives the online purchase orders register against a fake company server and checks both the
 * requests that arrive there and what the window then shows. A test sets the canned reply for an
 * endpoint before the click that calls it, waits for the request or the dialog, and then reads the
 * recorded form fields. The later classes reuse the same fixture to follow one rule through
 * repeated conversions, lost replies and failed reads: an invoice made from an order gets one
 * journal summary. Replies arrive asynchronously, so checks that something was not sent need a
 * point at which the work is known to be over.
 */
#include "register_screen_fixture.h"

#include "controller/home/home_dashboard_controller.h"
#include "data/data_source/remote/home/online_home_store.h"
#include "controller/purchase_orders/purchase_orders_view_controller.h"
#include "core/constant/app_link.h"
#include "data/data_source/remote/purchase_orders/online_purchase_orders_data.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "widget/general/handling_data_view.h"
#include "support/client_replies.h"
#include "support/sent_once_table.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QCalendarWidget>
#include <QLabel>

namespace {

// These paths serve twice, to set the canned replies and to pick out the recorded requests, so a
// reply and the check on its request cannot drift apart.
const QString kList = QStringLiteral("/purchase_orders/get_purchase_orders.php");
const QString kConvert = QStringLiteral("/purchase_orders/convert_purchase_order_to_invoice.php");
const QString kDelete = QStringLiteral("/purchase_orders/delete_purchase_order.php");
const QString kStatus = QStringLiteral("/purchase_orders/update_purchase_order_status.php");
const QString kInvoice = QStringLiteral("/purchases_invoice/get_purchase_invoice_by_id.php");
const QString kJournal = QStringLiteral("/journal_entries/add_journal_entry_auto.php");

// The server is running, a user and a branch are known and the order list is canned before a test
// opens the register; tests replace single replies from there.
class OnlineRegisterScreenTest : public RegisterScreenTest {
protected:
    void SetUp() override {
        RegisterScreenTest::SetUp();
        // Fatal failures in the base SetUp return only from there, so the server is not started on
        // a broken fixture.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        setLanguage("en");
        // This id matches the manager below, whose type is admin, and the branch reply offers
        // number 7. The first list request must then carry user_type "admin" and branch_id "7".
        prefs().setString("id", "4");
        server->replyJson("/managers/viewmanagers.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 4}, {"user_name", "u"}, {"name", "Admin"},
                                                            {"user_type", "admin"}}}}});
        server->replyJson("/branches/viewbranches.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 7}, {"name_ar", "الرئيسي"}, {"name_en", "Main"}}}}});
        // The register asks for its list as soon as it opens, so this reply has to be in place
        // before any test calls open.
        listReply(orderList());
    }
    void TearDown() override {
        // The server object is released last, so it still exists while the base class tears down
        // and the link settings are reset.
        RegisterScreenTest::TearDown();
        AppLink::reset();
        server.reset();
    }
    // The amount is text while the percentages are numbers, so the register has to read both forms
    // from one order.
    static QJsonObject order(int id, const QString& status, const QJsonValue& branch = QJsonValue()) {
        QJsonObject o{{"id", id},           {"order_number", QString("SRV-%1").arg(id)},
                      {"supplier_name", "Supplier"}, {"order_date", "2025-03-01"},
                      {"status", status},   {"final_amount", "115.5"},
                      {"tax_percent", 15},  {"discount_percent", 0},
                      {"items", QJsonArray{}}};
        // Without a branch the three branch keys are left out altogether rather than sent empty,
        // which is how an order with no branch text on its card is made.
        if (!branch.isNull()) {
            o.insert("branch_id", branch);
            o.insert("branch_name_ar", "الرئيسي");
            o.insert("branch_name_en", "Main");
        }
        return o;
    }
    static QJsonArray orderList() {
        // Two confirmed orders, so one can be converted while the count still differs from the
        // other states; none is received, which gives a chip that must show 0.
        return {order(1, "draft", 7), order(2, "sent"), order(3, "confirmed"), order(4, "confirmed")};
    }
    void listReply(const QJsonArray& list) { server->replyJson(kList, {{"status", "success"}, {"data", list}}); }
    // Matches are copied in the order of arrival, so last() is the newest request to that path and
    // the size can be compared before and after a click.
    QList<FakeCompanyServer::Request> requestsTo(const QString& path) const {
        QList<FakeCompanyServer::Request> out;
        for (const auto& r : server->requests())
            if (r.path == path) out.append(r);
        return out;
    }
    bool waitForDialog(const QString& message) {
        // Only the newest dialog is compared. An earlier dialog with the same text would end the
        // wait at once if it were still the newest, so tests that repeat an action clear the
        // dialogs first.
        return waitFor([&] { return dialogs->count() > 0 && dialogs->lastRequest().message == message; }, 5000);
    }

    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(OnlineRegisterScreenTest, ListAsksWithTheFiltersAndChipsCountTheLoadedList) {
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    // Opening the page makes exactly one list request; a second one would mean a double load.
    ASSERT_EQ(requestsTo(kList).size(), 1);
    const auto first = requestsTo(kList).last().form;
    EXPECT_EQ(first.value("user_type"), "admin");
    EXPECT_EQ(first.value("branch_id"), "7");
    for (const char* key : {"status", "start_date", "end_date"}) {
        // An unset filter is sent as an empty field and not left out; the empty value alone would
        // not tell the two apart.
        EXPECT_TRUE(first.contains(key)) << key;
        EXPECT_EQ(first.value(key), "") << key;
    }
    EXPECT_EQ(chipText(p, ""), "4");
    EXPECT_EQ(chipText(p, "confirmed"), "2");
    EXPECT_EQ(chipText(p, "received"), "0");
    const QModelIndex withBranch = p->cardsView()->model()->index(rowOf(p, 1), 0);
    EXPECT_EQ(withBranch.data(PurchaseOrderCardsModel::SecondPlaceRole).toString(), "Main");
    // The server's text "115.5" is shown with two decimals.
    EXPECT_EQ(withBranch.data(PurchaseOrderCardsModel::AmountRole).toString(), "115.50");
    // Order 2 was sent without a branch, so its second place stays empty.
    EXPECT_EQ(p->cardsView()->model()->index(rowOf(p, 2), 0).data(PurchaseOrderCardsModel::SecondPlaceRole).toString(), "");

    // The server answers only the sent orders: the other chips count 0.
    listReply({order(2, "sent")});
    click(p->chip("sent"));
    // The request is recorded before its reply reaches the page, so the wait also asks for the new
    // count on the chip.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kList).size() == 2 && chipText(p, "") == "1"; }));
    EXPECT_EQ(requestsTo(kList).last().form.value("status"), "sent");
    EXPECT_EQ(chipText(p, "sent"), "1");
    // There were 2 confirmed orders before; online the chips count only the rows the last reply
    // brought.
    EXPECT_EQ(chipText(p, "confirmed"), "0");
}

TEST_F(OnlineRegisterScreenTest, ListLoadsSetTheStatusViewAndTheEmptyText) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        StatusRequest status;
    };
    // Success comes last on purpose: the rows have to come back after five replies that leave the
    // list empty.
    const QList<Case> cases = {
        {"empty", [&] { server->replyJson(kList, {{"status", "empty"}}); }, StatusRequest::empty},
        {"refusal with message", [&] { server->replyJson(kList, {{"status", "fail"}, {"message", "no"}}); },
         StatusRequest::failure},
        {"refusal without message", [&] { server->replyJson(kList, {{"status", "fail"}}); }, StatusRequest::failure},
        {"HTTP 500", [&] { server->replyStatus(kList, 500); }, StatusRequest::failure},
        {"HTML", [&] { server->replyHtmlError(kList); }, StatusRequest::failure},
        {"success", [&] { listReply(orderList()); }, StatusRequest::success},
    };
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Counted before the click, so that a status left over from the previous case cannot end
        // the wait: a new request must have arrived and loading must be over.
        const qsizetype before = requestsTo(kList).size();
        click(p->chip(""));
        ASSERT_TRUE(waitFor([&] {
            return requestsTo(kList).size() > before && p->registerController()->statusRequest != StatusRequest::loading;
        }));
        EXPECT_EQ(p->registerController()->statusRequest, c.status);
        // The controller and the view that displays its status are checked separately, because the
        // view could lag behind.
        EXPECT_EQ(p->statusView()->statusRequest(), c.status);
        // The four rows from the opening load must vanish on an empty or failed reply, and only
        // the success case may show rows.
        EXPECT_EQ(p->cardsView()->model()->rowCount() > 0, c.status == StatusRequest::success);
        if (c.status == StatusRequest::empty) {
            auto* text = p->statusView()->findChild<QLabel*>("statusEmptyText");
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->isVisible());
            EXPECT_EQ(text->text(), "No data available, you can add a new item.");
        }
    }
}

TEST_F(OnlineRegisterScreenTest, DatesGoWithTheListAndClearEmptiesThem) {
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    // A state is chosen first so that the picked date has something to clear.
    click(p->chip("sent"));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kList).size() == 2; }));
    click(p->findChild<QPushButton*>("startDate"));
    auto* cal = shown<QCalendarWidget>("ordersDateCalendar");
    ASSERT_NE(cal, nullptr);
    cal->setSelectedDate(QDate(2025, 2, 3));
    click(shown<QPushButton>("ordersDateOk"));
    // Third request: the first came from opening the page, the second from the chip.
    ASSERT_TRUE(waitFor([&] { return requestsTo(kList).size() == 3; }));
    auto form = requestsTo(kList).last().form;
    EXPECT_EQ(form.value("start_date"), "2025-02-03");
    // The end date was not picked, so it still goes out as an empty field.
    EXPECT_EQ(form.value("end_date"), "");
    EXPECT_EQ(form.value("status"), "") << "a picked date clears the state";
    // The button is looked for only after the reload has had time to show it; a click on a hidden
    // button would send nothing.
    ASSERT_TRUE(waitFor([&] { return p->findChild<QPushButton*>("clearFilters")->isVisible(); }));
    click(p->findChild<QPushButton*>("clearFilters"));
    ASSERT_TRUE(waitFor([&] { return requestsTo(kList).size() == 4; }));
    form = requestsTo(kList).last().form;
    EXPECT_EQ(form.value("start_date"), "");
    EXPECT_EQ(form.value("status"), "");
}

TEST_F(OnlineRegisterScreenTest, EachRequestGoesToItsEndpointWithItsFieldsInOrder) {
    // The data class is called directly here, without a page, so the fields on the wire are
    // exactly the ones passed in.
    OnlinePurchaseOrdersData data;
    using Op = void (OnlinePurchaseOrdersData::*)(const Crud::FormFields&, QObject*, OnlinePurchaseOrdersData::Done) const;
    struct Case {
        Op op;
        QString path;
    };
    // Four methods share one signature, so a single loop can call them through a member pointer
    // and compare the path each one uses.
    const QList<Case> cases = {
        {&OnlinePurchaseOrdersData::getData, kList},
        {&OnlinePurchaseOrdersData::editData, "/purchase_orders/edit_purchase_order.php"},
        {&OnlinePurchaseOrdersData::deleteData, kDelete},
        {&OnlinePurchaseOrdersData::updateStatus, kStatus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        server->replyJson(c.path, {{"status", "success"}, {"order_number", "S-1"}});
        QObject receiver;
        QJsonObject reply;
        // The callback writes into this round's locals by reference, so the round must not end
        // before it has run; the wait below sees to that.
        bool done = false;
        (data.*c.op)({{"b", "2"}, {"a", "1"}}, &receiver, [&](const QJsonObject& r) {
            reply = r;
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done; }, 5000));
        EXPECT_EQ(reply.value("status").toString(), "success");
        EXPECT_EQ(server->last().path, c.path);
        // "b" is given before "a" and must leave in that order: the fields are neither sorted nor
        // regrouped.
        EXPECT_EQ(server->last().body, "b=2&a=1");
    }
    // A whole percentage keeps one decimal, so 15 goes out as "15.0" and not as "15".
    EXPECT_EQ(OnlinePurchaseOrdersData::percentText(15), "15.0");
    EXPECT_EQ(OnlinePurchaseOrdersData::percentText(0), "0.0");
    EXPECT_EQ(OnlinePurchaseOrdersData::percentText(7.5), "7.5");
}

TEST_F(OnlineRegisterScreenTest, ConversionPostsThePercentsAndTheEntrySummary) {
    purchasesPosting(true);
    // Nobody is signed in for this test, so the conversion must fall back to user 1 and its
    // summary to branch 1, instead of the 4 and 7 set up above.
    prefs().remove("id");
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    // The three replies are needed in turn after one click: the conversion names invoice 88, the
    // invoice is read for its amounts, and the journal takes the summary.
    server->replyJson(kConvert, {{"status", "success"}, {"invoice_id", 88}});
    server->replyJson(kInvoice, {{"status", "success"},
                                 {"data", QJsonObject{{"final_amount", "115.0"}, {"tax_amount", 15},
                                                      {"total_amount", "100"}, {"supplier_id", "5"}}}});
    server->replyJson(kJournal, {{"status", "success"}});
    dialogs->clear();
    clickCard(p, 3, "convert");
    auto* dialog = shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog");
    ASSERT_NE(dialog, nullptr);
    // Online offers three payment methods, one more than the local register.
    EXPECT_EQ(dialog->methodBox()->count(), 3);
    EXPECT_EQ(dialog->methodBox()->currentData().toString(), "cash");
    // Picking something other than the default shows that the choice reaches both the conversion
    // and the summary.
    ASSERT_TRUE(WindowInput::pick(dialog->methodBox(), "bank"));
    // Taken before the click, so the single reload after the conversion can be told from the
    // opening load.
    const qsizetype lists = requestsTo(kList).size();
    click(dialog->findChild<QPushButton*>("paymentConvert"));
    ASSERT_TRUE(waitForDialog("Invoice number: 88"));
    const auto sent = requestsTo(kConvert).last().form;
    EXPECT_EQ(sent.value("order_id"), "3");
    EXPECT_EQ(sent.value("payment_method"), "bank");
    // The percentages are those of order 3 itself, 15 and 0, written with one decimal.
    EXPECT_EQ(sent.value("tax_percent"), "15.0");
    EXPECT_EQ(sent.value("discount_percent"), "0.0");
    EXPECT_EQ(sent.value("user_id"), "1");
    ASSERT_EQ(requestsTo(kInvoice).size(), 1);
    EXPECT_EQ(requestsTo(kInvoice).last().form.value("id"), "88");
    ASSERT_EQ(requestsTo(kJournal).size(), 1);
    const auto entry = requestsTo(kJournal).last().form;
    EXPECT_EQ(entry.value("entry_type"), "purchase_invoice");
    // The summary refers to the invoice, 88, and not to the order, 3.
    EXPECT_EQ(entry.value("reference_id"), "88");
    EXPECT_EQ(entry.value("payment_method"), "bank");
    EXPECT_EQ(entry.value("supplier_id"), "5");
    EXPECT_EQ(entry.value("branch_id"), "1") << "no signed-in user, so no branch was chosen";
    EXPECT_EQ(requestsTo(kList).size(), lists + 1) << "the register reloads";
    EXPECT_EQ(p->registerController()->statusRequest, StatusRequest::success);
}

TEST_F(OnlineRegisterScreenTest, TheEntrySummaryFollowsTheSwitchAndNeverStopsTheConversion) {
    struct Case {
        const char* what;
        bool posting;
        std::function<void(FakeCompanyServer&)> arrange;
        int journalPosts;
    };
    // In the last case the journal would accept a summary, but the amounts cannot be read, so none
    // is sent.
    const QList<Case> cases = {
        {"purchases posting off: no summary", false, [](FakeCompanyServer&) {}, 0},
        {"the summary refused", true,
         [](FakeCompanyServer& s) { s.replyJson(kJournal, {{"status", "fail"}, {"message", "no account"}}); }, 1},
        {"the invoice read fails", true, [](FakeCompanyServer& s) { s.replyHtmlError(kInvoice); }, 0},
    };
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        purchasesPosting(c.posting);
        // A new invoice number for each round, 90, 91 and 92: an invoice number that comes back
        // gets no second summary, so a reused one would spoil the counts.
        const int invoice = 90 + round++;
        server->replyJson(kConvert, {{"status", "success"}, {"invoice_id", QString::number(invoice)}});
        server->replyJson(kInvoice, {{"status", "success"}, {"data", QJsonObject{{"final_amount", 10}}}});
        server->replyJson(kJournal, {{"status", "success"}});
        // Run after the common replies, because a case works by replacing one of them.
        c.arrange(*server);
        const qsizetype journal = requestsTo(kJournal).size();
        dialogs->clear();
        clickCard(p, 4, "convert");
        click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")->findChild<QPushButton*>("paymentConvert"));
        ASSERT_TRUE(waitForDialog(QString("Invoice number: %1").arg(invoice)));
        // Compared with the count before the click, since the recorded requests pile up over the
        // rounds.
        EXPECT_EQ(requestsTo(kJournal).size(), journal + c.journalPosts);
        // A refused summary or a failed invoice read does not turn the conversion into an error;
        // the invoice exists on the server either way.
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    }
}

TEST_F(OnlineRegisterScreenTest, RefusalsShowTheServersWordsAndDoNotReload) {
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    struct Case {
        const char* what;
        QString path;
        QJsonObject reply;
        QString action;
        qint64 order;
        QString message;
    };
    // An empty reply object stands for an HTTP 500. Without a server message the conversion shows
    // an empty text, while the deletion has words of its own.
    const QList<Case> cases = {
        {"conversion refused", kConvert, {{"status", "fail"}, {"message", "already converted"}}, "convert", 4,
         "already converted"},
        {"conversion refused without a message", kConvert, {{"status", "fail"}}, "convert", 4, ""},
        {"delete refused without a message", kDelete, {{"status", "fail"}}, "delete", 1, "Deletion failed"},
        {"state refused", kStatus, {{"status", "fail"}, {"message", "locked"}}, "confirm", 2, "locked"},
        {"conversion answered with HTTP 500", kConvert, {}, "convert", 4,
         "The server's reply could not be read (HTTP 500); the purchase order's invoice may already be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reply.isEmpty()) server->replyStatus(c.path, 500);
        else server->replyJson(c.path, c.reply);
        dialogs->clear();
        const qsizetype lists = requestsTo(kList).size();
        const qsizetype calls = requestsTo(c.path).size();
        clickCard(p, c.order, c.action);
        // A conversion is confirmed in the payment dialog, the other actions by answering a
        // question.
        if (c.action == "convert") click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")
                                             ->findChild<QPushButton*>("paymentConvert"));
        else dialogs->answer(true);
        // Waiting for any dialog would not do, as the question before a deletion or a state change
        // is recorded too; only an error ends the wait.
        ASSERT_TRUE(waitFor([&] { return requestsTo(c.path).size() > calls && dialogs->count() > 0 &&
                                         dialogs->lastRequest().kind == DialogPresenter::Kind::Error; }));
        EXPECT_EQ(dialogs->lastRequest().message, c.message);
        // A wrongly started reload might still be on its way, so the list requests are counted
        // only once no request is in flight.
        ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
        EXPECT_EQ(requestsTo(kList).size(), lists);
        // The four cards stay, including the one whose deletion was refused.
        EXPECT_EQ(p->cardsView()->model()->rowCount(), 4);
    }
}

TEST_F(OnlineRegisterScreenTest, DeleteAndStateChangeOnSuccess) {
    PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
    ASSERT_NE(p, nullptr);
    server->replyJson(kDelete, {{"status", "success"}});
    dialogs->clear();
    clickCard(p, 1, "delete");
    EXPECT_EQ(dialogs->lastRequest().title, "Confirm Deletion");
    EXPECT_EQ(dialogs->lastRequest().message, "Do you want to delete this purchase order?");
    dialogs->answer(true);
    ASSERT_TRUE(waitForDialog("Deleted successfully"));
    EXPECT_EQ(requestsTo(kDelete).last().form.value("id"), "1");
    // The canned list still contains order 1, so the card is gone because the page removed it, not
    // because of a fresh load.
    EXPECT_EQ(rowOf(p, 1), -1);

    server->replyJson(kStatus, {{"status", "success"}});
    dialogs->clear();
    // A state change, unlike the deletion above, is expected to load the list once more.
    const qsizetype lists = requestsTo(kList).size();
    clickCard(p, 2, "confirm");
    dialogs->answer(true);
    ASSERT_TRUE(waitForDialog("Status updated successfully"));
    EXPECT_EQ(requestsTo(kStatus).last().form.value("status"), "confirmed");
    EXPECT_EQ(requestsTo(kStatus).last().form.value("id"), "2");
    EXPECT_EQ(requestsTo(kList).size(), lists + 1);
}

TEST_F(OnlineRegisterScreenTest, AnUnreachableServerAnswersError) {
    // Port 1 of this machine stands in for a server that does not answer, and the changed address
    // takes effect only once AppLink has loaded it again.
    prefs().setString("api_url", "http://127.0.0.1:1");
    AppLink::loadApiUrl();
    OnlinePurchaseOrdersData data;
    QObject receiver;
    QJsonObject reply;
    bool done = false;
    data.deleteData({{"id", "1"}}, &receiver, [&](const QJsonObject& r) {
        reply = r;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    // The callback still runs when no connection can be made, and its object holds this one field,
    // so callers can treat the failure like any other reply.
    EXPECT_EQ(reply, (QJsonObject{{"status", "error"}}));
}

}  // namespace

// The converted order's invoice is booked once: an answer that names the
// same invoice again (the server answers a second conversion of the order
// with the invoice it made) sends no second journal summary.
class SentOnce : public OnlineRegisterScreenTest {
protected:
    // The register open, posting on, the server converting into invoice 88.
    PurchaseOrdersRegisterPage* openConverting() {
        // Posting has to be on, or no summary would be sent and counting them would prove nothing.
        // The page may come back null, which the callers assert.
        purchasesPosting(true);
        PurchaseOrdersRegisterPage* p = open("/online-purchase-orders_view");
        server->replyJson(kConvert, {{"status", "success"}, {"invoice_id", 88}});
        serveInvoice88();
        server->replyJson(kJournal, {{"status", "success"}});
        return p;
    }
    // Kept apart from openConverting so that a test can break the invoice read and later put this
    // reply back.
    void serveInvoice88() {
        server->replyJson(kInvoice, {{"status", "success"},
                                     {"data", QJsonObject{{"final_amount", "115.0"}, {"tax_amount", 15},
                                                          {"total_amount", "100"}, {"supplier_id", "5"}}}});
    }
};

TEST_F(SentOnce, AConvertedOrdersInvoiceGetsOneSummaryWhateverAnswerNamesItAgain) {
    PurchaseOrdersRegisterPage* p = openConverting();
    ASSERT_NE(p, nullptr);
    // The canned list goes on showing order 3 as confirmed, so the register offers the conversion
    // a second time and the server names invoice 88 again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The first round's message is the same as the second's, and without clearing it would end
        // the second wait immediately.
        dialogs->clear();
        clickCard(p, 3, "convert");
        click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")->findChild<QPushButton*>("paymentConvert"));
        ASSERT_TRUE(waitForDialog("Invoice number: 88"));
    }
    // The invoice is read for its summary's amounts, once with the summary.
    ASSERT_EQ(requestsTo(kInvoice).size(), 1);
    ASSERT_EQ(requestsTo(kJournal).size(), 1) << "the invoice was booked twice";
    EXPECT_EQ(requestsTo(kJournal).first().form.value("reference_id"), "88");
}

// An order converted into its invoice, whatever became of the conversion's
// first send and whatever the server's clock: the order's row on the list,
// changed since with the invoice's number, is that conversion; one invoice,
// one purchase summary.
class SentOnceOrders : public OnlineRegisterScreenTest {};

TEST_F(SentOnceOrders, AConversionWhoseReplyWasLostMakesOneInvoiceWithOneSummary) {
    purchasesPosting(true);
    // Questions get their answer without the test's help, so several dialogs may pass in one
    // attempt and the newest alone does not tell how it ended.
    dialogs->setAutoAnswer(true);
    server->replyJson(kInvoice, {{"status", "success"},
                                 {"data", QJsonObject{{"final_amount", "115.5"}, {"tax_amount", "15.07"},
                                                      {"total_amount", "100.43"}, {"supplier_id", "5"}}}});
    server->replyJson(kJournal, {{"status", "success"}});
    PurchaseOrdersRegisterPage* p = nullptr;
    // The order's row as the list shows it once converted: the same id as in the request, now in
    // state "received".
    const auto converted = [](const FakeCompanyServer::Request& r) {
        return order(r.form.value("order_id").toInt(), "received");
    };
    FakeDocumentBook::Kind book{kConvert, kList, "invoice_id", QString(), {}, converted};
    // On the order's row this key carries the number of the invoice that was made, which is how a
    // conversion whose reply was lost can be recognised.
    book.numberKey = "converted_to_invoice_id";
    book.timeKey = "updated_at";
    book.listed = [] { return orderList(); };
    // Marks where the current attempt's dialogs begin; the steps below share it by reference, so
    // an earlier attempt's success or error is not counted again.
    int shownBefore = 0;
    const auto shownSince = [this, &shownBefore](DialogPresenter::Kind kind) {
        for (int i = shownBefore; i < dialogs->count(); ++i)
            if (dialogs->shown()[i].request.kind == kind) return true;
        return false;
    };
    // The steps capture the page pointer by reference, because the loop below opens a new page for
    // each language after this object has been built.
    const SentOnceDoc doc{
        "purchase order's invoice",
        book,
        [&] {
            // The list is loaded again and order 3 awaited, since the next step clicks its card
            // and needs the row to be there.
            bool loaded = false;
            p->registerController()->load([&loaded] { loaded = true; });
            ASSERT_TRUE(waitFor([&] { return loaded; }));
            ASSERT_TRUE(waitFor([&] { return rowOf(p, 3) >= 0; }));
        },
        [&] {
            // The mark is set before the click, so that every dialog the click causes falls after
            // it.
            shownBefore = dialogs->count();
            clickCard(p, 3, "convert");
            click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")->findChild<QPushButton*>("paymentConvert"));
        },
        [&] {
            // An attempt is over once the register is no longer loading and has said how it ended,
            // either way; loading alone also stops before a result is shown.
            return p->registerController()->statusRequest != StatusRequest::loading &&
                   (shownSince(DialogPresenter::Kind::Error) || shownSince(DialogPresenter::Kind::Success));
        },
        [&] { return shownSince(DialogPresenter::Kind::Success); },
        [this](const QString& id) {
            int n = 0;
            // A comparison counts as 0 or 1, so the sum is the number of summaries that name this
            // invoice.
            for (const FakeCompanyServer::Request& r : requestsTo(kJournal)) n += r.form.value("reference_id") == id;
            return n;
        }};
    qint64 first = 500;
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        // The language is set before the page opens, so the whole run, messages included, is in
        // that language.
        setLanguage(QString::fromLatin1(lang));
        p = open("/online-purchase-orders_view");
        ASSERT_NE(p, nullptr);
        runSentOnce(doc, *server, *dialogs, first, [](const std::function<bool()>& w, int ms) { return waitFor(w, ms); });
    }
}

// The order's invoice summary takes its amounts from the invoice as the
// server keeps it: a read of the invoice that fails keeps the summary, and
// the next start reads the invoice and sends the summary, once.
class ProvesOrAsksSteps : public SentOnce {};

TEST_F(ProvesOrAsksSteps, AnOrdersInvoiceWhoseReadFailedGetsItsSummaryOnceAtTheNextStart) {
    PurchaseOrdersRegisterPage* p = openConverting();
    ASSERT_NE(p, nullptr);
    // Replaces the readable invoice that openConverting set up; the conversion itself still
    // succeeds.
    server->replyStatus(kInvoice, 500);
    clickCard(p, 3, "convert");
    click(shown<PurchaseOrderPaymentDialog>("purchaseOrderPaymentDialog")->findChild<QPushButton*>("paymentConvert"));
    ASSERT_TRUE(waitForDialog("Invoice number: 88"));
    // The conversion is reported as done, yet without amounts there is nothing to send, so the
    // summary has to be kept for later.
    EXPECT_EQ(requestsTo(kJournal).size(), 0);

    serveInvoice88();
    // Two starts: the first must send the kept summary, the second must find nothing left to send.
    for (int start = 0; start < 2; ++start) {
        // A new controller in each round, destroyed at its end, plays the part of a fresh start of
        // the program.
        HomeDashboardController home(std::make_unique<OnlineHomeStore>());
        home.onInit();
        // In the second round the count is already 1, so the part about requests in flight is what
        // lets a wrong second summary show up before the check.
        ASSERT_TRUE(waitFor([&] { return requestsTo(kJournal).size() == 1 && ClientReplies::noneInFlight(&home); }, 8000));
    }
    ASSERT_EQ(requestsTo(kJournal).size(), 1);
    const auto summary = requestsTo(kJournal).first().form;
    EXPECT_EQ(summary.value("reference_id"), "88");
    // The amounts come from the invoice read at the start: the final amount of 115.0, and the
    // total of "100" sent on as "100.0".
    EXPECT_EQ(summary.value("amount"), "115.0");
    EXPECT_EQ(summary.value("net_amount"), "100.0");
    EXPECT_EQ(summary.value("supplier_id"), "5");
}
