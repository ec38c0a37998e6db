#include "core/class/secure_http_client.h"

#include <QFile>
#include <QNetworkRequest>

namespace {
bool g_ready = false;
QSslConfiguration g_config;
}  // namespace

bool SecureHttpClient::initialize(const QString& bundlePath) {
    if (g_ready) return true;
    QFile f(bundlePath);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QList<QSslCertificate> cas = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
    if (cas.isEmpty()) return false;
    setTrustedCertificates(cas);
    return true;
}

bool SecureHttpClient::isInitialized() { return g_ready; }

QSslConfiguration SecureHttpClient::configuration() {
    return g_ready ? g_config : QSslConfiguration::defaultConfiguration();
}

void SecureHttpClient::prepare(QNetworkRequest& request) {
    if (g_ready) request.setSslConfiguration(g_config);
}

void SecureHttpClient::setTrustedCertificates(const QList<QSslCertificate>& cas) {
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces the platform roots rather than adding to them.
    c.setCaCertificates(cas);
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    g_config = c;
    g_ready = true;
}

void SecureHttpClient::reset() {
    g_ready = false;
    g_config = QSslConfiguration();
}
