#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

class QNetworkRequest;

// One TLS trust context for every request of the application: only the
// certificate authorities shipped in assets/cert/cacert.pem are trusted, none
// of the platform's own roots, and nothing the process's default TLS
// configuration may have been given. Start-up reads the bundle (initialize);
// the configuration is made once, at the first request, from an empty
// QSslConfiguration (never the default one, which reads the system store),
// and never during static initialisation.
class SecureHttpClient {
public:
    // Reads the bundle's authorities (once). False when the asset is missing
    // or holds no certificate: start-up stops there.
    static bool initialize(const QString& bundlePath = QStringLiteral(":/assets/cert/cacert.pem"));
    static bool isInitialized();
    // The trust context: the shipped bundle (loaded now if it was not yet),
    // or, when the bundle cannot be read, a context that trusts no one.
    static QSslConfiguration configuration();
    // Applies the trust context to a request before it is sent.
    static void prepare(QNetworkRequest& request);
    // Replaces the trusted authorities (tests pin their own test authority).
    static void setTrustedCertificates(const QList<QSslCertificate>& cas);
    // Forgets the context; the next request loads the shipped bundle again.
    static void reset();
    // Changes whenever the trusted authorities change: a client that keeps
    // its connections open drops them then, since they were accepted under
    // the former trust.
    static quint64 trustGeneration();
};
