#include "core/class/secure_http_client.h"

#include <QFile>
#include <QNetworkRequest>

namespace {

struct TrustContext {
    bool ready = false;
    QSslConfiguration config;
};

// Built on first use: a QSslConfiguration made during static initialisation
// reaches Qt's TLS backend before the application object exists.
TrustContext& context() {
    static TrustContext c;
    return c;
}

QSslConfiguration pinned(const QList<QSslCertificate>& cas) {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces whatever the default holds (the platform
    // roots, or authorities added to the process's default) and stops Qt from
    // loading the platform roots on demand.
    c.setCaCertificates(cas);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return c;
}

}  // namespace

bool SecureHttpClient::initialize(const QString& bundlePath) {
    if (context().ready) return true;
    QFile f(bundlePath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QSslCertificate> cas = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
    if (cas.isEmpty()) return false;
    setTrustedCertificates(cas);
    return true;
}

bool SecureHttpClient::isInitialized() { return context().ready; }

QSslConfiguration SecureHttpClient::configuration() {
    // Without the bundle, trusting nobody is the only answer that keeps the
    // rule: the platform's roots are never a fallback.
    if (!initialize()) return pinned({});
    return context().config;
}

void SecureHttpClient::prepare(QNetworkRequest& request) { request.setSslConfiguration(configuration()); }

void SecureHttpClient::setTrustedCertificates(const QList<QSslCertificate>& cas) {
    TrustContext& c = context();
    c.config = pinned(cas);
    c.ready = true;
}

void SecureHttpClient::reset() {
    TrustContext& c = context();
    c.ready = false;
    c.config = QSslConfiguration();
}
