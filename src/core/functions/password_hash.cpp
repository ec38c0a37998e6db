#include "core/functions/password_hash.h"

#include <sodium.h>

#include <QByteArray>

namespace {

bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

PasswordHash::Cost& currentCost() {
    static PasswordHash::Cost c = PasswordHash::interactiveCost();
    return c;
}

// Wipes the clear-text copy a call made; QByteArray's own buffer would
// otherwise linger in freed memory.
struct SecretBytes {
    QByteArray bytes;
    explicit SecretBytes(const QString& s) : bytes(s.toUtf8()) {}
    ~SecretBytes() {
        if (!bytes.isEmpty()) sodium_memzero(bytes.data(), size_t(bytes.size()));
    }
};

}  // namespace

PasswordHash::Cost PasswordHash::interactiveCost() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHash::Cost PasswordHash::minimumCost() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHash::Cost PasswordHash::cost() { return currentCost(); }
void PasswordHash::setCost(Cost c) { currentCost() = c; }

QString PasswordHash::hash(const QString& password) {
    if (!ready()) return {};
    SecretBytes pw(password);
    char out[crypto_pwhash_STRBYTES] = {};
    const Cost c = currentCost();
    if (crypto_pwhash_str_alg(out, pw.bytes.constData(), size_t(pw.bytes.size()), c.opsLimit, c.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString& password, const QString& stored) {
    if (!ready()) return false;
    if (!stored.startsWith(QLatin1String("$argon2id$"))) return false;
    const QByteArray h = stored.toLatin1();
    if (h.size() >= int(crypto_pwhash_STRBYTES)) return false;
    SecretBytes pw(password);
    return crypto_pwhash_str_verify(h.constData(), pw.bytes.constData(), size_t(pw.bytes.size())) == 0;
}

void PasswordHash::burnVerification(const QString& password) {
    // A hash of a fixed text at the present cost; made once per cost.
    static QString dummy;
    static Cost dummyCost{0, 0};
    const Cost c = currentCost();
    if (dummy.isEmpty() || dummyCost.opsLimit != c.opsLimit || dummyCost.memLimit != c.memLimit) {
        dummy = hash(QStringLiteral("navo-timing-equaliser"));
        dummyCost = c;
    }
    (void)verify(password, dummy);
}
