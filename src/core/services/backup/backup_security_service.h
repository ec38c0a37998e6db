#pragma once

#include "core/services/backup/backup_types.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the backup core does to the bytes of a backup file and to the backup
// password. Every operation is synchronous and safe from a worker thread;
// files are streamed in 64 KiB chunks.
//
// The password itself is never kept: the preference `backup_password_hash`
// holds an Argon2id verifier (crypto_pwhash_str) and the secret store keeps
// "backup_key", the Argon2id key over a random salt made when the password is
// set, so that backups can be encrypted without asking again.
//
// Encrypted file: "NAVOBAK1", opslimit and memlimit (8 bytes each, little
// endian), salt (16), secretstream header (24), then XChaCha20-Poly1305
// secretstream chunks of at most 64 KiB of plaintext, the last tagged FINAL.
class BackupSecurityService {
public:
    static BackupSecurityService& instance();

    static constexpr qint64 kChunk = 64 * 1024;
    static constexpr const char* kMagic = "NAVOBAK1";

    struct KdfLimits {
        quint64 opslimit;
        quint64 memlimit;
    };
    // Argon2id MODERATE unless a test sets cheaper limits.
    static KdfLimits kdfLimits();
    static void setKdfLimitsForTesting(std::optional<KdfLimits> limits);

    // Password protection.
    bool savePasswordHash(const QString& password);
    bool verifyPassword(const QString& password) const;
    bool changePassword(const QString& current, const QString& next);
    void removePasswordProtection();
    bool isPasswordProtected() const;
    // The secret store holds the key derived when the password was set.
    bool hasStoredKey() const;

    // Encrypts src into dst under a key derived from the password (a fresh
    // salt), or under the stored "backup_key" when password is empty and
    // one is stored. False, with dst removed, on any failure.
    bool encryptFile(const QString& src, const QString& dst, const QString& password, QString* error = nullptr);
    // False on a wrong password, a changed byte or a cut file; dst removed.
    // An empty password takes the stored "backup_key" (only for a file made
    // under it). damaged: the failure is the file's (cut, changed after a
    // chunk proved the key, not this layout), not a key that does not fit.
    bool decryptFile(const QString& src, const QString& dst, const QString& password, QString* error = nullptr,
                     bool* damaged = nullptr);
    static bool isEncryptedFile(const QString& path);

    // gzip (RFC 1952, level 6).
    static bool compressFile(const QString& src, const QString& dst, QString* error = nullptr);
    // cut: set when the file is gzip but ends before its stream does (a copy
    // or a download stopped part-way), as against no gzip at all.
    static bool decompressFile(const QString& src, const QString& dst, QString* error = nullptr, bool* cut = nullptr);

    static QString calculateFileHash(const QString& path);

    // Checks before a restore: existence, length, JSON content of an export,
    // and the sidecar's "hash" and "size" against the file.
    ValidationResult validateBackup(const QString& path) const;

    // The ".meta" sidecar: compact JSON, keys in the order given.
    static void saveBackupMetadata(const QString& backupPath, const QList<QPair<QString, QVariant>>& fields);
    static std::optional<QVariantMap> loadBackupMetadata(const QString& backupPath);

    // Writes bytes to path owner-only (0600), replacing it.
    static bool writePrivateFile(const QString& path, const QByteArray& bytes);

private:
    BackupSecurityService() = default;
};
