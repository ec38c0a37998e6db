/*
 * Builds P-256 keys and X.509 certificates in memory with libcrypto and hands them over as Qt
 * objects, with PEM as the bridge in both directions. An authority signs itself; a server
 * certificate is signed with the key of the identity passed in. Extensions go in before X509_sign,
 * since the signature covers them. A key that can't be made or a signature that fails gives a null
 * TestIdentity.
 */
#include "support/test_certificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

// One deleter type with an overload for each libcrypto object, so the early returns below free
// whatever was made so far.
struct Free {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509* x) const { X509_free(x); }
    void operator()(BIO* b) const { BIO_free(b); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Cert = std::unique_ptr<X509, Free>;
using Bio = std::unique_ptr<BIO, Free>;

// Shared by both kinds of certificate: the first gets 1000, the next 1001, so no issuer gives out
// one serial twice within a process.
long g_serial = 1000;

Key newKey() { return Key(EVP_EC_gen("P-256")); }

// The context tells libcrypto which certificates a computed value comes from: "hash" digests the
// subject's public key, and "keyid:always" copies the issuer's key identifier. The key must
// therefore be set on cert, and the identifier on issuer, before the call.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext appends a copy (-1 means at the end), so ext is still ours to free whether it
    // succeeds or not.
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

QByteArray pemOf(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed on return.
    return QByteArray(data, int(n));
}

QByteArray pemOf(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    // No cipher is given, so the key is written unencrypted and can be read back without a
    // passphrase.
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

Cert readCert(const QSslCertificate& c) {
    const QByteArray pem = c.toPem();
    Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    return Cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

Key readKey(const QSslKey& k) {
    const QByteArray pem = k.toPem();
    Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    return Key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

Cert newCert(EVP_PKEY* key, const QString& commonName) {
    Cert cert(X509_new());
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), g_serial++);
    // Starts an hour back, so a peer whose clock is slightly behind still accepts it: made at
    // 12:00, it is valid from 11:00 until 12:00 the next day.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    return cert;
}

TestIdentity identityOf(X509* cert, EVP_PKEY* key) {
    TestIdentity id;
    id.certificate = QSslCertificate(pemOf(cert), QSsl::Pem);
    // QSslKey has to be told the algorithm, so Ec must stay in step with the curve key newKey
    // makes.
    id.key = QSslKey(pemOf(key), QSsl::Ec, QSsl::Pem);
    return id;
}

}  // namespace

TestIdentity TestCertificates::makeAuthority(const QString& commonName) {
    Key key = newKey();
    if (!key) return TestIdentity();
    Cert cert = newCert(key.get(), commonName);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(cert.get()));
    addExtension(cert.get(), cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // makeServer's authority key identifier is taken from this one.
    addExtension(cert.get(), cert.get(), NID_subject_key_identifier, "hash");
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) return TestIdentity();
    return identityOf(cert.get(), key.get());
}

TestIdentity TestCertificates::makeServer(const QString& ipAddress, const TestIdentity& issuer) {
    Cert issuerCert = readCert(issuer.certificate);
    Key issuerKey = readKey(issuer.key);
    Key key = newKey();
    if (!issuerCert || !issuerKey || !key) return TestIdentity();
    Cert cert = newCert(key.get(), ipAddress);
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert.get()));
    addExtension(cert.get(), issuerCert.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(cert.get(), issuerCert.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(cert.get(), issuerCert.get(), NID_ext_key_usage, "serverAuth");
    const QByteArray san = "IP:" + ipAddress.toLatin1();
    addExtension(cert.get(), issuerCert.get(), NID_subject_alt_name, san.constData());
    addExtension(cert.get(), issuerCert.get(), NID_authority_key_identifier, "keyid:always");
    // The issuer's key signs, while the identity returned carries the server's own key.
    if (X509_sign(cert.get(), issuerKey.get(), EVP_sha256()) <= 0) return TestIdentity();
    return identityOf(cert.get(), key.get());
}
