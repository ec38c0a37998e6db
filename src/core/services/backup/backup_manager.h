#pragma once

#include "core/services/backup/backup_types.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// The local backups: the folder "NavoDB_Backups" in the documents folder,
// creation through SQLite's online backup, restore with its checks and its
// rollback, retention and statistics. Every operation is synchronous,
// never throws and may run on a worker thread (the copy uses a connection
// of its own); the controller runs them off the interface thread.
class BackupManager {
public:
    static BackupManager& instance();

    static constexpr qint64 kRateLimitMs = 10'000;

    // Clock and waits, replaceable by tests.
    struct Timing {
        std::function<qint64()> nowMs;
        std::function<void(int ms)> sleepMs;
    };
    void setTimingForTesting(Timing timing);
    // Runs after a restored file has replaced the database; a non-empty
    // answer fails the restore there (tests of the rollback).
    void setAfterSwapHookForTesting(std::function<QString()> hook);
    // Time limits of the server's export (60 s) and import (120 s).
    void setServerTimeLimitsForTesting(int exportMs, int importMs);
    void resetForTesting();

    // Folder lookup: creates it owner-only (0700) with its README. Empty and
    // *error set on failure.
    QString getBackupDirectory(QString* error = nullptr) const;
    // The backups the restore takes, newest first: files whose name, less
    // its sealing (".encrypted", ".enc", then ".gz"), ends in ".db" or ".json"
    // (isRestorableName). A database's log or index file ("-wal", "-shm")
    // that a reader left beside a backup is none.
    QList<BackupInfo> getBackupsList() const;
    static bool isRestorableName(const QString& fileName);
    DatabaseType getCurrentDatabaseType() const;

    // SQLite's online backup on a raw connection of the calling thread; the
    // copy's integrity_check passes before it is renamed into place.
    BackupResult createBackup();
    // A plain backup of that kind whatever the mode: the data transfer keeps
    // the local file before a download replaces its rows, even when the
    // installation runs online.
    BackupResult createBackup(DatabaseType type);
    // Adds gzip, encryption, the ".meta" sidecar and the count rule. A
    // compressed or encrypted backup is made in a BackupWorkFolder (an
    // owner-only folder of its own under the backups folder's hidden
    // ".navo_work"); only the finished file is renamed into the folder.
    BackupResult createEnhancedBackup(bool compress, bool encrypt, const QString& password = {});
    // A backup encrypted under the key the secret store keeps for the backup
    // password (the automatic backups: nobody is there to type it). Fails,
    // leaving no file, when there is no key or the encryption fails.
    BackupResult createStoredKeyBackup(bool compress);
    BackupResult createBackupWithRetry(bool compress, bool encrypt, const QString& password = {});

    // Before anything is touched: validates (the sidecar's "hash" and
    // "size" too), decrypts and decompresses into its work folder, and checks
    // the file (DatabaseFileCheck: integrity_check, then a NAVO database).
    // A decryption that fails after part of the file proved the key, or
    // under the password the installation has set, is a damaged file, not a
    // wrong password. Then the rollback copy in the work folder (sealed under
    // the stored key when the installation is protected), the handle closed,
    // the safety name kept (a hard link), the new file written beside the
    // database, flushed, "-wal"/"-shm" removed and renamed over it; a failure
    // after the rename restores the rollback copy. Failure texts follow the
    // interface's language.
    BackupResult restoreWithRollback(const QString& path, const QString& password = {});
    // At start: removes what a stopped backup or restore left (its work
    // folder, partial copies, the incoming file beside the database).
    // Creates no folder.
    void removeLeftovers() const;
    // The backups folder's path, made or not.
    static QString backupFolderPath();
    BackupResult restoreBackup(const QString& path);

    bool deleteBackup(const QString& path);
    void deleteOldBackups(int keep);
    void applySmartRetentionPolicy();
    BackupStatistics getBackupStatistics() const;
    std::optional<BackupSummary> getBackupSummary(const QString& path) const;

private:
    BackupManager() = default;
    qint64 nowMs() const;
    bool checkBackupRateLimit() const;
    bool checkRestoreRateLimit() const;
    enum class Encryption { None, Password, StoredKey };
    BackupResult createEnhanced(bool compress, Encryption encryption, const QString& password);
    // A plain backup in intoDir (empty: the backups folder), named as a
    // backup of the folder would be.
    BackupResult createPlain(DatabaseType type, const QString& intoDir);
    BackupResult createSQLiteBackup(const QString& intoDir);
    BackupResult createMySQLBackup(const QString& intoDir);
    // The restore's copy of the current state in workDir, encrypted under
    // the stored key when the installation is protected. Empty: none.
    QString makeRollbackCopy(const QString& workDir);
    // swapped: the database file was replaced (a later failure needs the
    // rollback copy).
    BackupResult restoreSQLiteBackup(const QString& file, bool* swapped);
    BackupResult restoreOne(const QString& path, bool* swapped);
    BackupResult restoreMySQLBackup(const QString& file);

    mutable QMutex m_lock;
    Timing m_timing;
    std::function<QString()> m_afterSwap;
    int m_exportMs = 60'000;
    int m_importMs = 120'000;
    std::optional<qint64> m_lastBackupMs;
    std::optional<qint64> m_lastRestoreMs;
};
