// A card payment by link over the online cart: once paid, the sale goes to
// the company server as a card sale, once, and the cart is emptied.
#include "online_pos/online_pos_fixture.h"

#include "core/class/secure_http_client.h"
#include "controller/payment/card_payment_flow.h"
#include "data/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "support/test_certificates.h"
#include "support/client_replies.h"

namespace {

// Two fake servers take part: the base fixture's company server receives the sale, and the gateway
// answers for the payment service over TLS.
class OnlineCardPaymentTest : public OnlinePosTest {
protected:
    void SetUp() override {
        OnlinePosTest::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so it has to be checked
        // for here before going on.
        if (HasFatalFailure()) return;
        const TestIdentity ca = TestCertificates::makeAuthority(QStringLiteral("NAVO Online Payment CA"));
        ASSERT_FALSE(ca.isNull());
        const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), ca);
        ASSERT_FALSE(leaf.isNull());
        gateway.useTls(leaf.certificate, leaf.key);
        ASSERT_TRUE(gateway.listen());
        SecureHttpClient::setTrustedCertificates({ca.certificate});
        prefs().setString("cloud_api_url", gateway.baseUrl());
        prefs().setBool("moyasar_enabled", true);
        ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", "sk_test_online"));
        // The 3 second limit ends well inside the 8 seconds the test waits, so even an unpaid link
        // would finish in time.
        payments.setTiming({.stepMs = 150, .limitMs = 3000, .createTimeoutMs = 1500, .checkTimeoutMs = 800});
        gateway.replyJson(PaymentService::kFolder + PaymentService::kCreatePath,
                          QJsonObject{{"status", "success"}, {"invoice_id", "pay_9"}, {"url", "https://pay.example/9"}});
    }
    // The flow goes first, as it was given pointers to the cart and the payment service. The
    // secret and the trusted certificate are removed so that later tests do not inherit them.
    void TearDown() override {
        flow.reset();
        SecretStore::instance().remove("moyasar_secret_key");
        SecureHttpClient::reset();
        OnlinePosTest::TearDown();
    }

    FakeCompanyServer gateway;
    PaymentService payments;
    std::unique_ptr<CardPaymentFlow> flow;
};

}  // namespace

TEST_F(OnlineCardPaymentTest, APaidLinkPostsOneCardSaleAndEmptiesTheCart) {
    setLanguage("en");
    SalesCartController& c = makeCart();
    // With no tax the amount sent is exactly the line's 100.
    c.taxEnabled = false;
    c.taxPercentController.setText("0");
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    // Starting from cash shows that the flow itself turns the sale into a card payment.
    c.paymentKind = "cash_payment";
    gateway.replyJson(PaymentService::kFolder + PaymentService::kCheckPath, QJsonObject{{"status", "paid"}});
    std::optional<QString> ended;
    bool open = true;
    flow = std::make_unique<CardPaymentFlow>(&c, &payments);
    QObject::connect(flow.get(), &CardPaymentFlow::finished, flow.get(), [&ended](const QString& s) { ended = s; });
    // The flow sees the dialog only through these callbacks; closing it clears the flag that the
    // open check reads.
    flow->_startElectronicPayment({.redraw = [] {}, .isOpen = [&open] { return open; }, .close = [&open] { open = false; }});
    ASSERT_TRUE(waitFor([&] { return ended.has_value(); }, 8000));
    EXPECT_EQ(*ended, "paid");
    EXPECT_FALSE(open);
    ASSERT_TRUE(waitFor([&] { return sales() == 1 && c.cartItems.isEmpty() && !c.isSaving; }, 6000));
    QMap<QString, QString> sent;
    for (const auto& [k, v] : sentFields(requestsTo(kSale).first())) sent.insert(k, v);
    EXPECT_EQ(sent["selected_payment_method"], "cash");
    EXPECT_EQ(sent["selected_network_or_cash_payment"], "network_payment");
    EXPECT_EQ(sent["final_amount"], "100.0");
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&c); }));
    // Counted again once nothing is in flight, so that a second post arriving late would show.
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(c.paymentKind, "network_payment");
}
