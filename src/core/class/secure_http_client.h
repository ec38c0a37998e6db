#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

class QNetworkAccessManager;
class QNetworkRequest;

// One TLS trust context for every request of the application: only the
// certificate authorities shipped in assets/cert/cacert.pem are trusted, none
// of the platform's own roots.
class SecureHttpClient {
public:
    // Loads the bundle (once). False when the asset is missing or holds no
    // certificate: start-up stops there.
    static bool initialize(const QString& bundlePath = QStringLiteral(":/assets/cert/cacert.pem"));
    static bool isInitialized();
    // The trust context; the platform default until initialize() succeeded.
    static QSslConfiguration configuration();
    // Applies the trust context to a request before it is sent.
    static void prepare(QNetworkRequest& request);
    // Replaces the trusted authorities (tests pin their own test authority).
    static void setTrustedCertificates(const QList<QSslCertificate>& cas);
    static void reset();
};
