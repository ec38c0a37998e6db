// The merchant's card-payment key read for a payment is wiped once its
// request is built, without taking it from a request still being sent.
#include "shop_meets_more_fixture.h"
#include "core/functions/app_clock.h"

#include "core/services/my_services.h"
#include "data/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "support/fake_company_server.h"
#include "support/process_memory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>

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

// Card payments on, through the stand-in vendor's service.
bool payThrough(FakeCompanyServer& server) {
    if (!server.listen()) return false;
    prefs().setString("cloud_api_url", server.baseUrl());
    prefs().setBool("moyasar_enabled", true);
    return true;
}

}  // namespace

TEST_F(WhatTheShopMeets, WipingTheCardKeyLeavesEveryRequestItsKey) {
    FakeCompanyServer server;
    ASSERT_TRUE(payThrough(server));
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

namespace {

// Whether the process's own writable memory (heap and anonymous mappings)
// holds the text as the program keeps texts (UTF-16).
bool memoryHolds(const QByteArray& latin1) {
    // Compared character by character: a wide copy made here would be found.
    const auto holds = [&latin1](const unsigned char* bytes, std::size_t size) {
        const std::size_t wide = 2 * std::size_t(latin1.size());
        for (std::size_t at = 0; at + wide <= size; at += 2) {
            qsizetype i = 0;
            while (i < latin1.size() && bytes[at + 2 * i] == uchar(latin1.at(i)) && bytes[at + 2 * i + 1] == 0) ++i;
            if (i == latin1.size()) return true;
        }
        return false;
    };
    return ProcessMemory::mappingsHolding(ProcessMemory::Mappings::HeapAndAnonymous, 2 * latin1.size(), holds) != 0;
}

}  // namespace

// Once a payment's link is made, the key read for it is nowhere left in
// memory (the test itself holds it only as bytes).
TEST_F(WhatTheShopMeets, TheCardKeyIsNotLeftInMemoryOnceTheLinkIsMade) {
    FakeCompanyServer server;
    ASSERT_TRUE(payThrough(server));
    const QByteArray key = "sk_live_" + QByteArray::number(AppClock::nowMSecs(), 36) + "Qx7";
    QString stored = QString::fromLatin1(key);
    ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", stored));
    SecretStore::wipe(stored);
    ASSERT_FALSE(memoryHolds(key)) << "the test's own copy";
    server.replyJson(PaymentService::kFolder + PaymentService::kCreatePath,
                     QJsonObject{{"status", "success"}, {"invoice_id", "pay_9"}, {"url", "https://p/9"}});
    PaymentService service;
    std::optional<PaymentLinkResult> result;
    service.createMoyasarLink("Invoice 9", "1700000000009", 12.5, [&](const PaymentLinkResult& r) { result = r; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 5000));
    EXPECT_TRUE(result->success);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.last().body.contains(key));
    EXPECT_FALSE(memoryHolds(key));
    SecretStore::instance().remove("moyasar_secret_key");
}
