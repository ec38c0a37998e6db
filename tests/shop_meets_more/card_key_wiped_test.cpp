// The merchant's card-payment key read for a payment is wiped once its
// request is built, without taking it from a request still being sent.
#include "shop_meets_more_fixture.h"

#include "core/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "support/fake_company_server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kKey = QStringLiteral("sk_test_Wp42merchantKEY");

// Keeps a copy that shares the characters of the key the service read, as
// a request sent later would.
class SeeingPaymentService : public PaymentService {
public:
    QString seen;

protected:
    void requestMoyasarLink(const QString& key, const QString& description, const QString& invoiceReference,
                            double amount, LinkCallback done) override {
        seen = key;
        PaymentService::requestMoyasarLink(key, description, invoiceReference, amount, std::move(done));
    }
};

}  // namespace

TEST_F(WhatTheShopMeets, WipingTheCardKeyLeavesEveryRequestItsKey) {
    FakeCompanyServer server;
    ASSERT_TRUE(server.listen());
    prefs().setString("cloud_api_url", server.baseUrl());
    prefs().setBool("moyasar_enabled", true);
    ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", kKey));
    const QString create = PaymentService::kFolder + PaymentService::kCreatePath;
    const QString check = PaymentService::kFolder + PaymentService::kCheckPath;

    struct Case {
        bool readable;  // the service answers with JSON
    };
    for (const Case k : {Case{true}, Case{false}}) {
        SCOPED_TRACE(k.readable ? "answered" : "unreadable answer");
        server.clearRequests();
        if (k.readable)
            server.replyJson(create, QJsonObject{{"status", "success"}, {"invoice_id", "pay_9"}, {"url", "https://p/9"}});
        else
            server.replyHtmlError(create);
        SeeingPaymentService service;
        service.setTiming({.stepMs = 150, .limitMs = 3000, .createTimeoutMs = 1500, .checkTimeoutMs = 800});
        std::optional<PaymentLinkResult> result;
        service.createMoyasarLink("Invoice 9", "1700000000009", 12.5, [&](const PaymentLinkResult& r) { result = r; });
        EXPECT_EQ(service.seen, kKey) << "a request that keeps the key it was handed keeps it whole";
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 5000));
        EXPECT_EQ(result->success, k.readable);
        EXPECT_FALSE(result->message.value_or("").contains(kKey));
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(QJsonDocument::fromJson(server.last().body).object().value("secret_key").toString(), kKey)
            << "the request went out with the whole key";

        server.clearRequests();
        server.replyJson(check, QJsonObject{{"status", "paid"}});
        std::optional<PaymentCheckResult> checked;
        service.checkPayment("pay_9", [&](const PaymentCheckResult& r) { checked = r; });
        ASSERT_TRUE(waitFor([&] { return checked.has_value(); }, 5000));
        EXPECT_TRUE(checked->isPaid());
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.last().query.queryItemValue("key", QUrl::FullyDecoded), kKey);
    }
    SecretStore::instance().remove("moyasar_secret_key");
}
