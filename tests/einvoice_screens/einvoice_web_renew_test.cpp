/*
 * Checks the certificate renewal request end to end: the fake server is given a reply, renew()
 * blocks until the callback has run, and the test compares the answer map and the recorded
 * request. The server must be started before the first renew().
 */
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "zatca_settings/services/zatca_web_service.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The online renewal against the fake company server: the code alone as
// JSON, the answer decoded whatever the status, failures as error maps.
class EInvoiceWebRenewTest : public NavoTest {
protected:
    void TearDown() override {
        // The limit is set through a static function, so the 300 ms used below would otherwise
        // carry over into later tests.
        ZatcaWebService::setRenewLimitForTesting(ZatcaWebService::kRenewLimitMs);
        AppLink::reset();
        server.reset();
        NavoTest::TearDown();
    }
    QVariantMap renew(const QString& otp) {
        QVariantMap out;
        bool done = false;
        QObject receiver;
        ZatcaWebService::renewCertificate(otp, &receiver, [&](const QVariantMap& a) {
            out = a;
            done = true;
        });
        // With no callback within 6 seconds the map comes back empty, so the status and message
        // checks fail rather than pass by accident.
        waitFor([&] { return done; }, 6000);
        return out;
    }
    std::unique_ptr<FakeCompanyServer> server;
};

TEST_F(EInvoiceWebRenewTest, SendsTheCodeAndReadsTheAnswer) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
    server->replyJson("/zatca/renew.php", QJsonObject{{"status", "success"}, {"certificateExpiry", "2027-01-31"}});
    const QVariantMap a = renew("123456");
    EXPECT_EQ(a.value("status").toString(), "success");
    EXPECT_EQ(a.value("certificateExpiry").toString(), "2027-01-31");
    EXPECT_EQ(server->last().method, "POST");
    EXPECT_EQ(QJsonDocument::fromJson(server->last().body).object(), (QJsonObject{{"otp", "123456"}}));

    server->replyHtmlError("/zatca/renew.php");
    EXPECT_EQ(renew("1").value("message").toString(), QStringLiteral("رد غير صالح"));

    // 300 ms is far below the 6 second wait, so the service's own limit produces the error answer.
    ZatcaWebService::setRenewLimitForTesting(300);
    server->replyNever("/zatca/renew.php");
    const QVariantMap late = renew("1");
    EXPECT_EQ(late.value("status").toString(), "error");
    EXPECT_FALSE(late.value("message").toString().isEmpty());
}

}  // namespace
