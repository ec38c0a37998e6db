/*
 * Encrypts, compresses, hashes and checks backup files, and keeps the password material behind
 * them. savePasswordHash derives two things from one password: a verifier kept in the preferences
 * and a key kept in the secret store, so later backups can be encrypted without asking. An
 * encrypted file carries the salt and cost limits its key was derived with, followed by a
 * libsodium secretstream of fixed-size chunks, and decryptFile reads that layout back. Output
 * files are private to the owner and are removed when a conversion fails. A ".meta" sidecar next
 * to each backup records the size and hash that validateBackup compares.
 */
#include "core/services/backup/backup_security_service.h"

#include "core/localization/my_translation.h"
#include "core/services/backup/backup_file_steps.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/secret_store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMutex>

#include "core/functions/sodium_calls.h"
#include <zlib.h>

#include <cstring>

namespace {

// The two halves live apart: the verifier in the preferences, the key in the secret store.
// savePasswordHash writes both and removePasswordProtection removes both.
const QString kHashKey = QStringLiteral("backup_password_hash");
const QString kSecretKey = QStringLiteral("backup_key");
constexpr qint64 kSaltBytes = crypto_pwhash_SALTBYTES;  // 16
constexpr qint64 kKeyBytes = crypto_secretstream_xchacha20poly1305_KEYBYTES;
constexpr qint64 kHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr qint64 kABytes = crypto_secretstream_xchacha20poly1305_ABYTES;
// Magic, opslimit, memlimit and salt: 8 + 8 + 8 + 16 = 40 bytes. The 24-byte stream header
// follows, so the first chunk starts at byte 64. Changing this layout makes existing backups
// unreadable.
constexpr qint64 kPrefixBytes = 8 + 8 + 8 + kSaltBytes;
// A file never asks for more to derive its key than this program asks when
// it writes one (kdfLimits: Argon2id MODERATE, 256 MiB and 3 passes): a few
// bytes of header naming a gigabyte or dozens of passes would hold the
// restore for a minute and take the memory of the whole machine.
constexpr quint64 kMaxMemlimit = crypto_pwhash_MEMLIMIT_MODERATE;
constexpr quint64 kMaxOpslimit = crypto_pwhash_OPSLIMIT_MODERATE;

QMutex& limitsLock() {
    static QMutex m;
    return m;
}
// Empty unless a test has set it, and then kdfLimits falls back to the MODERATE values. Guarded by
// limitsLock().
std::optional<BackupSecurityService::KdfLimits>& testLimits() {
    static std::optional<BackupSecurityService::KdfLimits> l;
    return l;
}

// Lowest byte first whatever the machine's own order, so a file can be read on another platform:
// 258 is stored as 02 01 followed by six zero bytes.
void putLe64(unsigned char* out, quint64 v) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
quint64 getLe64(const unsigned char* in) {
    quint64 v = 0;
    // Starts at the highest byte and shifts the rest in below it, which undoes putLe64.
    for (int i = 7; i >= 0; --i) v = (v << 8) | in[i];
    return v;
}

// The same password, salt and limits give the same key. That is why salt and limits are stored
// beside whatever the key encrypts. The key buffer must have room for kKeyBytes.
bool deriveKey(const QByteArray& password, const unsigned char* salt, quint64 ops, quint64 mem, unsigned char* key) {
    if (Sodium::init() < 0) return false;
    return Sodium::pwhash(key, kKeyBytes, password.constData(), quint64(password.size()), salt, ops, size_t(mem),
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

// "backup_key" in the secret store: hex of opslimit, memlimit, salt, key.
struct StoredKey {
    quint64 ops = 0;
    quint64 mem = 0;
    QByteArray salt;
    QByteArray key;
};
std::optional<StoredKey> readStoredKey() {
    const QByteArray raw = QByteArray::fromHex(SecretStore::instance().read(kSecretKey).toLatin1());
    // 8 + 8 + 16 + 32 = 64 bytes, or 128 hex digits. Any other length, an empty entry included,
    // counts as no stored key.
    if (raw.size() != 16 + kSaltBytes + kKeyBytes) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(raw.constData());
    // Offsets as savePasswordHash lays them out: opslimit at 0, memlimit at 8, salt at 16, key at
    // 32.
    return StoredKey{getLe64(p), getLe64(p + 8), raw.mid(16, kSaltBytes), raw.mid(16 + kSaltBytes)};
}

// Empty means ready; a text names the library that failed to start.
QString sodiumReady() { return Sodium::init() < 0 ? QStringLiteral("libsodium") : QString(); }

}  // namespace

BackupSecurityService& BackupSecurityService::instance() {
    static BackupSecurityService s;
    return s;
}

BackupSecurityService::KdfLimits BackupSecurityService::kdfLimits() {
    QMutexLocker lock(&limitsLock());
    if (testLimits()) return *testLimits();
    return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

void BackupSecurityService::setKdfLimitsForTesting(std::optional<KdfLimits> limits) {
    QMutexLocker lock(&limitsLock());
    testLimits() = limits;
}

// Derives twice on purpose: the verifier only proves a password, while the key encrypts. The salt
// is new at each call, so a backup made under an earlier stored key no longer opens with the
// stored one. It still opens with the password it was made from, because the file carries its own
// salt and limits.
bool BackupSecurityService::savePasswordHash(const QString& password) {
    if (!sodiumReady().isEmpty()) return false;
    const QByteArray pw = password.toUtf8();
    const KdfLimits l = kdfLimits();
    char verifier[crypto_pwhash_STRBYTES];
    if (Sodium::pwhashStr(verifier, pw.constData(), quint64(pw.size()), l.opslimit, size_t(l.memlimit)) != 0)
        return false;
    unsigned char salt[kSaltBytes];
    Sodium::randomBytes(salt, sizeof salt);
    unsigned char key[kKeyBytes];
    if (!deriveKey(pw, salt, l.opslimit, l.memlimit, key)) return false;
    // The 16 zero bytes are room for the two 8-byte limits. Salt and key are appended behind them.
    QByteArray raw(16, '\0');
    putLe64(reinterpret_cast<unsigned char*>(raw.data()), l.opslimit);
    putLe64(reinterpret_cast<unsigned char*>(raw.data()) + 8, l.memlimit);
    raw.append(reinterpret_cast<const char*>(salt), kSaltBytes);
    raw.append(reinterpret_cast<const char*>(key), kKeyBytes);
    Sodium::memzero(key, sizeof key);
    // The key is stored before the verifier. If this write fails, the preferences stay unchanged
    // and isPasswordProtected does not report a password whose key was not saved.
    if (!SecretStore::instance().write(kSecretKey, QString::fromLatin1(raw.toHex()))) return false;
    Sodium::memzero(raw.data(), raw.size());
    prefs().setString(kHashKey, QString::fromLatin1(verifier));
    return true;
}

bool BackupSecurityService::verifyPassword(const QString& password) const {
    if (!sodiumReady().isEmpty() || !prefs().contains(kHashKey)) return false;
    const QByteArray verifier = prefs().getString(kHashKey).toLatin1();
    // libsodium's verifier with its closing zero fits into STRBYTES, so a longer entry cannot be
    // one.
    if (verifier.isEmpty() || verifier.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray pw = password.toUtf8();
    // The verifier string holds its own salt and limits, so it can still be checked after
    // kdfLimits() has changed.
    return Sodium::pwhashStrVerify(verifier.constData(), pw.constData(), quint64(pw.size())) == 0;
}

// Existing files are not encrypted again: those made under the old password still need the old
// one.
bool BackupSecurityService::changePassword(const QString& current, const QString& next) {
    if (!verifyPassword(current)) return false;
    return savePasswordHash(next);
}

// Encrypted backups stay as they are. With the stored key gone, they open only with their
// password.
void BackupSecurityService::removePasswordProtection() {
    prefs().remove(kHashKey);
    SecretStore::instance().remove(kSecretKey);
}

bool BackupSecurityService::isPasswordProtected() const { return prefs().contains(kHashKey); }

// Looks in the secret store, while isPasswordProtected looks in the preferences, so the two can
// give different answers.
bool BackupSecurityService::hasStoredKey() const { return readStoredKey().has_value(); }

bool BackupSecurityService::isEncryptedFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Only the first 8 bytes are compared, so true does not mean that the file is whole or that it
    // can be decrypted. A shorter file compares unequal.
    return f.read(8) == QByteArray(kMagic);
}

bool BackupSecurityService::writePrivateFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // The permissions given to open() apply only to a file it creates. This call narrows one that
    // was already there.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Besides a short write, flush has to succeed, because a full disk may show only when the
    // buffered bytes are handed to the system.
    if (f.write(bytes) == bytes.size() && f.flush()) return true;
    // A full disk leaves no empty or cut file behind to be taken for a whole one.
    f.close();
    QFile::remove(path);
    return false;
}

namespace {
bool openIn(QFile& in, QString* error) {
    if (!in.open(QIODevice::ReadOnly)) {
        if (error) *error = in.errorString();
        return false;
    }
    return true;
}
bool openOut(QFile& out, QString* error) {
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error) *error = out.errorString();
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
// Returns false so that callers can write "return failOut(...)". An error text set earlier is
// kept, and the half-written output is removed.
bool failOut(QFile& out, QString* error, const QString& why) {
    if (error && error->isEmpty()) *error = why;
    out.close();
    out.remove();
    return false;
}
}  // namespace

// An empty password selects the stored key, any other derives a key for this file alone. The
// source is left in place, and seal() removes it afterwards.
bool BackupSecurityService::encryptFile(const QString& src, const QString& dst, const QString& password,
                                        QString* error) {
    if (!sodiumReady().isEmpty()) return false;
    QFile in(src);
    if (!openIn(in, error)) return false;
    unsigned char key[kKeyBytes];
    unsigned char salt[kSaltBytes];
    quint64 ops = 0, mem = 0;
    if (password.isEmpty()) {
        const std::optional<StoredKey> stored = readStoredKey();
        if (!stored) {
            if (error) *error = QStringLiteral("no backup key");
            return false;
        }
        // The limits and salt of the stored key go into the file as well. decryptFile recognises
        // the key by them, and the password can derive the same key from them.
        ops = stored->ops;
        mem = stored->mem;
        std::memcpy(salt, stored->salt.constData(), kSaltBytes);
        std::memcpy(key, stored->key.constData(), kKeyBytes);
    } else {
        const KdfLimits l = kdfLimits();
        ops = l.opslimit;
        mem = l.memlimit;
        // A new salt for each file, so two backups under the same password have different keys.
        Sodium::randomBytes(salt, sizeof salt);
        if (!deriveKey(password.toUtf8(), salt, ops, mem, key)) {
            if (error) *error = QStringLiteral("key derivation");
            return false;
        }
    }
    // Opened only once the key is ready, so a missing key or a failed derivation neither creates
    // nor truncates dst.
    QFile out(dst);
    if (!openOut(out, error)) return false;
    unsigned char prefix[kPrefixBytes];
    std::memcpy(prefix, kMagic, 8);
    putLe64(prefix + 8, ops);
    putLe64(prefix + 16, mem);
    std::memcpy(prefix + 24, salt, kSaltBytes);
    crypto_secretstream_xchacha20poly1305_state st;
    unsigned char header[kHeaderBytes];
    // Fills in a random header that the reader needs to start the same stream. The state now holds
    // what it needs, so the key can be wiped right after.
    Sodium::streamInitPush(&st, header, key);
    Sodium::memzero(key, sizeof key);
    if (out.write(reinterpret_cast<const char*>(prefix), kPrefixBytes) != kPrefixBytes ||
        out.write(reinterpret_cast<const char*>(header), kHeaderBytes) != kHeaderBytes)
        return failOut(out, error, out.errorString());
    QByteArray plain(kChunk, Qt::Uninitialized);
    // Each encrypted chunk is kABytes (17) longer than its plain text.
    QByteArray cipher(kChunk + kABytes, Qt::Uninitialized);
    const qint64 total = in.size();
    qint64 done = 0;
    do {
        const qint64 n = in.read(plain.data(), kChunk);
        if (n < 0) return failOut(out, error, in.errorString());
        done += n;
        // Decides which chunk closes the stream. A file of exactly two chunks ends with its second
        // one, since done has reached total, and no empty chunk follows. An empty file still gets
        // one chunk of 0 plain bytes, so it too has an authenticated end.
        const bool last = done >= total || n < kChunk;
        unsigned long long clen = 0;
        // The FINAL tag is what lets decryptFile tell a complete file from one cut at a chunk
        // boundary.
        Sodium::streamPush(
            &st, reinterpret_cast<unsigned char*>(cipher.data()), &clen,
            reinterpret_cast<const unsigned char*>(plain.constData()), quint64(n), nullptr, 0,
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL : 0);
        if (out.write(cipher.constData(), qint64(clen)) != qint64(clen)) return failOut(out, error, out.errorString());
        if (last) break;
    } while (true);
    Sodium::memzero(plain.data(), plain.size());
    if (!out.flush()) return failOut(out, error, out.errorString());
    return true;
}

// Reads the layout of encryptFile back chunk by chunk. Text is written to dst as soon as its chunk
// authenticates, so dst is complete only when this returns true; a failure on the way removes it.
bool BackupSecurityService::decryptFile(const QString& src, const QString& dst, const QString& password,
                                        QString* error, bool* damaged) {
    if (damaged) *damaged = false;
    // Whatever fails once a chunk has authenticated under the key (or before
    // any key was tried) is the file's fault, not the password's.
    const auto broken = [damaged] {
        if (damaged) *damaged = true;
    };
    if (!sodiumReady().isEmpty()) return false;
    QFile in(src);
    if (!openIn(in, error)) return false;
    QByteArray prefix = in.read(kPrefixBytes);
    QByteArray header = in.read(kHeaderBytes);
    if (prefix.size() != kPrefixBytes || header.size() != kHeaderBytes || !prefix.startsWith(kMagic)) {
        if (error) *error = QStringLiteral("not an encrypted backup");
        broken();
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(prefix.constData());
    const quint64 ops = getLe64(p + 8);
    const quint64 mem = getLe64(p + 16);
    if (ops < crypto_pwhash_OPSLIMIT_MIN || ops > kMaxOpslimit || mem < crypto_pwhash_MEMLIMIT_MIN ||
        mem > kMaxMemlimit) {
        // No file this program wrote: its header is what is wrong.
        if (error) *error = QStringLiteral("key derivation limits out of range");
        broken();
        return false;
    }
    unsigned char key[kKeyBytes];
    if (password.isEmpty()) {
        // The stored key opens only what was encrypted under it (its salt).
        const std::optional<StoredKey> stored = readStoredKey();
        // Comparing limits and salt first tells "encrypted under another key" from a damaged file:
        // the call ends here with its own message and damaged stays false.
        if (!stored || stored->ops != ops || stored->mem != mem ||
            stored->salt != QByteArray::fromRawData(prefix.constData() + 24, kSaltBytes)) {
            if (error) *error = QStringLiteral("no backup key for this file");
            return false;
        }
        std::memcpy(key, stored->key.constData(), kKeyBytes);
    } else if (!deriveKey(password.toUtf8(), p + 24, ops, mem, key)) {
        if (error) *error = QStringLiteral("key derivation");
        return false;
    }
    crypto_secretstream_xchacha20poly1305_state st;
    // Starting the stream does not prove the key. A wrong password shows only when the first chunk
    // is pulled.
    const int init = Sodium::streamInitPull(
        &st, reinterpret_cast<const unsigned char*>(header.constData()), key);
    Sodium::memzero(key, sizeof key);
    if (init != 0) {
        if (error) *error = QStringLiteral("bad header");
        return false;
    }
    QFile out(dst);
    if (!openOut(out, error)) return false;
    QByteArray cipher(kChunk + kABytes, Qt::Uninitialized);
    QByteArray plain(kChunk, Qt::Uninitialized);
    bool final = false;
    bool keyProved = false;
    while (!final) {
        // Chunk borders are not recorded in the file, so the read size must equal what encryptFile
        // writes for a full chunk. A different kChunk would make older files fail to authenticate.
        const qint64 n = in.read(cipher.data(), kChunk + kABytes);
        // Even an empty chunk has kABytes bytes, so fewer means that the file ended before its
        // FINAL chunk.
        if (n < kABytes) {
            broken();
            return failOut(out, error, QStringLiteral("cut file"));
        }
        unsigned long long mlen = 0;
        unsigned char tag = 0;
        if (Sodium::streamPull(
                &st, reinterpret_cast<unsigned char*>(plain.data()), &mlen, &tag,
                reinterpret_cast<const unsigned char*>(cipher.constData()), quint64(n), nullptr, 0) != 0) {
            // A failure on the first chunk may just be a wrong password, so damaged stays false.
            // Once one chunk has opened, the key is right and the file is at fault.
            if (keyProved) broken();
            return failOut(out, error, QStringLiteral("authentication failed"));
        }
        keyProved = true;
        final = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        // Only the closing chunk may be short.
        if (!final && n < kChunk + kABytes) {
            broken();
            return failOut(out, error, QStringLiteral("cut file"));
        }
        if (out.write(plain.constData(), qint64(mlen)) != qint64(mlen)) return failOut(out, error, out.errorString());
    }
    Sodium::memzero(plain.data(), plain.size());
    // Bytes behind the FINAL chunk were not authenticated by the stream, so the file is refused
    // rather than accepted with an unknown tail.
    if (!in.atEnd()) {
        broken();
        return failOut(out, error, QStringLiteral("data after the end"));
    }
    if (!out.flush()) return failOut(out, error, out.errorString());
    return true;
}

bool BackupSecurityService::compressFile(const QString& src, const QString& dst, QString* error) {
    QFile in(src);
    if (!openIn(in, error)) return false;
    QFile out(dst);
    if (!openOut(out, error)) return false;
    z_stream zs{};
    // 15 is zlib's largest window and the added 16 asks for a gzip wrapper, which decompressFile
    // expects with the same sum. 6 is the compression level.
    if (deflateInit2(&zs, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return failOut(out, error, QStringLiteral("zlib"));
    QByteArray inBuf(kChunk, Qt::Uninitialized);
    QByteArray outBuf(kChunk, Qt::Uninitialized);
    int flush = Z_NO_FLUSH;
    bool ok = true;
    do {
        const qint64 n = in.read(inBuf.data(), kChunk);
        if (n < 0) {
            ok = false;
            break;
        }
        // Z_FINISH goes with the last input. An empty source gets it at once with n = 0 and still
        // becomes a valid gzip file.
        flush = in.atEnd() || n == 0 ? Z_FINISH : Z_NO_FLUSH;
        zs.next_in = reinterpret_cast<Bytef*>(inBuf.data());
        zs.avail_in = uInt(n);
        // A completely filled buffer means that more output may be waiting, so deflate is called
        // again until it leaves room. If nothing was left, that extra call writes 0 bytes and ends
        // the loop.
        do {
            zs.next_out = reinterpret_cast<Bytef*>(outBuf.data());
            zs.avail_out = uInt(kChunk);
            deflate(&zs, flush);
            const qint64 have = kChunk - zs.avail_out;
            if (out.write(outBuf.constData(), have) != have) {
                ok = false;
                break;
            }
        } while (zs.avail_out == 0);
    } while (ok && flush != Z_FINISH);
    // The loops above break instead of returning, so the zlib state is released on failure as
    // well.
    deflateEnd(&zs);
    if (!ok || !out.flush()) return failOut(out, error, out.errorString());
    return true;
}

// The reverse of compressFile. cut is set only when input runs out after some bytes were already
// read well, so an empty file counts as not gzip rather than as cut.
bool BackupSecurityService::decompressFile(const QString& src, const QString& dst, QString* error, bool* cut) {
    if (cut) *cut = false;
    QFile in(src);
    if (!openIn(in, error)) return false;
    QFile out(dst);
    if (!openOut(out, error)) return false;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) return failOut(out, error, QStringLiteral("zlib"));
    QByteArray inBuf(kChunk, Qt::Uninitialized);
    QByteArray outBuf(kChunk, Qt::Uninitialized);
    int ret = Z_OK;
    bool ok = true;
    while (ok && ret != Z_STREAM_END) {
        const qint64 n = in.read(inBuf.data(), kChunk);
        if (n <= 0) {
            // Read well so far, the file ends before its stream does.
            if (cut && zs.total_in > 0) *cut = true;
            ok = false;
            break;
        }
        zs.next_in = reinterpret_cast<Bytef*>(inBuf.data());
        zs.avail_in = uInt(n);
        do {
            zs.next_out = reinterpret_cast<Bytef*>(outBuf.data());
            zs.avail_out = uInt(kChunk);
            ret = inflate(&zs, Z_NO_FLUSH);
            if (ret != Z_OK && ret != Z_STREAM_END) {
                ok = false;
                break;
            }
            const qint64 have = kChunk - zs.avail_out;
            if (out.write(outBuf.constData(), have) != have) {
                ok = false;
                break;
            }
        } while (zs.avail_out == 0 && ret != Z_STREAM_END);
    }
    inflateEnd(&zs);
    if (!ok || !out.flush()) return failOut(out, error, QStringLiteral("not gzip"));
    return true;
}

// Feeds the file through the hash without loading it whole. Returns 64 hex digits, or an empty
// string if the file cannot be opened or read.
QString BackupSecurityService::calculateFileHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

// Collects its findings instead of stopping at the first, apart from a missing file, which leaves
// nothing to examine. Errors speak against the backup, warnings only inform.
ValidationResult BackupSecurityService::validateBackup(const QString& path) const {
    ValidationResult r;
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile()) {
        r.errors << translateDatabase("الملف غير موجود", "File not found");
        return r;
    }
    const qint64 size = fi.size();
    // 0 bytes is an error, 1 to 99 bytes a warning, and 100 or more passes.
    if (size == 0)
        r.errors << translateDatabase("الملف فارغ", "File is empty");
    else if (size < 100)
        r.warnings << translateDatabase("حجم الملف صغير جداً", "File size is very small");
    // Goes by the end of the name, so an encrypted "a.json.gz.encrypted" is not parsed and is
    // judged by size and sidecar alone.
    if (size > 0 && (path.endsWith(QLatin1String(".json")) || path.endsWith(QLatin1String(".json.gz")))) {
        QByteArray text;
        bool read = true;
        if (path.endsWith(QLatin1String(".gz"))) {
            // Unpacked beside the backup and removed again whether or not the unpacking worked.
            const QString tmp = path + QStringLiteral(".validate");
            read = decompressFile(path, tmp);
            if (read) {
                QFile f(tmp);
                read = f.open(QIODevice::ReadOnly);
                text = f.readAll();
            }
            QFile::remove(tmp);
        } else {
            QFile f(path);
            read = f.open(QIODevice::ReadOnly);
            text = f.readAll();
        }
        QJsonParseError pe{};
        // The comma runs the parser first and then tests the error it left in pe. If the file
        // could not be read, the parser is skipped.
        if (!read || (QJsonDocument::fromJson(text, &pe), pe.error != QJsonParseError::NoError))
            r.errors << translateDatabase("تنسيق الملف غير صحيح", "Invalid file format");
    }
    const std::optional<QVariantMap> meta = loadBackupMetadata(path);
    if (!meta) {
        r.warnings << translateDatabase("معلومات النسخة غير متوفرة", "Backup information not available");
    } else {
        // A sidecar that names another length or digest means the file was
        // cut or changed since it was written.
        const qint64 recorded = meta->value(QStringLiteral("size")).toLongLong();
        // With 5000 recorded, a file of 4096 bytes is reported as cut. With 4000 recorded, the
        // same file only fails to match. The hash needs a read of the whole file, so it is
        // compared only when no size difference was found.
        if (meta->contains(QStringLiteral("size")) && recorded > size)
            r.errors << BackupFileSteps::cutText();
        else if (meta->contains(QStringLiteral("size")) && recorded != size)
            r.errors << translateDatabase("حجم الملف لا يطابق معلومات النسخة",
                                          "File size does not match the backup information");
        else if (meta->contains(QStringLiteral("hash")) &&
                 meta->value(QStringLiteral("hash")).toString() != calculateFileHash(path))
            r.errors << translateDatabase("بصمة الملف لا تطابق معلومات النسخة",
                                          "File hash does not match the backup information");
    }
    return r;
}

// Keeps the fields in the order given by the caller.
void BackupSecurityService::saveBackupMetadata(const QString& backupPath,
                                               const QList<QPair<QString, QVariant>>& fields) {
    // Written by hand: Qt's JSON objects sort their members.
    QByteArray out = "{";
    bool first = true;
    for (const auto& [k, v] : fields) {
        if (!first) out += ',';
        first = false;
        // Each pair is written as an object of its own, so that Qt does the quoting and escaping,
        // and then loses its braces: {"size":5} becomes "size":5} through mid(1) and "size":5
        // through chop(1).
        out += QJsonDocument(QJsonObject{{k, QJsonValue::fromVariant(v)}}).toJson(QJsonDocument::Compact).mid(1);
        out.chop(1);
    }
    out += '}';
    writePrivateFile(backupPath + QStringLiteral(".meta"), out);
}

// An unreadable sidecar, broken JSON and a top level that is not an object all give no value,
// which validateBackup turns into a warning, not an error.
std::optional<QVariantMap> BackupSecurityService::loadBackupMetadata(const QString& backupPath) {
    QFile f(backupPath + QStringLiteral(".meta"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QJsonParseError pe{};
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
    return d.object().toVariantMap();
}
