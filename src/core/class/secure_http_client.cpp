#include "core/class/secure_http_client.h"

#include <QFile>
#include <QNetworkRequest>

#include <optional>

namespace {

quint64 g_trustGeneration = 0;

struct TrustContext {
    bool loaded = false;  // the bundle's authorities are read
    bool bundleFailed = false;  // the shipped bundle could not be read: not tried again per request
    QList<QSslCertificate> cas;
    // Built at the first request from the authorities alone, then reused.
    std::optional<QSslConfiguration> config;
};

// Built on first use: Qt's TLS objects need the application object.
TrustContext& context() {
    static TrustContext c;
    return c;
}

QSslConfiguration pinned(const QList<QSslCertificate>& cas) {
    // An empty configuration, not the process's default: the default one
    // reads the whole system certificate store, and may have been given
    // authorities of its own. setCaCertificates also stops Qt from loading
    // the platform roots on demand.
    QSslConfiguration c;
    c.setCaCertificates(cas);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return c;
}

}  // namespace

bool SecureHttpClient::initialize(const QString& bundlePath) {
    if (context().loaded) return true;
    QFile f(bundlePath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QSslCertificate> cas = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
    if (cas.isEmpty()) return false;
    setTrustedCertificates(cas);
    return true;
}

bool SecureHttpClient::isInitialized() { return context().loaded; }

QSslConfiguration SecureHttpClient::configuration() {
    TrustContext& c = context();
    // Without the bundle, trusting nobody is the only answer that keeps the
    // rule: the platform's roots are never a fallback. A bundle that could
    // not be read is not read again for every request (setTrustedCertificates
    // or reset starts over).
    if (!c.loaded && !c.bundleFailed && !initialize()) c.bundleFailed = true;
    if (!c.loaded) {
        if (!c.config) c.config = pinned({});
        return *c.config;
    }
    if (!c.config) c.config = pinned(c.cas);
    return *c.config;
}

void SecureHttpClient::prepare(QNetworkRequest& request) { request.setSslConfiguration(configuration()); }

void SecureHttpClient::setTrustedCertificates(const QList<QSslCertificate>& cas) {
    TrustContext& c = context();
    c.cas = cas;
    c.loaded = true;
    c.config.reset();
    ++g_trustGeneration;
}

void SecureHttpClient::reset() {
    context() = TrustContext{};
    ++g_trustGeneration;
}

quint64 SecureHttpClient::trustGeneration() { return g_trustGeneration; }
