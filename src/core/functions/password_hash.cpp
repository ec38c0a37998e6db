#include "core/functions/password_hash.h"

#include "core/functions/sodium_calls.h"

#include <QByteArray>

#include <atomic>

namespace {

std::atomic<quint64> g_checks{0};

bool ready() {
    static const bool ok = Sodium::init() >= 0;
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
        if (!bytes.isEmpty()) Sodium::memzero(bytes.data(), size_t(bytes.size()));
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
    if (Sodium::pwhashStrAlg(out, pw.bytes.constData(), size_t(pw.bytes.size()), c.opsLimit, c.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool PasswordHash::usable(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2id$")) && stored.size() < int(crypto_pwhash_STRBYTES) &&
           stored == QString::fromLatin1(stored.toLatin1());
}

const QString& PasswordHash::equaliserHash() {
    // A hash of a fixed text at the present cost; made once per cost. Every
    // check asks for it, so the one-off cost of making it falls on whichever
    // check comes first, not only on refusals of unknown names.
    static QString dummy;
    static Cost dummyCost{0, 0};
    const Cost c = currentCost();
    if (dummy.isEmpty() || dummyCost.opsLimit != c.opsLimit || dummyCost.memLimit != c.memLimit) {
        dummy = hash(QStringLiteral("navo-timing-equaliser"));
        dummyCost = c;
    }
    return dummy;
}

bool PasswordHash::check(const QString& password, const QString& stored) {
    const QByteArray h = stored.toLatin1();
    SecretBytes pw(password);
    g_checks.fetch_add(1, std::memory_order_relaxed);
    return Sodium::pwhashStrVerify(h.constData(), pw.bytes.constData(), size_t(pw.bytes.size())) == 0;
}

bool PasswordHash::verify(const QString& password, const QString& stored) {
    if (!ready()) return false;
    const QString& equaliser = equaliserHash();
    if (usable(stored)) return check(password, stored);
    // A stored value that cannot match still costs one check, so that a row
    // with a damaged or foreign password is not told apart by its speed.
    if (usable(equaliser)) (void)check(password, equaliser);
    return false;
}

void PasswordHash::burnVerification(const QString& password) {
    if (!ready()) return;
    const QString& equaliser = equaliserHash();
    if (usable(equaliser)) (void)check(password, equaliser);
}

quint64 PasswordHash::checksMade() { return g_checks.load(std::memory_order_relaxed); }
