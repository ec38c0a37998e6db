#include "core/class/crud.h"
#include "core/class/secure_http_client.h"
#include "core/class/server_credential.h"
#include "network/test_certificates.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTest>

#include <memory>

#include <optional>

namespace {

class TlsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        testCa = TestCertificates::makeAuthority(QStringLiteral("NAVO Test CA"));
        otherCa = TestCertificates::makeAuthority(QStringLiteral("Unrelated CA"));
        ASSERT_FALSE(testCa.isNull());
        ASSERT_FALSE(otherCa.isNull());
        const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), testCa);
        ASSERT_FALSE(leaf.isNull());
        server.useTls(leaf.certificate, leaf.key);
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(server.baseUrl().startsWith(QStringLiteral("https://")));
        server.replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                         QJsonObject{{QStringLiteral("status"), QStringLiteral("success")}});
    }

    CrudResult post() {
        std::optional<CrudResult> out;
        QObject receiver;
        crud.postData(server.baseUrl() + QStringLiteral("/company_info/viewcompanyinfo.php"), {}, &receiver,
                      [&](const CrudResult& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
        return out.value_or(CrudResult{});
    }

    TestIdentity testCa;
    TestIdentity otherCa;
    FakeCompanyServer server;
    Crud crud;
};

}  // namespace

TEST_F(TlsTest, OnlyTheTrustedBundleDecidesWhetherTheServerIsAccepted) {
    SecureHttpClient::setTrustedCertificates({testCa.certificate});
    CrudResult r = post();
    EXPECT_EQ(r.status, StatusRequest::success) << r.error.toStdString();
    EXPECT_EQ(server.count(QStringLiteral("/company_info/viewcompanyinfo.php")), 1);

    // The same server, now with a bundle that holds only an unrelated
    // authority: the handshake fails before any request reaches it.
    SecureHttpClient::setTrustedCertificates({otherCa.certificate});
    r = post();
    EXPECT_EQ(r.status, StatusRequest::serverException);
    EXPECT_EQ(server.count(QStringLiteral("/company_info/viewcompanyinfo.php")), 1);

    SecureHttpClient::setTrustedCertificates({otherCa.certificate, testCa.certificate});
    EXPECT_EQ(post().status, StatusRequest::success);
}

// The process's default trust is what any Qt request uses unless told
// otherwise; here it is made to trust the test authority, so only a client
// that keeps to its own bundle can refuse the server.
TEST_F(TlsTest, AnAuthorityTheProcessTrustsIsRefusedUnlessTheBundleHoldsIt) {
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
    QSslConfiguration trusting = before;
    trusting.addCaCertificates({testCa.certificate});
    QSslConfiguration::setDefaultConfiguration(trusting);
    const QString path = QStringLiteral("/company_info/viewcompanyinfo.php");

    // Qt's defaults now accept the server...
    QNetworkAccessManager plain;
    std::unique_ptr<QNetworkReply> reply(plain.post(QNetworkRequest(QUrl(server.baseUrl() + path)), QByteArray()));
    ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }, 10000));
    ASSERT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    ASSERT_EQ(server.count(path), 1);

    // ...and ours does not: the shipped bundle, loaded on first use, does
    // not hold the test authority.
    ASSERT_FALSE(SecureHttpClient::isInitialized());
    CrudResult r = post();
    EXPECT_EQ(r.status, StatusRequest::serverException) << r.error.toStdString();
    EXPECT_TRUE(SecureHttpClient::isInitialized());
    EXPECT_EQ(server.count(path), 1);

    // Nor with a bundle of another authority.
    SecureHttpClient::setTrustedCertificates({otherCa.certificate});
    EXPECT_EQ(post().status, StatusRequest::serverException);
    EXPECT_EQ(server.count(path), 1);
}

// The trust context starts from an empty configuration: whatever the
// process's default holds (authorities, a protocol floor) is not taken over,
// and only the bundle's authorities are there.
TEST_F(TlsTest, TrustContextTakesNothingFromTheProcessDefault) {
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    const auto restore = qScopeGuard([before] { QSslConfiguration::setDefaultConfiguration(before); });
    QSslConfiguration changed = before;
    changed.addCaCertificates({otherCa.certificate});
    changed.setProtocol(QSsl::TlsV1_3OrLater);
    QSslConfiguration::setDefaultConfiguration(changed);

    ASSERT_TRUE(SecureHttpClient::initialize());
    const QSslConfiguration ours = SecureHttpClient::configuration();
    QFile bundle(QStringLiteral(":/assets/cert/cacert.pem"));
    ASSERT_TRUE(bundle.open(QIODevice::ReadOnly));
    EXPECT_EQ(ours.caCertificates(), QSslCertificate::fromData(bundle.readAll(), QSsl::Pem));
    EXPECT_FALSE(ours.caCertificates().contains(otherCa.certificate));
    EXPECT_EQ(ours.protocol(), QSslConfiguration().protocol());
    EXPECT_EQ(ours.peerVerifyMode(), QSslSocket::VerifyPeer);
    EXPECT_EQ(SecureHttpClient::configuration(), ours);
}

TEST_F(TlsTest, UploadOverHttpsCarriesTheCredential) {
    SecureHttpClient::setTrustedCertificates({testCa.certificate});
    ServerCredential::setCredential(QStringLiteral("IDENTIFIER1:key"));
    const QString file = tempPath() + QStringLiteral("/logo.png");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("png");
    f.close();
    std::optional<CrudResult> out;
    QObject receiver;
    crud.addRequestWithImageOne(server.baseUrl() + QStringLiteral("/company_info/editcompanyinfo.php"), {}, file, &receiver,
                                [&](const CrudResult& r) { out = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
    EXPECT_TRUE(out->isSuccess()) << out->error.toStdString();
    EXPECT_EQ(server.last().header(QStringLiteral("authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("IDENTIFIER1:key").toBase64()));
}
