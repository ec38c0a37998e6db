#pragma once

#include "core/services/backup/backup_types.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BackupProgressService;
class BackupWorkFolder;
class QObject;

// The local backups: the folder "NavoDB_Backups" in the documents folder,
// creation through SQLite's online backup (or the company server's export in
// the online system), restore with its checks and its rollback, retention
// and statistics. Nothing here throws.
//
// Creation and restore answer through a callback: their file work runs on
// workers (each copy uses a connection of its own), their requests to the
// company server go through Crud on the caller's thread, and the answer comes
// back on that thread. The listing, retention and statistics are synchronous.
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

    // Who waits for a creation or a restore. done runs on receiver's thread,
    // which has an event loop, and not at all once receiver is gone. The
    // file work runs on workers; with inlineWork, or without a receiver, it
    // runs on the calling thread, so that a chain needing no server answers
    // before the call returns (start-up, tests, child processes). A chain
    // that needs the company server needs a receiver.
    struct Caller {
        QObject* receiver = nullptr;
        bool inlineWork = false;
    };
    using Done = std::function<void(const BackupResult&)>;
    // The answer of a call run without a receiver, its file work on this
    // thread: a local backup or restore for a tool or a child process that
    // drives no event loop. A call that would need the server fails.
    static BackupResult answerInline(const std::function<void(const Caller&, Done)>& call);

    // SQLite's online backup on a raw connection of the working thread; the
    // structural check (quick_check) of the pages copied, read beside the
    // copy at the same commit, passes before it is renamed into place.
    void createBackup(const Caller& caller, Done done);
    // A plain backup of that kind whatever the mode: the data transfer keeps
    // the local file before a download replaces its rows, even when the
    // installation runs online.
    void createBackup(DatabaseType type, const Caller& caller, Done done);
    // Adds gzip, encryption, the ".meta" sidecar and the count rule. A
    // compressed or encrypted backup is made in a BackupWorkFolder (an
    // owner-only folder of its own under the backups folder's hidden
    // ".navo_work"); only the finished file is renamed into the folder.
    void createEnhancedBackup(bool compress, bool encrypt, const QString& password, const Caller& caller, Done done);
    // A backup encrypted under the key the secret store keeps for the backup
    // password (the automatic backups: nobody is there to type it). Fails,
    // leaving no file, when there is no key or the encryption fails.
    void createStoredKeyBackup(bool compress, const Caller& caller, Done done);
    // Up to three attempts, 2 s and then 4 s apart (waited on a timer).
    void createBackupWithRetry(bool compress, bool encrypt, const QString& password, const Caller& caller, Done done);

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
    void restoreWithRollback(const QString& path, const QString& password, const Caller& caller, Done done);
    // At start: removes what a stopped backup or restore left (its work
    // folder, partial copies, the incoming file beside the database), and
    // settles a restore the stop cut off: the books it is sure of stay (the
    // old file when the new one never took its place, else the new one and
    // its safety copy), and takeRestoreNotice() says which to the user.
    // Creates no folder. True when a stopped restore had put its file in
    // place: the books now open are the restored ones.
    bool removeLeftovers();
    // What the start has to tell about a stopped restore, once; empty: nothing.
    QString takeRestoreNotice();
    // The safety copy of the latest restore beside the database (the only
    // one kept); empty: none.
    static QString safetyCopyPath();
    // The backups folder's path, made or not.
    static QString backupFolderPath();
    void restoreBackup(const QString& path, const Caller& caller, Done done);
    // The checks restoreWithRollback makes of a backup before it touches
    // anything, run on the calling thread: the validation (the sidecar's
    // "size" and "hash" too), the decompression and the check of the file
    // (DatabaseFileCheck: every page, then a NAVO database of a schema this
    // program opens). An encrypted backup is read only under its password,
    // which the restore asks for: without it, it is checked as far as it
    // can be. Empty when the restore would take it; else why not, in the
    // interface's language. The import and the damaged file's offer ask it.
    QString restoreRefusal(const QString& path) const;
    // Whether the restore asks for a password to open the backup.
    static bool isEncryptedBackup(const QString& path);
    // Copies a backup from elsewhere into the backups folder, only when the
    // restore would take it: its name, the same validation and, unless it
    // is encrypted (read only under the password the restore asks for), the
    // same check of its content. data: the file in the folder.
    void importBackup(const QString& source, const Caller& caller, Done done);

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
    struct Sealing;
    struct RestoreRun;
    // work on the caller's worker (or inline, see Caller), then on the
    // caller's thread.
    static void offThread(const Caller& caller, std::function<BackupResult()> work, Done then);
    void createEnhanced(bool compress, Encryption encryption, const QString& password, const Caller& caller, Done done);
    // Compression, encryption, the move into the folder, the sidecar and the
    // count rule, after the plain copy.
    BackupResult seal(const Sealing& sealing, const QString& plainPath);
    void retry(int attempt, bool compress, bool encrypt, const QString& password, const Caller& caller, Done done);
    // A plain backup in intoDir (empty: the backups folder), named as a
    // backup of the folder would be.
    void createPlain(DatabaseType type, const QString& intoDir, const Caller& caller, Done done);
    BackupResult createSQLiteBackup(const QString& intoDir);
    // The server's export: asked for on the caller's thread, written to a
    // file on its worker.
    void createMySQLBackup(const QString& intoDir, const Caller& caller, Done done);
    // Validates the backup and opens it (decrypted, decompressed) in the
    // run's work folder.
    BackupResult openForRestore(RestoreRun& run);
    // The restore's checks, the plain file opened into work: what
    // restoreRefusal and openForRestore share. withoutPassword: an encrypted
    // backup passes once validated (its content is not read). reportTo: the
    // restore's progress, or none.
    struct Opened {
        QString plain;
        QString error;
        // The content was read and checked (DatabaseFileCheck, Full).
        bool contentChecked = false;
    };
    Opened openChecked(const QString& path, const QString& password, bool withoutPassword, const BackupWorkFolder& work,
                       BackupProgressService* reportTo) const;
    // The restore's steps after the backup was opened: the rollback copy,
    // the restore and, after a failure that replaced the file, the way back.
    void restoreUnsealed(const std::shared_ptr<RestoreRun>& run, const Caller& caller, Done done);
    void restoreFinished(const std::shared_ptr<RestoreRun>& run, const BackupResult& r, const Caller& caller, Done done);
    // The restore's copy of the current state in workDir, encrypted under
    // the stored key when the installation is protected. Empty: none.
    void makeRollbackCopy(const QString& workDir, const Caller& caller, std::function<void(QString)> done);
    // swapped: the database file was replaced (a later failure needs the
    // rollback copy).
    // rollingBack: the way back after a failed restore, which keeps that
    // restore's safety copy and tells no later start about itself.
    // contentChecked: the file passed DatabaseFileCheck (Full) as it was
    // opened (openChecked), and is not read a second time.
    BackupResult restoreSQLiteBackup(const QString& file, bool* swapped, bool rollingBack, bool contentChecked);
    void restoreOne(const QString& path, const std::shared_ptr<bool>& swapped, const Caller& caller, Done done,
                    bool rollingBack = false, bool contentChecked = false);
    // The notice for a restore the program's stop cut off (empty: none);
    // *restored: its file had taken the database's place.
    static QString settleInterruptedRestore(const QString& dbPath, bool* restored);
    BackupResult importChecked(const QString& source);
    void restoreMySQLBackup(const QString& file, const Caller& caller, Done done);

    mutable QMutex m_lock;
    Timing m_timing;
    std::function<QString()> m_afterSwap;
    int m_exportMs = 60'000;
    int m_importMs = 120'000;
    std::optional<qint64> m_lastBackupMs;
    std::optional<qint64> m_lastRestoreMs;
    QString m_restoreNotice;
};
