// BackupManager's restore: the backup opened and checked, the rollback
// copy, the swap of the database file and the way back after a failure.
#include "core/functions/app_clock.h"
#include "core/services/backup/backup_manager.h"

#include "core/localization/bidi_text.h"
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
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTimer>

#include <cstdio>
#include <optional>

#include <unistd.h>

using namespace BackupFileSteps;

namespace {

QString markerPath(const QString& dbPath) { return dbPath + QStringLiteral(".restore_state"); }

// A restore on its way, told to the next start should the program be
// stopped: which backup, where the safety copy is, and whether the new file
// was whole beside the database ("incoming") before the rename. Gone once
// the restore has ended, whichever way.
class RestoreMarker {
public:
    RestoreMarker(const QString& dbPath, const QString& backup, const QString& safety)
        : m_path(markerPath(dbPath)), m_backup(backup), m_safety(safety) {
        write("copying");
    }
    ~RestoreMarker() { QFile::remove(m_path); }
    RestoreMarker(const RestoreMarker&) = delete;
    RestoreMarker& operator=(const RestoreMarker&) = delete;
    // False when the stage could not be put on the disk: the restore must
    // not go on, or a later start would misread what it did.
    bool written() const { return m_written; }
    bool incomingWritten() {
        write("incoming");
        return m_written;
    }

private:
    void write(const char* stage) {
        const QJsonObject o{{QStringLiteral("backup"), m_backup},
                            {QStringLiteral("safety"), m_safety},
                            {QStringLiteral("stage"), QLatin1String(stage)}};
        m_written = BackupSecurityService::writePrivateFile(m_path, QJsonDocument(o).toJson(QJsonDocument::Compact)) &&
                    syncPath(m_path) && syncPath(QFileInfo(m_path).absolutePath());
    }
    bool m_written = false;
    QString m_path;
    QString m_backup;
    QString m_safety;
};

QStringList safetyCopies(const QString& dbPath) {
    const QFileInfo db(dbPath);
    QStringList out;
    for (const QString& name : QDir(db.absolutePath()).entryList({db.fileName() + QStringLiteral("_before_restore_*.backup")},
                                                                 QDir::Files, QDir::Name))
        out.append(QDir(db.absolutePath()).filePath(name));
    return out;
}

// One safety copy is kept, the latest restore's: each is the size of the
// whole books.
void keepOnlySafetyCopy(const QString& dbPath, const QString& keep) {
    for (const QString& path : safetyCopies(dbPath))
        if (path != keep) QFile::remove(path);
}

QString shownPath(const QString& path) { return ltrIsolate(QDir::toNativeSeparators(path)); }

}  // namespace

QString BackupManager::safetyCopyPath() {
    const QStringList copies = safetyCopies(SqliteService::databasePath());
    return copies.isEmpty() ? QString() : copies.last();
}

QString BackupManager::settleInterruptedRestore(const QString& dbPath, bool* restored) {
    *restored = false;
    QFile file(markerPath(dbPath));
    if (!file.exists()) return {};
    const QJsonObject marker = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    file.close();
    const QString backup = marker.value(QStringLiteral("backup")).toString();
    // Only a safety copy's own name beside the database is ever removed or kept.
    QString safety = marker.value(QStringLiteral("safety")).toString();
    if (!safetyCopies(dbPath).contains(safety)) safety.clear();
    // The new file was whole beside the database before its rename, and
    // the rename took it: the restored books are the ones in place.
    const bool finished = marker.value(QStringLiteral("stage")).toString() == QLatin1String("incoming") &&
                          !QFileInfo::exists(dbPath + QStringLiteral(".restoring")) && QFileInfo::exists(dbPath);
    QString notice;
    *restored = finished;
    if (finished) {
        if (!safety.isEmpty()) keepOnlySafetyCopy(dbPath, safety);
        notice = translateDatabase(
                     "اكتملت استعادة النسخة الاحتياطية \"%1\" قبل أن يتوقف البرنامج: البيانات المستعادة هي المستخدمة الآن. "
                     "نسخة من البيانات كما كانت قبل الاستعادة محفوظة في:\n",
                     "The restore of the backup \"%1\" finished before the program stopped: the restored data is in use "
                     "now. A copy of the data as it was before the restore is kept at:\n")
                     .arg(backup) +
                 shownPath(safety);
    } else {
        // The database was never replaced: it holds the books as they were,
        // and this restore's safety name of them (a second name, or a copy
        // perhaps cut short) goes; earlier restores' copies stay.
        QFile::remove(dbPath + QStringLiteral(".restoring"));
        if (!safety.isEmpty()) QFile::remove(safety);
        notice = translateDatabase("لم تكتمل استعادة النسخة الاحتياطية \"%1\": توقف البرنامج قبل استبدال البيانات. "
                                   "بياناتك كما كانت قبل الاستعادة ولم يُفقد منها شيء.",
                                   "The restore of the backup \"%1\" did not finish: the program stopped before the data "
                                   "was replaced. Your data is as it was before the restore; nothing was lost.")
                     .arg(backup);
    }
    QFile::remove(markerPath(dbPath));
    return notice;
}

struct BackupManager::RestoreRun {
    QString path;
    QString password;
    std::shared_ptr<BackupWorkFolder> work;
    QString current;
    // current passed DatabaseFileCheck (Full) when it was opened.
    bool contentChecked = false;
    QString rollbackPath;
    std::shared_ptr<bool> swapped = std::make_shared<bool>(false);
};

void BackupManager::restoreBackup(const QString& path, const Caller& caller, Done done) {
    restoreOne(path, std::make_shared<bool>(false), caller, std::move(done));
}

void BackupManager::restoreOne(const QString& path, const std::shared_ptr<bool>& swapped, const Caller& caller,
                               Done done, bool rollingBack, bool contentChecked) {
    if (!QFileInfo::exists(path)) return done(BackupResult::fail(missingText()));
    if (path.endsWith(QLatin1String(".db"))) {
        // The shared handle belongs to this thread: it closes here, before
        // the worker replaces the file.
        SqliteService::close();
        return offThread(caller,
                         [this, path, swapped, rollingBack, contentChecked] {
                             return restoreSQLiteBackup(path, swapped.get(), rollingBack, contentChecked);
                         },
                         std::move(done));
    }
    if (path.endsWith(QLatin1String(".json"))) return restoreMySQLBackup(path, caller, std::move(done));
    done(BackupResult::fail(unknownKindText()));
}

BackupResult BackupManager::restoreSQLiteBackup(const QString& file, bool* swapped, bool rollingBack,
                                                bool contentChecked) {
    *swapped = false;
    // Nothing is touched before the file has proved to be a whole database
    // of a schema this program can open (openChecked proved it already
    // when it opened the file).
    const QString why = contentChecked ? QString() : checkSqliteFile(file, DatabaseFileCheck::Depth::Full);
    if (!why.isEmpty()) return BackupResult::fail(invalidText() + why);
    const QString fail = translateDatabase("فشل استعادة SQLite: ", "SQLite restore failed: ");
    const QString dbPath = SqliteService::databasePath();
    SqliteService::close();
    if (QFileInfo::exists(dbPath)) {
        // Fold the log into the file, so the safety copy and the swap below
        // never lose a committed change.
        RawDb old;
        if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &old.h, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK) {
            sqlite3_busy_timeout(old.h, 5000);
            sqlite3_exec(old.h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        }
    }
    if (QFileInfo(dbPath + QStringLiteral("-wal")).size() > 0)
        return BackupResult::fail(fail + translateDatabase("قاعدة البيانات مستخدمة", "the database is in use"));
    // The safety copy is a second name of the current file (a copy where
    // the file system has no links): the rename below gives the database
    // name to the new file and leaves the old one whole under this name.
    QString safety;
    bool linked = false;
    // The way back puts the rollback copy in place: the safety copy of the
    // restore it undoes already holds that state, and stays the one kept.
    std::optional<RestoreMarker> marker;
    if (QFileInfo::exists(dbPath) && !rollingBack) {
        // A name no file has yet: a killed restore's safety name is a second
        // name of the books themselves, and a copy made over it (a clock set
        // back, a restore in the same millisecond) would empty them.
        const QString stamp = QString::number(nowMs());
        safety = dbPath + QStringLiteral("_before_restore_%1.backup").arg(stamp);
        for (int n = 2; QFileInfo::exists(safety) || QFileInfo(safety).isSymLink(); ++n)
            safety = dbPath + QStringLiteral("_before_restore_%1-%2.backup").arg(stamp).arg(n);
        // Written before anything changes: a start after a kill reads it.
        marker.emplace(dbPath, QFileInfo(file).fileName(), safety);
        if (!marker->written()) return BackupResult::fail(fail + QStringLiteral("cannot write ") + markerPath(dbPath));
        linked = ::link(QFile::encodeName(dbPath).constData(), QFile::encodeName(safety).constData()) == 0;
        if (!linked) {
            const QString e = copyDurably(dbPath, safety);
            if (!e.isEmpty()) {
                QFile::remove(safety);
                return BackupResult::fail(fail + e);
            }
        }
        passPoint("safety_copy");
    }
    // Before the rename nothing has changed: a linked safety name would
    // follow the database's later writes, so it goes.
    const auto notSwapped = [&](const QString& why) {
        if (linked) QFile::remove(safety);
        return BackupResult::fail(fail + why);
    };
    QDir().mkpath(QFileInfo(dbPath).absolutePath());
    const QString incoming = dbPath + QStringLiteral(".restoring");
    QString e = copyDurably(file, incoming);
    if (e.isEmpty() && QFileInfo(incoming).size() != QFileInfo(file).size())
        e = translateDatabase("فشل التحقق من حجم القاعدة المستعادة", "the restored database's size does not match the backup");
    if (!e.isEmpty()) {
        QFile::remove(incoming);
        return notSwapped(e);
    }
    if (marker && !marker->incomingWritten()) {
        QFile::remove(incoming);
        return notSwapped(QStringLiteral("cannot write ") + markerPath(dbPath));
    }
    passPoint("incoming_written");
    for (const char* suffix : {"-wal", "-shm"}) QFile::remove(dbPath + QLatin1String(suffix));
    if (std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(dbPath).constData()) != 0) {
        QFile::remove(incoming);
        return notSwapped(QStringLiteral("rename"));
    }
    *swapped = true;
    syncPath(QFileInfo(dbPath).absolutePath());
    // The new file is in place: the safety copy of this restore is the one
    // kept, the copies of earlier restores go.
    if (!safety.isEmpty()) keepOnlySafetyCopy(dbPath, safety);
    passPoint("after_rename");
    std::function<QString()> hook;
    {
        QMutexLocker lock(&m_lock);
        hook = m_afterSwap;
    }
    if (hook) {
        const QString injected = hook();
        if (!injected.isEmpty()) return BackupResult::fail(fail + injected);
    }
    return BackupResult::ok(true);
}

void BackupManager::restoreWithRollback(const QString& path, const QString& password, const Caller& caller, Done done) {
    if (!checkRestoreRateLimit()) {
        done(BackupResult::fail(
            translateDatabase("يجب الانتظار قبل استعادة نسخة جديدة", "Please wait before restoring another backup")));
        return;
    }
    BackupProgressService::instance().startOperation(QStringLiteral("restore"));
    if (!QFileInfo::exists(path)) return done(BackupResult::fail(missingText()));
    auto run = std::make_shared<RestoreRun>();
    run->path = path;
    run->password = password;
    offThread(caller, [this, run] { return openForRestore(*run); },
              [this, run, caller, done](const BackupResult& opened) {
                  if (!opened.isSuccess) return done(opened);
                  restoreUnsealed(run, caller, done);
              });
}

bool BackupManager::isEncryptedBackup(const QString& path) {
    if (path.endsWith(QLatin1String(".encrypted")) || path.endsWith(QLatin1String(".enc"))) return true;
    const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(path);
    return (meta && meta->value(QStringLiteral("encrypted")).toBool()) || BackupSecurityService::isEncryptedFile(path);
}

BackupManager::Opened BackupManager::openChecked(const QString& path, const QString& password, bool withoutPassword,
                                                 const BackupWorkFolder& work, BackupProgressService* reportTo) const {
    if (!QFileInfo(path).isFile()) return {{}, missingText()};
    const ValidationResult v = BackupSecurityService::instance().validateBackup(path);
    if (!v.isValid()) return {{}, invalidText() + v.errors.join(QStringLiteral(", "))};
    const bool encrypted = isEncryptedBackup(path);
    // Read only under the password the restore asks for.
    if (encrypted && withoutPassword) return {path, {}};
    if (!work.isValid())
        return {{}, translateDatabase("خطأ في الاستعادة: ", "Restore error: ") + work.errorString()};
    const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(path);
    const BackupUnsealing::Outcome plain = BackupUnsealing::unseal(
        path, encrypted, meta && meta->value(QStringLiteral("compressed")).toBool(), password, work, reportTo);
    if (!plain.error.isEmpty()) return {{}, plain.error};
    // A file of no kind the restore knows changes nothing: refuse it before
    // any copy is made.
    if (!plain.path.endsWith(QLatin1String(".db")) && !plain.path.endsWith(QLatin1String(".json")))
        return {{}, unknownKindText()};
    if (!plain.path.endsWith(QLatin1String(".db"))) return {plain.path, {}};
    const QString why = checkSqliteFile(plain.path, DatabaseFileCheck::Depth::Full);
    if (!why.isEmpty()) return {{}, invalidText() + why};
    return {plain.path, {}, true};
}

QString BackupManager::restoreRefusal(const QString& path) const {
    const QString backups = getBackupDirectory();
    if (backups.isEmpty()) return missingText();
    const BackupWorkFolder work(backups);
    return openChecked(path, QString(), true, work, nullptr).error;
}

BackupResult BackupManager::openForRestore(RestoreRun& run) {
    BackupProgressService& progress = BackupProgressService::instance();
    const auto failWith = [&progress](const QString& m) {
        progress.failOperation(m);
        return BackupResult::fail(m);
    };
    progress.updateProgress(10, translateDatabase("جاري التحقق من صحة النسخة...", "Validating backup..."));
    // Decrypted and decompressed copies and the rollback copy live in a
    // work folder that goes with the run, never beside (or over) the
    // backup; a killed restore's folder goes at the next start.
    QString error;
    const QString backups = getBackupDirectory(&error);
    if (!backups.isEmpty()) {
        run.work = std::make_shared<BackupWorkFolder>(backups);
        if (!run.work->isValid()) error = run.work->errorString();
    }
    if (!run.work || !run.work->isValid())
        return failWith(translateDatabase("خطأ في الاستعادة: ", "Restore error: ") + error);
    const Opened opened = openChecked(run.path, run.password, false, *run.work, &progress);
    if (!opened.error.isEmpty()) return failWith(opened.error);
    run.current = opened.plain;
    run.contentChecked = opened.contentChecked;
    return BackupResult::ok(true);
}

void BackupManager::restoreUnsealed(const std::shared_ptr<RestoreRun>& run, const Caller& caller, Done done) {
    BackupProgressService::instance().updateProgress(
        40, translateDatabase("جاري إنشاء نسخة احتياطية للحالة الحالية...", "Creating rollback backup..."));
    makeRollbackCopy(run->work->path(), caller, [this, run, caller, done](const QString& rollback) {
        run->rollbackPath = rollback;
        BackupProgressService::instance().updateProgress(
            60, translateDatabase("جاري استعادة النسخة الاحتياطية...", "Restoring backup..."));
        restoreOne(
            run->current, run->swapped, caller,
            [this, run, caller, done](const BackupResult& r) { restoreFinished(run, r, caller, done); }, false,
            run->contentChecked);
    });
}

void BackupManager::restoreFinished(const std::shared_ptr<RestoreRun>& run, const BackupResult& r, const Caller& caller,
                                    Done done) {
    BackupProgressService& progress = BackupProgressService::instance();
    if (r.isSuccess) {
        progress.completeOperation(translateDatabase("تم استعادة النسخة الاحتياطية بنجاح", "Backup restored successfully"));
        {
            const qint64 now = nowMs();
            QMutexLocker lock(&m_lock);
            m_lastRestoreMs = now;
        }
        done(BackupResult::ok(true));
        return;
    }
    progress.updateProgress(80, translateDatabase("فشلت الاستعادة، جاري التراجع...", "Restore failed, rolling back..."));
    // The run (its work folder with the rollback copy) lives until the end.
    const auto failed = [run, r, done] {
        BackupProgressService::instance().failOperation(
            r.errorMessage.isEmpty() ? translateDatabase("فشلت الاستعادة", "Restore failed") : r.errorMessage);
        done(r);
    };
    if (!*run->swapped || run->rollbackPath.isEmpty()) return failed();
    offThread(
        caller, [path = run->rollbackPath] { return BackupResult::ok(BackupUnsealing::openRollbackCopy(path)); },
        [this, caller, failed](const BackupResult& opened) {
            const QString earlier = opened.data.toString();
            if (earlier.isEmpty()) return failed();
            restoreOne(earlier, std::make_shared<bool>(false), caller, [failed](const BackupResult&) { failed(); }, true);
        });
}

void BackupManager::makeRollbackCopy(const QString& workDir, const Caller& caller, std::function<void(QString)> done) {
    createPlain(getCurrentDatabaseType(), workDir, caller, [caller, done](const BackupResult& made) {
        if (!made.isSuccess) return done(QString());
        offThread(
            caller, [path = made.data.toString()] { return BackupResult::ok(BackupUnsealing::sealRollbackCopy(path)); },
            [done](const BackupResult& sealed) { done(sealed.data.toString()); });
    });
}


void BackupManager::importBackup(const QString& source, const Caller& caller, Done done) {
    offThread(caller, [this, source] { return importChecked(source); }, std::move(done));
}

BackupResult BackupManager::importChecked(const QString& source) {
    const QString refused = translateDatabase("لا يمكن استيراد هذا الملف: ", "This file cannot be imported: ");
    if (!QFileInfo(source).isFile()) return BackupResult::fail(refused + missingText());
    const QString name = QFileInfo(source).fileName();
    if (!isRestorableName(name)) return BackupResult::fail(refused + unknownKindText());
    QString error;
    const QString backups = getBackupDirectory(&error);
    const QString target = QDir(backups).filePath(name);
    if (backups.isEmpty() || QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return BackupResult::fail(translateDatabase("خطأ في الاستيراد: ", "Import error: ") + error);
    // The restore's own checks: an encrypted file is read only under its
    // password, which the restore asks for.
    const BackupWorkFolder work(backups);
    const QString why = openChecked(source, QString(), true, work, nullptr).error;
    if (!why.isEmpty()) return BackupResult::fail(refused + why);
    QFile::remove(target);
    error = copyDurably(source, target);
    if (!error.isEmpty()) {
        QFile::remove(target);
        return BackupResult::fail(translateDatabase("خطأ في الاستيراد: ", "Import error: ") + error);
    }
    return BackupResult::ok(target);
}
