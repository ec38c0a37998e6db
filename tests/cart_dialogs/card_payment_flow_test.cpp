/*
 * Runs the card payment flow from a cart of 100 to its end, with the test server in the part of
 * the payment service. The flow asks for a link, shows it on the customer display and keeps
 * checking until the payment is paid, cancelled, out of time or refused. Its closing word arrives
 * through the finished signal in ended, which the tests wait for. Replies can be changed while the
 * flow runs, because the waits let events through. Results are read back from the sales table, the
 * recorded dialogs, the display page and the error log.
 */
#include "cart_dialogs/card_payment_fixture.h"

#include "controller/payment/card_payment_flow.h"
#include "core/services/sqlite/sql_runner.h"
#include "widget/sales/cart_dialogs/card_payment_block.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <QJsonDocument>

namespace {

class CardPaymentFlowTest : public CardPaymentTest {
protected:
    void SetUp() override {
        CardPaymentTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage("en");
        dialogs->setAutoAnswer(false);
    }
    // Starts the flow over the cart as the payment dialog does.
    CardPaymentFlow& start(SalesCartController& c) {
        flow = std::make_unique<CardPaymentFlow>(&c, &service);
        // Connected before the start, so an end that comes at once, as when payments are switched
        // off, is still recorded.
        QObject::connect(flow.get(), &CardPaymentFlow::finished, flow.get(), [this](const QString& s) { ended = s; });
        // The three callbacks stand in for the payment dialog: dialogOpen says whether it is open,
        // and the flow closes it by setting that to false.
        flow->_startElectronicPayment({.redraw = [this] { ++redraws; },
                                       .isOpen = [this] { return dialogOpen; },
                                       .close = [this] { dialogOpen = false; }});
        return *flow;
    }
    // Also stops when the flow has ended, so a refused link doesn't use up the whole wait. Tests
    // that need the link check its id afterwards.
    bool waitLinked() { return waitFor([&] { return flow->paymentLinkId().has_value() || ended.has_value(); }); }
    QList<DialogPresenter::Request> shownRequests() const {
        QList<DialogPresenter::Request> out;
        for (const RecordingDialogs::Shown& s : dialogs->shown()) out.append(s.request);
        return out;
    }
    // Gives the newest sale by id, or an empty map when there is none; the value checks on it then
    // fail without touching a missing row.
    static QVariantMap lastSale() {
        QSqlQuery q(SqliteService::db());
        q.exec("SELECT * FROM sales_invoices ORDER BY id DESC LIMIT 1");
        return q.next() ? SqlRunner::row(q) : QVariantMap();
    }

    // Members of this class are destroyed before those of its base, so the flow is gone before the
    // service it was given.
    std::unique_ptr<CardPaymentFlow> flow;
    std::optional<QString> ended;
    int redraws = 0;
    bool dialogOpen = true;
};

TEST_F(CardPaymentFlowTest, APaidLinkSavesTheCardSaleThenThanksTheCustomer) {
    startDisplay();
    SalesCartController& c = cartOf100();
    c.paymentKind = "cash_payment";  // the cashier had picked cash before pressing the link button
    // Holding the reply keeps the flow in its creating state, so the text and the disabled block
    // can be checked before the link exists.
    server.hold(createPath());
    replyCreated();
    replyStatus("initiated");
    CardPaymentFlow& f = start(c);
    EXPECT_TRUE(f.paymentInProgress());
    EXPECT_EQ(f.blockText(), "Creating payment link...");
    EXPECT_FALSE(f.blockEnabled());
    // There is nothing to cancel until the link exists; the same check turns true once it has
    // arrived.
    EXPECT_FALSE(f.showsCancel());
    server.release(createPath());
    ASSERT_TRUE(waitLinked());
    EXPECT_EQ(f.paymentLinkId().value_or(""), "pay_77");
    EXPECT_EQ(f.blockText(), "Waiting for payment...");
    EXPECT_TRUE(f.showsCancel());
    ASSERT_TRUE(waitFor([&] { return displayTypes().contains("payment_qr"); }, 4000));
    // The position is kept so that the thank-you page can be shown to come after the code and not
    // merely to exist.
    const int qrAt = displayTypes().lastIndexOf("payment_qr");
    EXPECT_EQ(page->at(qrAt).value("qr_url").toString(), "https://pay.example/p/77");
    EXPECT_DOUBLE_EQ(page->at(qrAt).value("final_amount").toDouble(), 100);
    EXPECT_EQ(count("sales_invoices"), 0) << "nothing is saved before the payment";

    // The flow is already waiting; its next check picks up the new status.
    replyStatus("paid");
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 6000));
    EXPECT_EQ(*ended, "paid");
    EXPECT_FALSE(dialogOpen) << "the payment dialog was closed";
    const QVariantMap sale = lastSale();
    EXPECT_EQ(sale.value("selected_payment_method").toString(), "cash");
    // The cashier's earlier choice of cash_payment is overridden: a sale paid through the link is
    // stored as a network payment.
    EXPECT_EQ(sale.value("selected_network_or_cash_payment").toString(), "network_payment");
    EXPECT_DOUBLE_EQ(sale.value("final_amount").toDouble(), 100);
    EXPECT_TRUE(c.cartItems.isEmpty());
    const QList<DialogPresenter::Request> shown = shownRequests();
    // The next check reads the entry before the last, which needs at least two.
    ASSERT_GE(shown.size(), 2);
    // The sale's own success message comes first and the payment message after it, so "Paid" is
    // shown only once the invoice is stored.
    EXPECT_EQ(shown.at(shown.size() - 2).id, "sale_success");
    EXPECT_EQ(shown.last().title, "Paid");
    EXPECT_EQ(shown.last().message, "Payment received, invoice saved");
    ASSERT_TRUE(waitFor([&] { return displayTypes().contains("thankyou"); }, 4000));
    EXPECT_GT(displayTypes().lastIndexOf("thankyou"), qrAt);
    EXPECT_FALSE(f.paymentInProgress());
    EXPECT_FALSE(f.paymentLinkId().has_value());
}

TEST_F(CardPaymentFlowTest, ACartChangedDuringTheWaitKeepsItsLinesAndThePaidSaleIsSaved) {
    SalesCartController& c = cartOf100();
    replyCreated();
    replyStatus("initiated");
    start(c);
    ASSERT_TRUE(waitLinked());
    // The cart already holds 5 cups, so it now has 7. The link was made for the earlier cart, so
    // the stored sale must still show 5 cups and a total of 100.
    c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 2, 4);
    replyStatus("paid");
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 6000));
    const QVariantMap sale = lastSale();
    EXPECT_DOUBLE_EQ(sale.value("final_amount").toDouble(), 100) << "the sale the link was made for";
    EXPECT_EQ(sale.value("selected_network_or_cash_payment").toString(), "network_payment");
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM sales_invoice_details WHERE invoice_id = ? AND product_id = ?",
                            {sale.value("id"), cup})
                         .toDouble(),
                     5);
    // In the first test the paid cart was emptied; here it has changed since the link was made, so
    // clearing it would lose the cashier's new work.
    ASSERT_EQ(c.cartItems.size(), 2) << "the cashier's new cart stays";
    EXPECT_DOUBLE_EQ(c.cartItems.at(1).quantity, 7);
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).contains("7"));
    EXPECT_EQ(dialogs->lastRequest().title, "Paid");
}

TEST_F(CardPaymentFlowTest, APaidSaleThatCannotBeSavedIsReportedWithItsAmountAndPaymentId) {
    SalesCartController& c = cartOf100();
    // Without a tax number the sale can't be saved, so the money has been taken but no invoice
    // exists.
    run("UPDATE company_info SET tax_number = ''");
    replyCreated("pay_err_1");
    replyStatus("paid");
    start(c);
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 6000));
    EXPECT_EQ(count("sales_invoices"), 0);
    const DialogPresenter::Request last = dialogs->lastRequest();
    EXPECT_EQ(last.kind, DialogPresenter::Kind::Error);
    // The amount and the payment id are what staff need to find the payment again, so both must be
    // in the error, and the id in the log as well.
    EXPECT_TRUE(last.message.contains("100.00")) << last.message.toStdString();
    EXPECT_TRUE(last.message.contains("pay_err_1")) << last.message.toStdString();
    // A "Paid" message at any point would tell the cashier that the invoice was saved.
    for (const DialogPresenter::Request& r : shownRequests()) EXPECT_NE(r.title, "Paid");
    EXPECT_FALSE(errorLogEntryWith("pay_err_1").isEmpty());
    EXPECT_EQ(c.cartItems.size(), 2) << "the cart keeps the unsaved sale";
}

TEST_F(CardPaymentFlowTest, AGivenUpWaitLooksOnceMoreThenNamesThePaymentId) {
    struct Case {
        const char* name;
        bool cancel;
        QString lastCheck;
        QString ended;
        bool saved;
    };
    // The last look decides: "paid" there saves the sale even after a cancel or a timeout, and the
    // flow then ends as "paid". Otherwise the reason for giving up is reported.
    const QList<Case> cases{
        {"cancelled, not paid", true, "initiated", "cancelled", false},
        {"cancelled, paid meanwhile", true, "paid", "paid", true},
        {"timed out, not paid", false, "initiated", "timeout", false},
        {"timed out, paid at the end", false, "paid", "paid", true},
    };
    startDisplay();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        ended.reset();
        dialogs->clear();
        dialogOpen = true;
        // The first check finds nothing settled and the wait is given up
        // (cancelled there, or already past its limit); the second check
        // is the last look.
        service.setTiming({.stepMs = 100, .limitMs = tc.cancel ? 60000 : 1, .createTimeoutMs = 1500,
                           .checkTimeoutMs = 800});
        SalesCartController& c = cartOf100();
        // Sales from earlier rows stay in the table, so each row compares with its own starting
        // count.
        const qint64 before = count("sales_invoices");
        // The script below tells the first check from the second by counting requests, so the
        // count has to start again at zero for each row.
        server.clearRequests();
        replyCreated("pay_late_9");
        // The reply is set while the request is arriving, which relies on the server sending this
        // signal before it picks its answer. A status left by the row before is thereby replaced
        // in time.
        const QMetaObject::Connection script =
            QObject::connect(&server, &FakeCompanyServer::requestReceived, &server, [&](const QString& path) {
                if (path != checkPath()) return;
                if (server.count(checkPath()) == 1) {
                    replyStatus("initiated");
                    // The cancel comes while the first check is still unanswered, so the flow has
                    // to finish that check and then look once more.
                    if (tc.cancel) flow->cancel();
                } else {
                    replyStatus(tc.lastCheck);
                }
            });
        start(c);
        ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 6000));
        EXPECT_EQ(*ended, tc.ended);
        EXPECT_EQ(count("sales_invoices"), before + (tc.saved ? 1 : 0));
        // An unpaid end still names the payment id, because the customer could pay the link later;
        // the cart is kept so the sale can go on.
        if (!tc.saved) {
            EXPECT_TRUE(dialogs->lastRequest().message.contains("pay_late_9")) << dialogs->lastRequest().message.toStdString();
            EXPECT_FALSE(errorLogEntryWith("pay_late_9").isEmpty());
            EXPECT_EQ(c.cartItems.size(), 2);
        }
        // The script refers to this row's case, which is gone in the next pass, so it has to be
        // detached first.
        QObject::disconnect(script);
        // One check from the wait and one last look; neither a cancel nor a timeout may add more.
        EXPECT_EQ(server.count(checkPath()), 2);
        if (tc.cancel && !tc.saved) {
            EXPECT_TRUE(waitFor([&] { return page->lastType() == "cart"; })) << "the cart is shown again";
        }
        if (!tc.cancel && !tc.saved) {
            EXPECT_EQ(dialogs->lastRequest().title, "Timeout");
        }
    }
}

TEST_F(CardPaymentFlowTest, NoLinkWhenMoyasarIsOffOrTheServiceRefuses) {
    struct Case {
        const char* name;
        std::function<void()> script;
        QString message;
        // The number of requests the server should see: 0 when the flow stops before calling it, 1
        // when the service itself refuses.
        int requests;
    };
    const QList<Case> cases{
        {"off", [&] { prefs().setBool("moyasar_enabled", false); }, PaymentService::kNotConfigured, 0},
        {"no key", [&] { SecretStore::instance().remove("moyasar_secret_key"); }, PaymentService::kNotConfigured, 0},
        {"refused", [&] { server.replyJson(createPath(), QJsonObject{{"status", "error"}, {"message", "Declined"}}); },
         "Declined", 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        server.clearRequests();
        ended.reset();
        dialogs->clear();
        // Undoes what the row before took away, the switch in the first and the key in the second,
        // before the next row's script runs.
        prefs().setBool("moyasar_enabled", true);
        ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", kKey));
        tc.script();
        SalesCartController& c = cartOf100();
        start(c);
        ASSERT_TRUE(waitFor([&] { return ended.has_value(); }));
        EXPECT_EQ(server.requests().size(), tc.requests);
        // All three cases share the title. The text is the program's own when payment isn't set
        // up, and the service's own when it refuses.
        EXPECT_EQ(dialogs->lastRequest().title, "Payment error");
        EXPECT_EQ(dialogs->lastRequest().message, tc.message);
        EXPECT_FALSE(flow->paymentInProgress());
        EXPECT_EQ(count("sales_invoices"), 0);
    }
}

TEST_F(CardPaymentFlowTest, TheMerchantKeyIsFoundOnlyInTheTwoRequestsThatCarryIt) {
    DisplayTestClient& client = startDisplay();
    StdoutCapture console(tempPath() + "/console.txt");
    // The limit is short because every check fails below and the flow can end only by running out
    // of time.
    service.setTiming({.stepMs = 60, .limitMs = 400, .createTimeoutMs = 1500, .checkTimeoutMs = 300});
    SalesCartController& c = cartOf100();
    replyCreated();
    server.replyStatus(checkPath(), 500);  // Qt's error text names the whole address
    start(c);
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 6000));
    // A server error on a check doesn't end the wait; it counts as not settled yet until the limit
    // is reached.
    EXPECT_EQ(*ended, "timeout");
    // An empty callback is accepted; the call matters here only for what it prints and logs.
    service.checkPayment("pay_77", {});
    // A check that is never answered ends by its own timeout, a different error path whose text
    // must not show the key either.
    server.replyNever(checkPath());
    std::optional<PaymentCheckResult> late;
    service.checkPayment("pay_77", [&](const PaymentCheckResult& r) { late = r; });
    ASSERT_TRUE(waitFor([&] { return late.has_value(); }));
    // Stopped before the checks, so the file is complete and a failure message goes to the real
    // output.
    const QByteArray printed = console.stop();

    EXPECT_TRUE(printed.contains("check_payment.php")) << "the checks are on the console, key masked";
    EXPECT_FALSE(printed.contains(kKey.toUtf8()));
    QFile log(ErrorLogService::filePath());
    const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    // An empty log would pass the next check without proving anything, so there must be something
    // in it first.
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.contains(kKey.toUtf8()));
    for (const QString& e : ErrorLogService::getEntries()) EXPECT_FALSE(e.contains(kKey));
    for (const DialogPresenter::Request& r : shownRequests()) {
        EXPECT_FALSE(r.title.contains(kKey));
        EXPECT_FALSE(r.message.contains(kKey));
    }
    for (const QByteArray& t : client.texts()) EXPECT_FALSE(t.contains(kKey.toUtf8()));
    EXPECT_FALSE(prefs().getString("moyasar_secret_key").contains(kKey));
    for (const FakeCompanyServer::Request& r : server.requests()) {
        // The key is cut out of the one place where a request may carry it, and what is left must
        // not contain it: the body field for creating a link, the query item for a check.
        QByteArray rest = r.body;
        if (r.path == createPath()) {
            EXPECT_EQ(QJsonDocument::fromJson(r.body).object().value("secret_key").toString(), kKey);
            // Matches compact JSON, with no blank after the colon; written another way, the key
            // would stay in rest and fail the check below.
            rest.replace(QByteArray("\"secret_key\":\"") + kKey.toUtf8() + "\"", "");
        }
        if (r.path == checkPath()) {
            EXPECT_EQ(r.query.queryItemValue("key", QUrl::FullyDecoded), kKey);
        }
        QUrlQuery others = r.query;
        others.removeAllQueryItems("key");
        EXPECT_FALSE(rest.contains(kKey.toUtf8())) << r.path.toStdString();
        EXPECT_FALSE(others.toString().contains(kKey)) << r.path.toStdString();
        for (auto it = r.headers.cbegin(); it != r.headers.cend(); ++it) EXPECT_FALSE(it.value().contains(kKey));
    }
}

}  // namespace

namespace {

TEST_F(CardPaymentFlowTest, ThePaymentDialogsBlockRunsTheLinkAndClosesTheDialogWhenPaid) {
    setLanguage("en");
    // The program's service, as start-up registers it.
    Services::put<PaymentService>(new PaymentService, true)->setTiming(service.timing());
    // From here the block is used as a user would, by clicking its button, and not through the
    // fixture's start().
    SalesCartController& c = cartOf100();
    QDialog paymentDialog;
    // The dialog is the parent and deletes the block, so the plain pointer is valid as long as
    // paymentDialog is.
    auto* block = new CardPaymentBlock(&c, &paymentDialog, &paymentDialog);
    paymentDialog.show();
    ASSERT_FALSE(block->isHidden()) << "Moyasar is on";
    EXPECT_EQ(block->payButton()->text(), "📱 Online payment (Moyasar)");
    EXPECT_TRUE(block->cancelButton()->isHidden());
    replyCreated();
    replyStatus("initiated");
    QTest::mouseClick(block->payButton(), Qt::LeftButton);
    // The cancel button appears once the link exists, which makes it the sign that the flow has
    // reached its wait.
    ASSERT_TRUE(waitFor([&] { return block->cancelButton()->isVisible(); }));
    EXPECT_FALSE(block->payButton()->isEnabled());
    EXPECT_TRUE(block->payButton()->text().endsWith("Waiting for payment...")) << block->payButton()->text().toStdString();
    replyStatus("paid");
    // Closing the dialog and showing "Paid" are separate steps, so each has its own wait.
    ASSERT_TRUE(waitFor([&] { return !paymentDialog.isVisible(); }, 6000));
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().title == "Paid"; }));
    EXPECT_EQ(count("sales_invoices"), 1);
    // The flow can be found again through the cart, so code that knows only the cart reaches the
    // same one as the block.
    EXPECT_EQ(CardPaymentFlow::of(&c), block->flow()) << "one flow per cart";

    prefs().setBool("moyasar_enabled", false);
    CardPaymentBlock hidden(&c, nullptr);
    EXPECT_TRUE(hidden.isHidden()) << "no block while Moyasar is off";
}

}  // namespace
