#include "customer_display/display_test_client.h"
#include "support/navo_test.h"

#include "core/services/customer_display_address.h"
#include "core/services/customer_display_service.h"
#include "data/model/cart_items_model.h"
#include "support/quiet_wait.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <memory>

namespace {

struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

class CustomerDisplayServiceTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        port = freeDisplayTestPort();
        ASSERT_NE(port, 0);
        service = std::make_unique<CustomerDisplayService>(port);
        service->setInterfaceSource([] { return QList<QList<QHostAddress>>{{QHostAddress(QStringLiteral("10.1.2.3"))}}; });
    }
    void TearDown() override {
        service.reset();
        NavoTest::TearDown();
    }

    HttpAnswer request(const QByteArray& verb, const QString& path, const QByteArray& extraHeader = {}) {
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
        if (!extraHeader.isEmpty()) req.setRawHeader(extraHeader.left(extraHeader.indexOf(':')),
                                                      extraHeader.mid(extraHeader.indexOf(':') + 1).trimmed());
        QNetworkReply* reply = verb == "POST" ? nam.post(req, QByteArray("a=1")) : nam.get(req);
        HttpAnswer answer;
        if (!waitFor([&] { return reply->isFinished(); }, 8000)) {
            ADD_FAILURE() << "no answer for " << verb.constData() << ' ' << path.toStdString();
            reply->abort();
        }
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->rawHeader("Content-Type");
        answer.body = reply->readAll();
        reply->deleteLater();
        return answer;
    }

    std::unique_ptr<DisplayTestClient> connectClient() {
        auto client = std::make_unique<DisplayTestClient>(port);
        EXPECT_TRUE(waitFor([&] { return client->count() >= 1; }, 8000)) << "no first state";
        return client;
    }

    static CartItemsModel cartLine(const QString& ar, const QString& en, double qty, double price, double addons) {
        CartItemsModel line;
        line.items.itemsNameAr = ar;
        line.items.itemsNameEn = en;
        line.quantity = qty;
        line.price = price;
        line.addonsTotal = addons;
        return line;
    }

    quint16 port = 0;
    std::unique_ptr<CustomerDisplayService> service;
    QNetworkAccessManager nam;
};

TEST_F(CustomerDisplayServiceTest, ServesThePageAtItsTwoPathsAndNothingElse) {
    service->start();
    ASSERT_TRUE(service->isRunning());
    QFile asset(QStringLiteral(":/assets/customer_display.html"));
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    const QByteArray page = asset.readAll();

    for (const QString& path : {QStringLiteral("/"), QStringLiteral("/display")}) {
        const HttpAnswer a = request("GET", path);
        EXPECT_EQ(a.status, 200) << path.toStdString();
        EXPECT_EQ(a.contentType, QByteArray("text/html; charset=utf-8")) << path.toStdString();
        EXPECT_EQ(a.body, page) << path.toStdString();
    }
    struct Refused {
        QByteArray verb;
        QString path;
    };
    for (const Refused& r : {Refused{"POST", "/"}, Refused{"GET", "/other"}, Refused{"GET", "/display/x"}, Refused{"GET", "/ws"}}) {
        const HttpAnswer a = request(r.verb, r.path);
        EXPECT_EQ(a.status, 404) << r.verb.constData() << ' ' << r.path.toStdString();
        EXPECT_EQ(a.body, QByteArray("Not found")) << r.verb.constData() << ' ' << r.path.toStdString();
    }
    // A plain request that only claims an upgrade it does not complete is no WebSocket either.
    EXPECT_EQ(service->clientCount(), 0);
}

TEST_F(CustomerDisplayServiceTest, ANewPageFirstGetsTheCurrentStateThenEveryBroadcast) {
    service->start();
    ASSERT_TRUE(service->isRunning());
    auto first = connectClient();
    ASSERT_EQ(first->count(), 1);
    EXPECT_EQ(QString::fromUtf8(first->texts().at(0)),
              QStringLiteral(R"({"type":"idle","company":"","logo":"","message_ar":"أهلاً وسهلاً","message_en":"Welcome"})"));

    service->updateCart(QStringLiteral("متجر"),
                        {cartLine("قهوة", "Coffee", 2, 7.5, 3).displayLine(),
                         cartLine("كعك", "Cake", 1, 4, 1.25).displayLine()},
                        QString(), 23.25, 3.49, 0.5, 26.24);
    ASSERT_TRUE(waitFor([&] { return first->count() == 2; }));
    const QByteArray cartText = first->texts().at(1);
    EXPECT_EQ(sentKeyOrder(cartText), (QStringList{"type", "company", "logo", "items", "total", "tax", "discount", "final_amount"}));
    const QJsonObject cart = first->last();
    const QJsonArray items = cart.value("items").toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(sentKeyOrder(QJsonDocument(items.at(0).toObject()).toJson(QJsonDocument::Compact)).size(), 4);
    EXPECT_TRUE(cartText.contains(R"({"name":"قهوة","quantity":2,"price":7.5,"total":18})"));
    EXPECT_DOUBLE_EQ(items.at(1).toObject().value("total").toDouble(), 5.25);
    for (const char* key : {"total", "tax", "discount", "final_amount"})
        EXPECT_TRUE(cart.value(key).isDouble()) << key;
    EXPECT_DOUBLE_EQ(cart.value("final_amount").toDouble(), 26.24);

    // A page that joins later starts from the cart, not from the welcome screen.
    auto second = connectClient();
    EXPECT_EQ(second->texts().at(0), cartText);

    service->showPayment(26.24, 30, 3.76);
    ASSERT_TRUE(waitFor([&] { return first->count() == 3 && second->count() == 2; }));
    EXPECT_EQ(sentKeyOrder(first->texts().at(2)), (QStringList{"type", "logo", "final_amount", "received", "change"}));
    EXPECT_DOUBLE_EQ(second->last().value("change").toDouble(), 3.76);

    service->showPaymentQr(QStringLiteral("https://pay.example/abc"), 26.24);
    service->showIdle(QStringLiteral("متجر"), QStringLiteral("Shop"), QString());
    ASSERT_TRUE(waitFor([&] { return first->count() == 5; }));
    EXPECT_EQ(sentKeyOrder(first->texts().at(3)), (QStringList{"type", "logo", "final_amount", "qr_url"}));
    EXPECT_EQ(sentKeyOrder(first->texts().at(4)), (QStringList{"type", "company", "company_en", "logo", "message_ar", "message_en"}));

    // A page that goes away leaves the list; the others keep receiving.
    second->close();
    ASSERT_TRUE(waitFor([&] { return service->clientCount() == 1; }));
    service->showThankYou();
    ASSERT_TRUE(waitFor([&] { return first->lastType() == "thankyou"; }));
}

TEST_F(CustomerDisplayServiceTest, ThankYouReturnsToIdleOnceAndNeverCoversTheNextCart) {
    service->start();
    auto client = connectClient();
    service->updateCart(QStringLiteral("متجر"), {}, QString(), 1, 0, 0, 1);
    service->showThankYou();
    ASSERT_TRUE(waitFor([&] { return client->lastType() == "thankyou"; }));
    EXPECT_EQ(QString::fromUtf8(client->texts().last()),
              QStringLiteral(R"({"type":"thankyou","logo":"","message_ar":"شكراً لزيارتكم","message_en":"Thank you!"})"));
    ASSERT_TRUE(waitFor([&] { return client->lastType() == "idle"; }, 5000));
    EXPECT_EQ(client->last().value("company").toString(), QString());
    EXPECT_FALSE(client->last().contains("company_en"));

    // The next customer's cart arrives a second after the thank-you: it stays.
    service->showThankYou();
    waitForNothing(1000);
    service->updateCart(QStringLiteral("متجر"), {}, QString(), 2, 0, 0, 2);
    const int countAfterCart = [&] { waitFor([&] { return client->lastType() == "cart"; }); return client->count(); }();
    waitForNothing(3000);
    EXPECT_EQ(client->count(), countAfterCart);
    EXPECT_EQ(client->lastType(), QStringLiteral("cart"));

    // Two thank-yous in a row give one return to idle, timed from the second.
    service->showThankYou();
    waitForNothing(2000);
    service->showThankYou();
    waitForNothing(2000);
    EXPECT_EQ(client->lastType(), QStringLiteral("thankyou"));
    ASSERT_TRUE(waitFor([&] { return client->lastType() == "idle"; }, 3000));
    waitForNothing(1500);
    int idles = 0;
    for (int i = countAfterCart; i < client->count(); ++i) idles += client->at(i).value("type").toString() == "idle";
    EXPECT_EQ(idles, 1);
}

TEST_F(CustomerDisplayServiceTest, StoppingClosesEveryPageAndStartingAgainServesTheLastState) {
    service->start();
    ASSERT_TRUE(service->isRunning());
    EXPECT_EQ(service->displayUrl(), QStringLiteral("http://10.1.2.3:%1").arg(port));
    auto first = connectClient();
    auto second = connectClient();
    ASSERT_TRUE(waitFor([&] { return service->clientCount() == 2; }));
    service->updateCart(QStringLiteral("A"), {}, QString(), 5, 0, 0, 5);
    ASSERT_TRUE(waitFor([&] { return first->lastType() == "cart" && second->lastType() == "cart"; }));
    service->stop();
    EXPECT_FALSE(service->isRunning());
    EXPECT_EQ(service->clientCount(), 0);
    ASSERT_TRUE(waitFor([&] { return first->closed() && second->closed(); }, 3000));
    EXPECT_EQ(request("GET", "/").status, 0);  // nobody listens
    service->stop();  // stopping again changes nothing
    EXPECT_FALSE(service->isRunning());

    service->start();
    ASSERT_TRUE(service->isRunning());
    auto late = connectClient();
    EXPECT_EQ(late->lastType(), QStringLiteral("cart"));
    EXPECT_EQ(request("GET", "/display").status, 200);
    service->start();  // a second start while running changes nothing
    EXPECT_TRUE(service->isRunning());
}

TEST(CustomerDisplayAddressTest, PrefersTheHomeNetworkAddressAndIgnoresLoopbackAndLinkLocal) {
    using L = QList<QList<QHostAddress>>;
    const auto a = [](const char* s) { return QHostAddress(QString::fromLatin1(s)); };
    struct Case {
        const char* name;
        L interfaces;
        QString expected;
    };
    const Case cases[] = {
        {"192.168 later wins", L{{a("10.0.0.5")}, {a("192.168.1.7")}}, "192.168.1.7"},
        {"first seen without 192.168", L{{a("10.0.0.5")}, {a("172.16.0.3")}}, "10.0.0.5"},
        {"within one interface", L{{a("172.16.0.3"), a("192.168.0.9")}}, "192.168.0.9"},
        {"loopback only", L{{a("127.0.0.1")}}, ""},
        {"nothing at all", L{}, ""},
        {"IPv6 and link-local skipped", L{{a("::1"), a("fe80::1"), a("169.254.3.4")}, {a("10.9.9.9")}}, "10.9.9.9"},
        {"192.168 after loopback", L{{a("127.0.0.1"), a("192.168.42.129")}}, "192.168.42.129"},
    };
    for (const Case& c : cases) EXPECT_EQ(CustomerDisplayAddress::choose(c.interfaces), c.expected) << c.name;

    CustomerDisplayService display(CustomerDisplayService::kPort);
    EXPECT_EQ(display.displayUrl(), QStringLiteral("http://:8765"));
}

TEST_F(CustomerDisplayServiceTest, LogoBecomesADataUrlOrPassesThroughOrVanishes) {
    const QByteArray bytes("\x89PNG\r\n\x1a\nlogo-bytes", 18);
    const auto fileWith = [&](const QString& name) {
        const QString path = tempPath() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString b64 = QString::fromLatin1(bytes.toBase64());
    struct Case {
        QString path;
        QString expected;
    };
    const QString gone = fileWith(QStringLiteral("gone.png"));
    QFile::remove(gone);
    const Case cases[] = {
        {fileWith("LOGO.PNG"), "data:image/png;base64," + b64},
        {fileWith("logo.jpg"), "data:image/jpeg;base64," + b64},
        {fileWith("logo"), "data:image/jpeg;base64," + b64},
        {fileWith("img_1.png"), "data:image/png;base64," + b64},
        {"http://shop.example/upload/logo/a.png", "http://shop.example/upload/logo/a.png"},
        {"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
        {gone, ""},
        {tempPath(), ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CustomerDisplayService::_logoToBase64(c.path), c.expected) << c.path.toStdString();

    // A cart with a missing logo still goes out, with an empty logo.
    service->start();
    auto client = connectClient();
    service->updateCart(QStringLiteral("A"), {}, gone, 1, 0, 0, 1);
    ASSERT_TRUE(waitFor([&] { return client->lastType() == "cart"; }));
    EXPECT_EQ(client->last().value("logo").toString(), QString());
}

}  // namespace
