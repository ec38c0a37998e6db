/*
 * Builds a short-lived EC key and a certificate signed with it, and returns the certificate alone
 * as PEM text; the key is freed on return.
 */
#include "support/test_certificate.h"

#include "core/functions/app_clock.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

QString selfSignedCertificatePem(int days) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("prime256v1"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) return {};
    const time_t from = time_t(AppClock::nowMSecs() / 1000);
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Validity starts at the AppClock time and ends the given number of days later.
    ASN1_TIME_adj(X509_getm_notBefore(cert.get()), from, 0, 0);
    ASN1_TIME_adj(X509_getm_notAfter(cert.get()), from, days, 0);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("navo-test"), -1, -1, 0);
    // Issuer and subject are the same name, which makes it self-signed.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || PEM_write_bio_X509(out.get(), cert.get()) != 1) return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    // The bytes belong to the BIO, so they are copied before it is freed.
    return QString::fromLatin1(data, int(size));
}
