// BackupManager's backups past the plain copy: compression, encryption, the
// move into the folder, the sidecar, the count rule, and the retries.
#include "core/functions/app_clock.h"
#include "core/services/backup/backup_manager.h"

#include "core/localization/my_translation.h"
#include "core/services/backup/backup_file_steps.h"
#include "core/services/backup/backup_progress_service.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/backup/backup_unsealing.h"
#include "core/services/backup/backup_work_folder.h"
#include "core/services/preferences.h"
#include "core/services/sqlite_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include <cstdio>

using namespace BackupFileSteps;

// What a backup becomes after its plain copy: compressed, encrypted, moved
// out of its work folder (none: made in the backups folder itself).
struct BackupManager::Sealing {
    bool compress = false;
    Encryption encryption = Encryption::None;
    QString password;
    // Shared through the callbacks that hold the Sealing, so the folder object lives until the
    // last of them is gone. It stays null for a backup that is neither compressed nor encrypted.
    std::shared_ptr<BackupWorkFolder> work;
    // Set together with work: the folder that seal() renames the finished file into.
    QString backups;
};


// The encrypt flag counts only with a non-empty password. True with "" becomes Encryption::None,
// because to encryptFile an empty password means the stored key, and that choice belongs to
// createStoredKeyBackup.
void BackupManager::createEnhancedBackup(bool compress, bool encrypt, const QString& password, const Caller& caller,
                                         Done done) {
    createEnhanced(compress, encrypt && !password.isEmpty() ? Encryption::Password : Encryption::None, password, caller,
                   std::move(done));
}

// The key is looked for before anything starts, so a missing one neither starts a progress
// operation nor makes a plain copy. encryptFile reads the key again when seal() runs.
void BackupManager::createStoredKeyBackup(bool compress, const Caller& caller, Done done) {
    if (!BackupSecurityService::instance().hasStoredKey()) {
        done(BackupResult::fail(QStringLiteral("لا يوجد مفتاح تشفير للنسخ الاحتياطية")));
        return;
    }
    createEnhanced(compress, Encryption::StoredKey, QString(), caller, std::move(done));
}

// Runs in two stages: createPlain makes the copy, then its callback hands the file to seal()
// through offThread. Each way out calls done, either here with a refusal or through the later
// stages.
void BackupManager::createEnhanced(bool compress, Encryption encryption, const QString& password, const Caller& caller,
                                   Done done) {
    // Refused before startOperation, so the progress state that listeners hold is left as it was.
    if (!checkBackupRateLimit()) {
        done(BackupResult::fail(
            translateDatabase("يجب الانتظار قبل إنشاء نسخة جديدة", "Please wait before making another backup")));
        return;
    }
    BackupProgressService& progress = BackupProgressService::instance();
    progress.startOperation(QStringLiteral("backup"));
    progress.updateProgress(10, translateDatabase("جاري إنشاء النسخة الاحتياطية...", "Backup being created..."));
    // A backup that is compressed or encrypted is made in a work folder and
    // renamed into the backups folder only as the finished file: a clear
    // copy never stands there under a backup's name, not even while it is
    // being encrypted.
    auto sealing = std::make_shared<Sealing>(Sealing{compress, encryption, password, {}, {}});
    if (compress || encryption != Encryption::None) {
        QString error;
        sealing->backups = getBackupDirectory(&error);
        if (!sealing->backups.isEmpty()) {
            sealing->work = std::make_shared<BackupWorkFolder>(sealing->backups);
            if (!sealing->work->isValid()) error = sealing->work->errorString();
        }
        // Covers both failures: no backups folder was found, so work is still null, or the work
        // folder could not be made. In each case error already holds the reason.
        if (!sealing->work || !sealing->work->isValid()) {
            const QString message = QStringLiteral("خطأ في إنشاء النسخة: ") + error;
            progress.failOperation(message);
            done(BackupResult::fail(message));
            return;
        }
    }
    createPlain(getCurrentDatabaseType(), sealing->work ? sealing->work->path() : QString(), caller,
                [this, sealing, caller, done](const BackupResult& plain) {
                    // The plain result goes on to done unchanged, so retry() still sees its
                    // lasting flag. Only the progress text gets a fallback when the error message
                    // is empty.
                    if (!plain.isSuccess) {
                        BackupProgressService::instance().failOperation(
                            plain.errorMessage.isEmpty() ? QStringLiteral("فشل إنشاء النسخة") : plain.errorMessage);
                        done(plain);
                        return;
                    }
                    // The lambda holds the shared Sealing, which keeps the reference given to
                    // seal() valid until the work is over.
                    offThread(caller, [this, sealing, path = plain.data.toString()] { return seal(*sealing, path); },
                              done);
                });
}

// The variable current names the newest form of the backup at each step: "a.db" becomes "a.db.gz"
// and then "a.db.gz.encrypted". Compression has to come first, since encrypted bytes hardly
// shrink.
BackupResult BackupManager::seal(const Sealing& sealing, const QString& plainPath) {
    BackupProgressService& progress = BackupProgressService::instance();
    QString current = plainPath;
    bool compressed = false;
    bool encrypted = false;
    if (sealing.compress) {
        progress.updateProgress(40, translateDatabase("جاري ضغط الملف...", "File compression is in progress..."));
        const QString gz = current + QStringLiteral(".gz");
        // A failed compression does not fail the backup. current stays on the uncompressed file
        // and compressed stays false, so the sidecar records what was really done.
        if (BackupSecurityService::compressFile(current, gz)) {
            QFile::remove(current);
            current = gz;
            compressed = true;
        }
    }
    if (sealing.encryption != Encryption::None) {
        progress.updateProgress(60, translateDatabase("جاري تشفير النسخة...", "The copy is being encrypted..."));
        passPoint("encrypting");
        const QString enc = current + QStringLiteral(".encrypted");
        QString why;
        // An encryption asked for and not made is a failed backup: a clear
        // copy left behind would be the very file the password was to guard.
        if (!BackupSecurityService::instance().encryptFile(
                current, enc, sealing.encryption == Encryption::Password ? sealing.password : QString(), &why)) {
            QFile::remove(current);
            QFile::remove(enc);
            const QString message = QStringLiteral("فشل تشفير النسخة: ") + why;
            progress.failOperation(message);
            return BackupResult::fail(message);
        }
        QFile::remove(current);
        current = enc;
        encrypted = true;
    }
    if (sealing.work) {
        const QString finished = QDir(sealing.backups).filePath(QFileInfo(current).fileName());
        // The order matters: the file is synced before it gets its final name, so the name does
        // not appear ahead of its contents. The exists test is there because rename replaces an
        // existing target on POSIX systems. The test stops at the first step that fails.
        const bool placed = syncPath(current) && !QFileInfo::exists(finished) &&
                            std::rename(QFile::encodeName(current).constData(), QFile::encodeName(finished).constData()) == 0;
        if (!placed) {
            const QString message = QStringLiteral("خطأ في إنشاء النسخة: rename");
            progress.failOperation(message);
            return BackupResult::fail(message);
        }
        // The rename changed the folder's entries, not the file, so the folder is synced as well.
        syncPath(sealing.backups);
        current = finished;
    }
    progress.updateProgress(80, translateDatabase("جاري التحقق من سلامة البيانات...", "Data integrity is being verified..."));
    // Written after the rename, so size and hash describe the finished bytes and the sidecar's
    // name follows the final path. validateBackup later compares both with the file.
    BackupSecurityService::saveBackupMetadata(
        current, {{QStringLiteral("hash"), BackupSecurityService::calculateFileHash(current)},
                  {QStringLiteral("version"), prefs().getString(QStringLiteral("app_version"), QStringLiteral("1.0.0"))},
                  {QStringLiteral("size"), QFileInfo(current).size()},
                  {QStringLiteral("encrypted"), encrypted},
                  {QStringLiteral("compressed"), compressed},
                  {QStringLiteral("db_type"), databaseTypeName(getCurrentDatabaseType())},
                  {QStringLiteral("created_at"), AppClock::now().toString(Qt::ISODateWithMs)}});
    progress.updateProgress(95, translateDatabase("جاري تنظيف النسخ القديمة...", "Old copies are being cleaned..."));
    // Old copies are thinned out only here, once the new one is in place. The failures above
    // return earlier and so cost no older backup.
    deleteOldBackups(prefs().getInt(QStringLiteral("backup_keep_count"), 10));
    progress.completeOperation(translateDatabase("تم إنشاء النسخة الاحتياطية بنجاح", "Backup created successfully"));
    {
        // Reached only on success, so a failed attempt does not move the time of the last backup.
        const qint64 now = nowMs();
        QMutexLocker lock(&m_lock);
        m_lastBackupMs = now;
    }
    return BackupResult::ok(current);
}

void BackupManager::createBackupWithRetry(bool compress, bool encrypt, const QString& password, const Caller& caller,
                                          Done done) {
    retry(1, compress, encrypt, password, caller, std::move(done));
}

// Each attempt is a complete new createEnhancedBackup, and the next one is started from the
// callback of the one before.
void BackupManager::retry(int attempt, bool compress, bool encrypt, const QString& password, const Caller& caller,
                          Done done) {
    createEnhancedBackup(compress, encrypt, password, caller, [=, this](const BackupResult& r) {
        // What waiting cannot mend is said at once, in its own words.
        if (r.isSuccess || r.lasting) return done(r);
        if (attempt >= 3)
            return done(BackupResult::fail(translateDatabase("فشل بعد 3 محاولات", "Failed after 3 attempts") +
                                           QStringLiteral(": ") + r.errorMessage));
        // Doubles with each attempt: 2000 ms after the first failure, 4000 ms after the second.
        // The third failure has already returned above.
        const int waitMs = (1 << attempt) * 1000;
        std::function<void(int)> sleep;
        {
            // The function is copied under the lock and called after its release, because the next
            // attempt takes m_lock again in seal().
            QMutexLocker lock(&m_lock);
            sleep = m_timing.sleepMs;
        }
        // Captures by value, since a timer may run it long after this callback has returned.
        const auto again = [=, this] { retry(attempt + 1, compress, encrypt, password, caller, done); };
        if (sleep) {
            sleep(waitMs);
            again();
        } else if (caller.receiver) {
            // With the receiver as context, Qt runs the call in the receiver's thread and drops it
            // if the receiver is destroyed during the wait.
            QTimer::singleShot(waitMs, caller.receiver, again);
        } else {
            QTimer::singleShot(waitMs, again);
        }
    });
}
