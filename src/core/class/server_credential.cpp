#include "core/class/server_credential.h"

#include "core/services/my_services.h"
#include "core/services/service_registry.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUrl>

#include <optional>

namespace {

const QString kSealPrefix = QStringLiteral("sealed1:");
constexpr int kNonceBytes = 16;
constexpr int kTagBytes = 32;

Preferences* store() {
    MyServices* s = Services::find<MyServices>();
    return s ? &s->sharedPreferences() : nullptr;
}

QByteArray derivedKey(const char* purpose) {
    QByteArray material("NAVO server credential|");
    material += QSysInfo::machineUniqueId();
    material += '|';
    material += purpose;
    return QCryptographicHash::hash(material, QCryptographicHash::Sha256);
}

// SHA-256 in counter mode: block i = H(key | nonce | i).
QByteArray keystream(const QByteArray& nonce, qsizetype length) {
    const QByteArray key = derivedKey("encrypt");
    QByteArray out;
    quint32 counter = 0;
    while (out.size() < length) {
        QByteArray block = key + nonce;
        block.append(char(counter >> 24)).append(char(counter >> 16)).append(char(counter >> 8)).append(char(counter));
        out += QCryptographicHash::hash(block, QCryptographicHash::Sha256);
        ++counter;
    }
    out.truncate(length);
    return out;
}

QByteArray xorBytes(const QByteArray& a, const QByteArray& b) {
    QByteArray out(a.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < a.size(); ++i) out[i] = char(a[i] ^ b[i]);
    return out;
}

QString seal(const QString& clear) {
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    for (int i = 0; i < kNonceBytes; ++i) nonce[i] = char(QRandomGenerator::system()->bounded(256));
    const QByteArray plain = clear.toUtf8();
    const QByteArray cipher = xorBytes(plain, keystream(nonce, plain.size()));
    const QByteArray tag = QMessageAuthenticationCode::hash(nonce + cipher, derivedKey("mac"), QCryptographicHash::Sha256);
    return kSealPrefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

std::optional<QString> unseal(const QString& stored) {
    const QByteArray raw = QByteArray::fromBase64(stored.mid(kSealPrefix.size()).toLatin1());
    if (raw.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const QByteArray nonce = raw.left(kNonceBytes);
    const QByteArray cipher = raw.mid(kNonceBytes, raw.size() - kNonceBytes - kTagBytes);
    const QByteArray tag = raw.right(kTagBytes);
    const QByteArray expected = QMessageAuthenticationCode::hash(nonce + cipher, derivedKey("mac"), QCryptographicHash::Sha256);
    // Constant-time compare: the tag must not leak through timing.
    int diff = 0;
    for (int i = 0; i < kTagBytes; ++i) diff |= (tag[i] ^ expected[i]);
    if (diff != 0) return std::nullopt;
    return QString::fromUtf8(xorBytes(cipher, keystream(nonce, cipher.size())));
}

}  // namespace

QString ServerCredential::credential() {
    Preferences* p = store();
    if (!p) return {};
    const QString key = QString::fromLatin1(kPreferenceKey);
    const QString stored = p->getString(key).trimmed();
    if (stored.isEmpty()) return {};
    if (stored.startsWith(kSealPrefix)) return unseal(stored).value_or(QString());
    // Entered in clear by whoever set up the installation: seal it now.
    p->setString(key, seal(stored));
    return stored;
}

void ServerCredential::setCredential(const QString& credential) {
    Preferences* p = store();
    if (!p) return;
    const QString key = QString::fromLatin1(kPreferenceKey);
    if (credential.trimmed().isEmpty())
        p->remove(key);
    else
        p->setString(key, seal(credential.trimmed()));
}

bool ServerCredential::isConfigured() { return !credential().isEmpty(); }

QByteArray ServerCredential::basicAuthorization() {
    const QString c = credential();
    if (c.isEmpty()) return {};
    return QByteArrayLiteral("Basic ") + c.toUtf8().toBase64();
}

bool ServerCredential::mayCarryCredential(const QUrl& url) {
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) return true;
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool ServerCredential::isPlainHttpElsewhere(const QUrl& url) {
    return url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && !mayCarryCredential(url);
}

QByteArray ServerCredential::authorizationFor(const QUrl& url) {
    return mayCarryCredential(url) ? basicAuthorization() : QByteArray();
}
