/*
 * Sets up a cart sale whose card payments go to a local TLS server, and gives tests helpers to
 * script the link and check replies, connect a customer display page and capture standard output.
 * SetUp() starts the server before its address goes into the preferences, where the payment
 * service is to find it. What the display sends is collected by the connected page and read back
 * by type.
 */
#pragma once

#include "customer_display/display_test_client.h"
#include "cart_dialogs/cart_sale_fixture.h"
#include "support/fake_company_server.h"
#include "support/test_certificates.h"

#include "core/class/secure_http_client.h"
#include "core/services/customer_display_service.h"
#include "core/services/error_log_service.h"
#include "data/services/payment/payment_service.h"
#include "core/services/secret_store.h"
#include "core/services/service_registry.h"

#include <QFile>
#include <QJsonObject>

#include <cstdio>
#include <memory>
#include <unistd.h>

// The vendor's payment service on the loopback test server, over TLS with
// the test authority; Moyasar on with a merchant key in the secret store;
// a payment service whose waits run in tenths of seconds.
class CardPaymentTest : public CartSaleTest {
protected:
    static inline const QString kKey = QStringLiteral("sk_test_Zq81merchantKEY");

    void SetUp() override {
        CartSaleTest::SetUp();
        if (HasFatalFailure()) return;
        const TestIdentity ca = TestCertificates::makeAuthority(QStringLiteral("NAVO Payment Test CA"));
        ASSERT_FALSE(ca.isNull());
        // TLS compares the certificate with the host being called, so it is made out to the
        // loopback address.
        const TestIdentity leaf = TestCertificates::makeServer(QStringLiteral("127.0.0.1"), ca);
        ASSERT_FALSE(leaf.isNull());
        server.useTls(leaf.certificate, leaf.key);
        ASSERT_TRUE(server.listen());
        SecureHttpClient::setTrustedCertificates({ca.certificate});
        prefs().setString("cloud_api_url", server.baseUrl());
        prefs().setBool("moyasar_enabled", true);
        ASSERT_TRUE(SecretStore::instance().write("moyasar_secret_key", kKey));
        service.setTiming({.stepMs = 150, .limitMs = 3000, .createTimeoutMs = 1500, .checkTimeoutMs = 800});
    }
    // The secret store and the HTTP client's trusted certificates are shared by the whole process,
    // so they are put back here and don't reach the next test.
    void TearDown() override {
        SecretStore::instance().remove("moyasar_secret_key");
        SecureHttpClient::reset();
        CartSaleTest::TearDown();
    }

    static QString createPath() { return PaymentService::kFolder + PaymentService::kCreatePath; }
    static QString checkPath() { return PaymentService::kFolder + PaymentService::kCheckPath; }

    void replyCreated(const QString& id = QStringLiteral("pay_77"),
                      const QString& url = QStringLiteral("https://pay.example/p/77")) {
        server.replyJson(createPath(), QJsonObject{{"status", "success"}, {"invoice_id", id}, {"url", url}});
    }
    // Holds for checks from now on, so calling it during a wait changes what the next check sees.
    void replyStatus(const QString& status) { server.replyJson(checkPath(), QJsonObject{{"status", status}}); }

    // The real customer display on a free port, registered as the program
    // registers it, with a page connected to it.
    DisplayTestClient& startDisplay() {
        const quint16 port = freeDisplayTestPort();
        display = new CustomerDisplayService(port);
        Services::put<CustomerDisplayService>(display, true);
        display->start();
        page = std::make_unique<DisplayTestClient>(port);
        // An EXPECT, since an ASSERT can't be used in a function that returns a value; a failure
        // is recorded and the test goes on.
        EXPECT_TRUE(waitFor([&] { return page->count() >= 1; }, 8000)) << "the display page never connected";
        return *page;
    }
    QStringList displayTypes() const {
        QStringList types;
        // Without a page the list is simply empty, so this may be called before startDisplay().
        for (int i = 0; page && i < page->count(); ++i) types.append(page->at(i).value("type").toString());
        return types;
    }

    FakeCompanyServer server;
    PaymentService service;
    CustomerDisplayService* display = nullptr;
    std::unique_ptr<DisplayTestClient> page;
};

// Everything written to standard output while it lives.
class StdoutCapture {
public:
    explicit StdoutCapture(const QString& path) : m_path(path) {
        // Text already buffered belongs to the old output and has to leave before descriptor 1 is
        // redirected.
        std::fflush(stdout);
        m_saved = ::dup(1);
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        if (f) {
            ::dup2(::fileno(f), 1);
            // Descriptor 1 is by now its own handle on the file, so closing this one doesn't end
            // the capture. If the file couldn't be opened, output stays where it was.
            std::fclose(f);
        }
    }
    ~StdoutCapture() { stop(); }
    // Flushes while descriptor 1 still points to the file, so the last text isn't lost, then
    // restores it. A second call, such as the destructor's, skips that part and just reads the
    // file.
    QByteArray stop() {
        if (m_saved >= 0) {
            std::fflush(stdout);
            ::dup2(m_saved, 1);
            ::close(m_saved);
            m_saved = -1;
        }
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_path;
    int m_saved = -1;
};
