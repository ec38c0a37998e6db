/*
 * Runs the payment service against a scripted fake server, from creating a payment link, through
 * single status checks, to the repeated checks of a wait and its cancel. A test scripts the reply
 * for a path, makes the call, and waits until the callback has filled an optional. The assertions
 * then look at that result and at the requests the server recorded. Loops that count requests
 * clear the record at the start of each case, because server and service are shared between cases.
 * A single check reports a failure at once, while the wait takes the same failure as a reason to
 * ask again.
 */
#include "cart_dialogs/card_payment_fixture.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <optional>

namespace {

class CardPaymentLinkTest : public CardPaymentTest {
protected:
    // Turns the callback into a return value: the callback fills the optional, and waitFor returns
    // on that or after 4000 ms. An empty optional means no callback came in time, which is
    // different from a result whose success is false, so callers assert has_value() before reading
    // it.
    std::optional<PaymentLinkResult> createLink(PaymentService& s, double amount) {
        std::optional<PaymentLinkResult> out;
        s.createMoyasarLink("Invoice 5", "1700000000005", amount, [&](const PaymentLinkResult& r) { out = r; });
        waitFor([&] { return out.has_value(); }, 4000);
        return out;
    }
};

TEST_F(CardPaymentLinkTest, CreateSendsThePeersFieldsInTheirOrderWithTheAmountInHalalas) {
    struct Case {
        double riyals;
        qint64 halalas;
    };
    // Amounts go to the nearest halala, with halves rounded up. 0.125 riyals is 12.5 halalas and
    // is sent as 13, 0.005 is 0.5 and becomes 1, and 99.994 is 9999.4 and drops to 9999.
    // Truncating would send 12 and 0 for the two halves.
    const QList<Case> cases{{0.125, 13}, {10, 1000}, {0.005, 1}, {99.994, 9999}};
    // The body is still expected to say SAR, so this preference must have no influence on the
    // request.
    prefs().setString("currency", "USD");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.riyals);
        server.clearRequests();
        replyCreated();
        const auto r = createLink(service, c.riyals);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->success);
        EXPECT_EQ(r->paymentId.value_or(""), "pay_77");
        EXPECT_EQ(r->url.value_or(""), "https://pay.example/p/77");
        ASSERT_EQ(server.requests().size(), 1);
        const FakeCompanyServer::Request sent = server.last();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, createPath());
        EXPECT_TRUE(sent.header("content-type").startsWith("application/json"));
        // QJsonObject keeps its keys sorted, so the sending order can only be read from the raw
        // bytes. The parsed object below confirms the values, not the order.
        EXPECT_EQ(sentKeyOrder(sent.body),
                  (QStringList{"secret_key", "amount", "currency", "description", "invoice_id", "callback_url"}));
        const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
        EXPECT_EQ(body.value("secret_key").toString(), kKey);
        EXPECT_TRUE(body.value("amount").isDouble());
        EXPECT_EQ(qint64(body.value("amount").toDouble()), c.halalas);
        EXPECT_EQ(body.value("currency").toString(), "SAR");
        EXPECT_EQ(body.value("description").toString(), "Invoice 5");
        EXPECT_EQ(body.value("invoice_id").toString(), "1700000000005");
        EXPECT_EQ(body.value("callback_url").toString(), server.baseUrl() + "/navo_api/payment/payment_webhook.php");
    }
}

// A JSON reply without a usable link gives the server's own message, or kLinkFailed if it has
// none. A reply that cannot be parsed, or no reply at all, gives a text starting with
// kConnectionError. Success needs both the id and the page address, so a "success" status with one
// of them missing is still a failure.
TEST_F(CardPaymentLinkTest, ARefusedOrUnreadableCreateGivesNoLinkAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> script;
        QString message;  // exact, or the start when startsOnly
        bool startsOnly;
    };
    const QList<Case> cases{
        {"refusal with a message",
         [&] { server.replyJson(createPath(), QJsonObject{{"status", "error"}, {"message", "Card gateway down"}}); },
         "Card gateway down", false},
        {"refusal without a message", [&] { server.replyJson(createPath(), QJsonObject{{"status", "error"}}); },
         PaymentService::kLinkFailed, false},
        {"refusal with an error status",
         [&] {
             // An HTTP error status does not hide the body: the message is read from the JSON just
             // as it is with a normal status.
             server.setReply(createPath(), {.status = 400, .body = R"({"status":"error","message":"Bad amount"})"});
         },
         "Bad amount", false},
        {"success without an id",
         [&] { server.replyJson(createPath(), QJsonObject{{"status", "success"}, {"url", "https://pay.example/x"}}); },
         PaymentService::kLinkFailed, false},
        {"success without a page",
         [&] { server.replyJson(createPath(), QJsonObject{{"status", "success"}, {"invoice_id", "p9"}}); },
         PaymentService::kLinkFailed, false},
        {"text that is not JSON", [&] { server.replyRaw(createPath(), "<html>502 Bad Gateway</html>"); },
         PaymentService::kConnectionError, true},
        {"no answer", [&] { server.replyNever(createPath()); }, PaymentService::kConnectionError, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        // In the "no answer" case the callback comes only once the service gives up on the
        // request, so its create timeout has to stay below the 4000 ms that createLink waits.
        const auto r = createLink(service, 12);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->success);
        EXPECT_FALSE(r->paymentId.has_value() && r->url.has_value() && r->success);
        const QString message = r->message.value_or("");
        if (c.startsOnly) {
            EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        } else {
            EXPECT_EQ(message, c.message);
        }
        // The key is part of the create request, so an error text that quoted the request would
        // expose it to whoever reads the message.
        EXPECT_FALSE(message.contains(kKey));
    }
}

TEST_F(CardPaymentLinkTest, TheKeyNeverTravelsInClearToAnotherMachine) {
    // Plain http to another host: refused before anything is sent; the
    // same address on this machine is allowed (the tests' own server).
    prefs().setString("cloud_api_url", "http://payments.example.com");
    const auto r = createLink(service, 5);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->success);
    EXPECT_TRUE(r->message.value_or("").startsWith(PaymentService::kConnectionError));
    EXPECT_EQ(server.requests().size(), 0);

    std::optional<PaymentCheckResult> checked;
    // A check carries the key in its query, so it falls under the same rule. The refusal still
    // reaches the callback, as the status "error", and the caller is not left waiting.
    service.checkPayment("p1", [&](const PaymentCheckResult& c) { checked = c; });
    ASSERT_TRUE(waitFor([&] { return checked.has_value(); }));
    EXPECT_EQ(checked->status, "error");
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(CardPaymentLinkTest, ACheckSendsTheIdAndKeyAsQueryAndReadsAnyStatus) {
    struct Case {
        const char* name;
        std::function<void()> script;
        QString status;
    };
    // A status the server names is passed on unchanged, including "initiated", which is not
    // settled. A missing status, text that is not JSON, a 500 and silence all become "error".
    const QList<Case> cases{
        {"paid", [&] { replyStatus("paid"); }, "paid"},
        {"failed", [&] { replyStatus("failed"); }, "failed"},
        {"not settled yet", [&] { replyStatus("initiated"); }, "initiated"},
        {"no status", [&] { server.replyJson(checkPath(), QJsonObject{{"id", "x"}}); }, "error"},
        {"not JSON", [&] { server.replyRaw(checkPath(), "oops"); }, "error"},
        {"server error", [&] { server.replyStatus(checkPath(), 500); }, "error"},
        {"no answer", [&] { server.replyNever(checkPath()); }, "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        c.script();
        std::optional<PaymentCheckResult> r;
        // The space and the ampersand test the query encoding. Sent raw, the ampersand would end
        // the id at "pay 7" and start a second parameter named x.
        service.checkPayment("pay 7&x", [&](const PaymentCheckResult& got) { r = got; });
        ASSERT_TRUE(waitFor([&] { return r.has_value(); }));
        EXPECT_EQ(r->status, c.status);
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.last().method, "GET");
        EXPECT_EQ(server.last().path, checkPath());
        EXPECT_EQ(server.last().query.queryItemValue("id", QUrl::FullyDecoded), "pay 7&x");
        EXPECT_EQ(server.last().query.queryItemValue("key", QUrl::FullyDecoded), kKey);
    }
}

// The three unsettled or failed answers must each lead to another check, and "paid" on the fourth
// ends the wait, hence exactly four recorded times.
TEST_F(CardPaymentLinkTest, TheWaitChecksEveryStepAndFailedChecksDoNotEndIt) {
    QElapsedTimer clock;
    QList<qint64> checkTimes;
    // Each request is answered with what is scripted when it arrives:
    // not settled, text, a server error, then paid.
    QObject::connect(&server, &FakeCompanyServer::requestReceived, &server, [&](const QString&) {
        checkTimes.append(clock.elapsed());
        if (checkTimes.size() == 1) replyStatus("initiated");
        if (checkTimes.size() == 2) server.replyRaw(checkPath(), "not json");
        if (checkTimes.size() == 3) server.replyStatus(checkPath(), 502);
        if (checkTimes.size() == 4) replyStatus("paid");
    });
    std::optional<PaymentCheckResult> result;
    // The clock starts just before the wait, so the first recorded time is the delay before the
    // first check.
    clock.start();
    service.waitForPayment("pay_77", [&](const PaymentCheckResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 6000));
    EXPECT_EQ(result->status, "paid");
    ASSERT_EQ(checkTimes.size(), 4);
    EXPECT_GE(checkTimes.first(), 140) << "the first check comes one step after the start";
    for (int i = 1; i < checkTimes.size(); ++i) EXPECT_GE(checkTimes[i] - checkTimes[i - 1], 140);
}

TEST_F(CardPaymentLinkTest, TheWaitGivesUpAfterItsLimitWithTimeout) {
    // With a reply that stays "initiated", nothing but the 500 ms limit can end this wait.
    service.setTiming({.stepMs = 60, .limitMs = 500, .createTimeoutMs = 1500, .checkTimeoutMs = 800});
    replyStatus("initiated");
    std::optional<PaymentCheckResult> result;
    QElapsedTimer clock;
    clock.start();
    service.waitForPayment("pay_77", [&](const PaymentCheckResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 6000));
    EXPECT_EQ(result->status, "timeout");
    EXPECT_GE(clock.elapsed(), 500);
    const int checks = server.count(checkPath());
    // One check per step until the limit, and one started after it.
    EXPECT_GE(checks, 2);
    // 500 / 60 is 8 in whole numbers, so the upper bound is 10 checks. More than that would mean
    // checks are sent faster than one per step.
    EXPECT_LE(checks, 500 / 60 + 2);
}

// A cancel does not drop a check that is already on its way. Its answer is still read: "paid" or
// "failed" is reported as it is, and only an unsettled answer turns into "cancelled". Otherwise a
// payment that went through could be reported as cancelled.
TEST_F(CardPaymentLinkTest, ACancelEndsTheWaitUnlessTheCheckInFlightSettlesIt) {
    struct Case {
        const char* name;
        QString inFlightStatus;
        QString expected;
    };
    const QList<Case> cases{{"paid wins", "paid", "paid"},
                            {"failed wins", "failed", "failed"},
                            {"pending yields to the cancel", "initiated", "cancelled"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        // The order matters here. The check is held at the server, the cancel arrives while it is
        // pending, and only then is the answer chosen and released.
        server.hold(checkPath());
        std::optional<PaymentCheckResult> result;
        service.waitForPayment("pay_77", [&](const PaymentCheckResult& r) { result = r; });
        ASSERT_TRUE(waitFor([&] { return server.heldCount(checkPath()) == 1; }));
        EXPECT_TRUE(service.cancelPayment());
        replyStatus(c.inFlightStatus);
        server.release(checkPath());
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        EXPECT_EQ(result->status, c.expected);
        EXPECT_EQ(server.count(checkPath()), 1) << "no check after the cancel was noticed";
    }
    // A cancel pressed while no wait runs does not stop the next one.
    service.cancelPayment();
    replyStatus("paid");
    std::optional<PaymentCheckResult> next;
    service.waitForPayment("pay_78", [&](const PaymentCheckResult& r) { next = r; });
    ASSERT_TRUE(waitFor([&] { return next.has_value(); }));
    EXPECT_EQ(next->status, "paid");
}

}  // namespace
