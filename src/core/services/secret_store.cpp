/*
 * Keeps named secret texts behind a backend that can be exchanged at run time. The default backend
 * seals each text with libsodium's secretbox into a JSON file and keeps the key in a second file
 * in the same folder. Reads, writes and removals go to the current backend, while sealedNames()
 * looks at the sealed file whichever backend is in use. Secrets can also be moved in from the
 * preferences or carried over to another backend, and in both cases the old copy goes only after
 * the copying step.
 */
#include "core/services/secret_store.h"

#include "core/services/app_paths.h"
#include "core/services/keychain_secret_backend.h"
#include "core/services/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "core/functions/sodium_calls.h"

namespace {

constexpr QFile::Permissions kSecretFileMode = QFile::ReadOwner | QFile::WriteOwner;

bool sodiumReady() {
    // Being static, this runs the initialisation once; a failure is remembered as well, and
    // sealing and opening then refuse for the rest of the run.
    static const bool ready = Sodium::init() >= 0;
    return ready;
}

// Writes data in place of path atomically, owner-only from the first byte.
bool writeOwnerOnly(const QString& path, const QByteArray& data) {
    if (!AppPaths::prepareOwnerOnlyFile(path)) return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // QSaveFile writes to a temporary file and renames it at commit, so this file needs its own
    // mode before the data goes in; the file prepared above is a different one.
    f.setPermissions(kSecretFileMode);
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit() && QFile::setPermissions(path, kSecretFileMode);
}

// Needs an array that shares its bytes with no other: data() detaches a shared one, and only the
// new copy would be zeroed.
void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) Sodium::memzero(bytes.data(), size_t(bytes.size()));
}

// The secretbox key, made on first need. A key file of the wrong size is
// left alone: its secrets could not be opened with another key anyway, and
// replacing it would only hide the damage.
QByteArray sealingKey(bool create) {
    const QString path = SecretStore::sealedKeyFile();
    QFile f(path);
    if (f.exists()) {
        // Unbuffered: a read buffer would keep a copy of the key that no one wipes.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
        // One byte more than a key, so that a file that is too long shows: with 32-byte keys, a
        // 40-byte file reads as 33 and is refused, just as a 10-byte file reads as 10.
        QByteArray key(int(crypto_secretbox_KEYBYTES) + 1, Qt::Uninitialized);
        const qint64 n = f.read(key.data(), key.size());
        if (n != qint64(crypto_secretbox_KEYBYTES)) {
            wipe(key);
            return {};
        }
        key.truncate(int(n));
        return key;
    }
    // Reading passes false and so never makes a key; only a write does.
    if (!create) return {};
    QByteArray key(int(crypto_secretbox_KEYBYTES), Qt::Uninitialized);
    Sodium::randomBytes(key.data(), size_t(key.size()));
    // A key that could not be stored is not handed out, as anything sealed with it could not be
    // opened again later.
    if (!writeOwnerOnly(path, key)) return {};
    return key;
}

// A file that is absent, can't be opened or doesn't parse gives an empty object, the same as a
// file with no entries.
QJsonObject readSealedEntries() {
    QFile f(SecretStore::sealedDataFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("entries")).toObject();
}

// Each entry is the base64 of a 24-byte nonce followed by the box, which is a 16-byte
// authentication tag and the encrypted UTF-8 text. A 5-byte text thus takes 45 bytes, or 60 base64
// characters.
class SealedFileBackend : public SecretStore::Backend {
public:
    std::optional<QString> read(const QString& name) const override {
        if (!sodiumReady()) return std::nullopt;
        const QJsonObject entries = readSealedEntries();
        if (!entries.contains(name)) return std::nullopt;
        const QByteArray sealed = QByteArray::fromBase64(entries.value(name).toString().toLatin1());
        const int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
        // Exactly the overhead is valid and means an empty text; anything shorter would make the
        // size of plain negative.
        if (sealed.size() < overhead) return std::nullopt;
        QByteArray key = sealingKey(false);
        if (key.isEmpty()) return std::nullopt;
        QByteArray plain(sealed.size() - overhead, Qt::Uninitialized);
        const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
        const auto* box = nonce + crypto_secretbox_NONCEBYTES;
        // The length passed covers the tag and the text but not the nonce. Opening checks the tag,
        // so a wrong key or altered bytes give a nonzero result and the entry reads as absent.
        const int opened = Sodium::secretboxOpenEasy(reinterpret_cast<unsigned char*>(plain.data()), box,
                                                      quint64(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                                      reinterpret_cast<const unsigned char*>(key.constData()));
        wipe(key);
        if (opened != 0) return std::nullopt;
        const QString text = QString::fromUtf8(plain);
        wipe(plain);
        return text;
    }

    bool write(const QString& name, const QString& text) override {
        if (!sodiumReady()) return false;
        QByteArray key = sealingKey(true);
        if (key.isEmpty()) return false;
        QByteArray plain = text.toUtf8();
        QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(),
                          Qt::Uninitialized);
        auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
        // A new nonce at every write, even for the same name and text: all entries share one key,
        // and secretbox loses its secrecy when a nonce is used twice with the same key.
        Sodium::randomBytes(nonce, crypto_secretbox_NONCEBYTES);
        Sodium::secretboxEasy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
                              quint64(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key.constData()));
        wipe(key);
        wipe(plain);
        QJsonObject entries = readSealedEntries();
        entries.insert(name, QString::fromLatin1(sealed.toBase64()));
        return save(entries);
    }

    bool remove(const QString& name) override {
        QJsonObject entries = readSealedEntries();
        // An absent name counts as removed, and the file is not rewritten.
        if (!entries.contains(name)) return true;
        entries.remove(name);
        return save(entries);
    }

private:
    static bool save(const QJsonObject& entries) {
        const QJsonObject root{{QStringLiteral("version"), 1}, {QStringLiteral("entries"), entries}};
        return writeOwnerOnly(SecretStore::sealedDataFile(), QJsonDocument(root).toJson(QJsonDocument::Compact));
    }
};

}  // namespace

SecretStore::SecretStore() : m_backend(std::make_unique<SealedFileBackend>()) {}

SecretStore& SecretStore::instance() {
    static SecretStore store;
    return store;
}

QString SecretStore::read(const QString& name) const { return m_backend->read(name).value_or(QString()); }
// Does a full read, so with sealed files an entry that no longer opens counts as not there, and
// adoptFromPreferences() will write the clear value over it. An empty stored text still counts as
// present, which read() alone can't tell.
bool SecretStore::contains(const QString& name) const { return m_backend->read(name).has_value(); }
bool SecretStore::write(const QString& name, const QString& text) { return m_backend->write(name, text); }
bool SecretStore::remove(const QString& name) { return m_backend->remove(name); }

void SecretStore::adoptFromPreferences(Preferences& prefs, const QStringList& names) {
    for (const QString& name : names) {
        if (!prefs.contains(name)) continue;
        const QString clear = prefs.value(name).toString();
        // A value typed since the store existed wins over the forgotten copy.
        if (!contains(name) && !write(name, clear)) continue;  // kept until it is safe elsewhere
        prefs.remove(name);
    }
}

// Copies everything before deleting anything. If a and b are carried and writing b fails, the
// return leaves both in the old backend, which stays current; the copy of a remains in the new
// one. A value the new backend already holds is kept. The member is replaced last because the
// reads and removals above still need the old backend.
void SecretStore::switchTo(std::unique_ptr<Backend> backend, const QStringList& carry) {
    if (!backend) return;
    for (const QString& name : carry) {
        const std::optional<QString> v = m_backend->read(name);
        if (v && !backend->read(name) && !backend->write(name, *v)) return;  // stay where the secrets are
    }
    for (const QString& name : carry) m_backend->remove(name);
    m_backend = std::move(backend);
}

void SecretStore::useDesktopKeychainIfAnswering() {
    auto keychain = std::make_unique<KeychainSecretBackend>();
    if (keychain->answers()) switchTo(std::move(keychain), sealedNames());
}

// Carries nothing over, unlike switchTo(): what the former backend held is left there and is no
// longer seen by read().
void SecretStore::useSealedFiles() { m_backend = std::make_unique<SealedFileBackend>(); }

// Uses constData() because data() would detach a shared text and zero only the fresh copy. All
// copies sharing the characters lose their content too, so a caller must not need one afterwards.
void SecretStore::wipe(QString& text) {
    // Qt shares a text's characters between its copies: zeroing them in
    // place reaches every holder. Text from a literal (no allocation of its
    // own, read-only memory) holds no secret and is only let go.
    if (text.data_ptr().d_ptr() && !text.isEmpty())
        Sodium::memzero(const_cast<QChar*>(text.constData()), size_t(text.size()) * sizeof(QChar));
    text = QString();
}

QString SecretStore::sealedDataFile() { return QDir(AppPaths::navoDbDir()).filePath(QStringLiteral("navo_secrets.dat")); }
QString SecretStore::sealedKeyFile() { return QDir(AppPaths::navoDbDir()).filePath(QStringLiteral("navo_secrets.key")); }

// Entry names are not encrypted, so listing them needs no key and includes entries that would not
// open.
QStringList SecretStore::sealedNames() { return readSealedEntries().keys(); }
