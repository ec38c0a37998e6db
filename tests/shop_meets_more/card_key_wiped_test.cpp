// The merchant's card-payment key read for a payment is wiped once its
// request is built, without taking it from a request still being sent.
#include "shop_meets_more_fixture.h"

#include "core/services/my_services.h"
#include "core/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "support/fake_company_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QDateTime>
#include <QFile>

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
    const auto holdsAt = [&latin1](const QByteArray& bytes, qsizetype at) {
        for (qsizetype i = 0; i < latin1.size(); ++i)
            if (bytes.at(at + 2 * i) != latin1.at(i) || bytes.at(at + 2 * i + 1) != '\0') return false;
        return true;
    };
    QFile maps("/proc/self/maps");
    QFile mem("/proc/self/mem");
    if (!maps.open(QIODevice::ReadOnly) || !mem.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return true;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 5 || !f.at(1).startsWith("rw")) continue;
        if (f.size() >= 6 && f.at(5) != "[heap]" && !f.at(5).isEmpty()) continue;
        const QList<QByteArray> range = f.at(0).split('-');
        const quint64 from = range.at(0).toULongLong(nullptr, 16), to = range.at(1).toULongLong(nullptr, 16);
        if (!mem.seek(qint64(from))) continue;
        const QByteArray bytes = mem.read(qint64(to - from));
        for (qsizetype at = 0; at + 2 * latin1.size() <= bytes.size(); at += 2)
            if (holdsAt(bytes, at)) return true;
    }
    return false;
}

}  // namespace

// Once a payment's link is made, the key read for it is nowhere left in
// memory (the test itself holds it only as bytes).
TEST_F(WhatTheShopMeets, TheCardKeyIsNotLeftInMemoryOnceTheLinkIsMade) {
    FakeCompanyServer server;
    ASSERT_TRUE(payThrough(server));
    const QByteArray key = "sk_live_" + QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "Qx7";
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
