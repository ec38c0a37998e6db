#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Certificates made at test time with libcrypto: a test authority, a server
// certificate it signs, and unrelated authorities.
struct TestIdentity {
    QSslCertificate certificate;
    QSslKey key;
    bool isNull() const { return certificate.isNull() || key.isNull(); }
};

class TestCertificates {
public:
    // A self-signed authority.
    static TestIdentity makeAuthority(const QString& commonName);
    // A server certificate for the IP address, signed by issuer.
    static TestIdentity makeServer(const QString& ipAddress, const TestIdentity& issuer);
};
