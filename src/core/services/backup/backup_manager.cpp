#include "core/services/backup/backup_manager.h"

#include "core/functions/kill_points.h"
#include "core/localization/my_translation.h"
#include "core/services/app_paths.h"
#include "core/services/backup/backup_progress_service.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/backup/backup_unsealing.h"
#include "core/services/backup/backup_work_folder.h"
#include "core/services/file_stamp.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/sqlite_service.h"
#include "core/services/sqlite/database_file_check.h"
#include "core/services/worker_threads.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonParseError>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

const QString kFolderName = QStringLiteral("NavoDB_Backups");

void passPoint(const char* name) {
    KillPoints::pass(KillPoints::Store::Backup, name);
}

bool syncPath(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QString readmeText() {
    const bool ar = translateDatabase("ar", "en") == QLatin1String("ar");
    const QStringList lines =
        ar ? QStringList{QStringLiteral("📦 مجلد النسخ الاحتياطية لتطبيق Navo"), QString(43, QLatin1Char('=')), QString(),
                         QStringLiteral("هذا المجلد يحتوي على النسخ الاحتياطية لقاعدة البيانات."),
                         QStringLiteral("⚠️ لا تقم بحذف أو تعديل الملفات في هذا المجلد يدوياً."), QString(),
                         QStringLiteral("أنواع الملفات:"), QStringLiteral("- backup_sqlite_*.db : نسخ SQLite"),
                         QStringLiteral("- backup_mysql_*.json : نسخ MySQL"), QStringLiteral("- *.gz : ملفات مضغوطة"),
                         QStringLiteral("- *.enc : ملفات مشفرة"), QStringLiteral("- *.meta : معلومات النسخة"), QString(),
                         QStringLiteral("للاستعادة، استخدم التطبيق من قائمة الإعدادات.")}
           : QStringList{QStringLiteral("📦 Navo App Backup Folder"), QString(43, QLatin1Char('=')), QString(),
                         QStringLiteral("This folder contains database backups."),
                         QStringLiteral("⚠️ Do not manually delete or modify files in this folder."), QString(),
                         QStringLiteral("File types:"), QStringLiteral("- backup_sqlite_*.db: SQLite backups"),
                         QStringLiteral("- backup_mysql_*.json: MySQL backups"), QStringLiteral("- *.gz: Compressed files"),
                         QStringLiteral("- *.enc: Encrypted files"), QStringLiteral("- *.meta: Version information"),
                         QString(), QStringLiteral("To restore, use the app from the settings menu.")};
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

struct RawDb {
    sqlite3* h = nullptr;
    RawDb() = default;
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    ~RawDb() { close(); }
    void close() {
        if (h) sqlite3_close_v2(h);
        h = nullptr;
    }
};

QString rawError(sqlite3* h) { return h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("sqlite"); }

// A file whose pages were found sound (no damage) must also be a NAVO
// database of a schema this program can open. Empty when it passes.
QString soundAndOurs(const QString& path, const QString& damage) {
    return damage.isEmpty() ? DatabaseFileCheck::notOurs(path) : damage;
}

// Checks a SQLite file: sound to the depth asked (Full: every page and
// index), and a NAVO database this program can open.
QString checkSqliteFile(const QString& path, DatabaseFileCheck::Depth depth) {
    return soundAndOurs(path, DatabaseFileCheck::damage(path, depth));
}

bool run(sqlite3* h, const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Opens a connection to `path` for this thread (read-only unless asked).
QString openRaw(const QString& path, RawDb& db, int flags = SQLITE_OPEN_READONLY) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db.h, flags, nullptr) != SQLITE_OK) return rawError(db.h);
    sqlite3_busy_timeout(db.h, 5000);
    return {};
}

// Starts a read transaction on each of the readers at the same commit: the
// writer's lock is held for that instant, so no commit falls between them.
// False when a writer keeps the lock longer than a moment (the readers are
// then left as they were).
bool readTogether(const QString& path, std::initializer_list<sqlite3*> readers) {
    RawDb pin;
    if (!openRaw(path, pin, SQLITE_OPEN_READWRITE).isEmpty()) return false;
    sqlite3_busy_timeout(pin.h, 250);
    if (!run(pin.h, "BEGIN IMMEDIATE")) return false;
    bool started = true;
    for (sqlite3* r : readers)
        started = started && run(r, "BEGIN") && run(r, "SELECT 1 FROM sqlite_master LIMIT 1");
    run(pin.h, "ROLLBACK");
    if (!started)
        for (sqlite3* r : readers) run(r, "ROLLBACK");
    return started;
}

// A copy of the database file through SQLite's online backup, into a new
// file, and the structural check that proves it can be restored (empty when
// both went well). The check reads the source's pages on a thread of its
// own, in a read transaction at the commit the copy is made from: the pages
// checked are the pages copied, and the backup waits for the longer of the
// two instead of their sum. While a writer holds the books the copy is made
// first and checked after.
QString copyChecked(const QString& from, const QString& to) {
    RawDb src, dst, check;
    QString error = openRaw(from, src);
    if (error.isEmpty()) error = openRaw(from, check);
    if (!error.isEmpty()) return error;
    if (!BackupSecurityService::writePrivateFile(to, {})) return QStringLiteral("cannot write ") + to;
    if (!(error = openRaw(to, dst, SQLITE_OPEN_READWRITE)).isEmpty()) return error;
    QString damage;
    WorkerThreads::LongLived checker;
    const bool together = readTogether(from, {src.h, check.h});
    if (together)
        checker.start([&] { damage = DatabaseFileCheck::damageOf(check.h, DatabaseFileCheck::Depth::Quick); });
    sqlite3_backup* b = sqlite3_backup_init(dst.h, "main", src.h, "main");
    int rc = SQLITE_ERROR;
    if (b) {
        do {
            rc = sqlite3_backup_step(b, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) QThread::msleep(20);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        sqlite3_backup_finish(b);
    }
    checker.join();
    if (together) {
        run(src.h, "COMMIT");
        run(check.h, "COMMIT");
    }
    if (rc != SQLITE_DONE) return rawError(dst.h);
    // The copy is a standalone file: no log beside it.
    sqlite3_exec(dst.h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    dst.close();
    if (!together) return checkSqliteFile(to, DatabaseFileCheck::Depth::Quick);
    return soundAndOurs(to, damage);
}

// Copies a file in 64 KiB chunks owner-only and flushes it to the disk.
QString copyDurably(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return out.errorString();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray buf(BackupSecurityService::kChunk, Qt::Uninitialized);
    while (true) {
        const qint64 n = in.read(buf.data(), buf.size());
        if (n < 0) return in.errorString();
        if (n == 0) break;
        if (out.write(buf.constData(), n) != n) return out.errorString();
    }
    if (!out.flush()) return out.errorString();
    if (::fsync(out.handle()) != 0) return QStringLiteral("fsync");
    return {};
}

// The restore's failure texts, in the interface's language.
QString missingText() { return translateDatabase("ملف النسخة الاحتياطية غير موجود", "The backup file does not exist"); }
QString unknownKindText() { return translateDatabase("نوع ملف غير معروف", "Unknown file type"); }
QString invalidText() { return translateDatabase("النسخة غير صحيحة: ", "Invalid backup: "); }

}  // namespace

BackupManager& BackupManager::instance() {
    static BackupManager m;
    return m;
}

void BackupManager::setTimingForTesting(Timing timing) {
    QMutexLocker lock(&m_lock);
    m_timing = std::move(timing);
}

void BackupManager::setAfterSwapHookForTesting(std::function<QString()> hook) {
    QMutexLocker lock(&m_lock);
    m_afterSwap = std::move(hook);
}

void BackupManager::setServerTimeLimitsForTesting(int exportMs, int importMs) {
    QMutexLocker lock(&m_lock);
    m_exportMs = exportMs;
    m_importMs = importMs;
}

void BackupManager::resetForTesting() {
    QMutexLocker lock(&m_lock);
    m_exportMs = 60'000;
    m_importMs = 120'000;
    m_timing = {};
    m_afterSwap = {};
    m_lastBackupMs.reset();
    m_lastRestoreMs.reset();
}

qint64 BackupManager::nowMs() const {
    QMutexLocker lock(&m_lock);
    return m_timing.nowMs ? m_timing.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

QString BackupManager::backupFolderPath() {
    const QString docs = AppPaths::documentsDir();
    return docs.isEmpty() ? QString() : QDir(docs).filePath(kFolderName);
}

void BackupManager::removeLeftovers() const {
    BackupWorkFolder::removeLeftovers(backupFolderPath(), SqliteService::databasePath());
}

QString BackupManager::getBackupDirectory(QString* error) const {
    const QString dir = backupFolderPath();
    if (dir.isEmpty()) {
        if (error) *error = QStringLiteral("لم يتم العثور على مجلد المستخدم");
        return {};
    }
    if (!QDir().mkpath(dir)) {
        if (error) *error = QStringLiteral("لا توجد صلاحيات للكتابة في مجلد النسخ الاحتياطية: ") + dir;
        return {};
    }
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString probe =
        QDir(dir).filePath(QStringLiteral(".write_test_") + QString::number(QDateTime::currentMSecsSinceEpoch() * 1000));
    {
        QFile f(probe);
        if (!f.open(QIODevice::WriteOnly) || f.write("test") != 4) {
            if (error) *error = QStringLiteral("لا توجد صلاحيات للكتابة في مجلد النسخ الاحتياطية: ") + f.errorString();
            return {};
        }
    }
    QFile::remove(probe);
    const QString readme = QDir(dir).filePath(QStringLiteral("README.txt"));
    if (!QFile::exists(readme)) BackupSecurityService::writePrivateFile(readme, readmeText().toUtf8());
    return dir;
}

DatabaseType BackupManager::getCurrentDatabaseType() const {
    return prefs().getString(QStringLiteral("mode"), QStringLiteral("local")) == QLatin1String("online")
               ? DatabaseType::mysql
               : DatabaseType::sqlite;
}

bool BackupManager::isRestorableName(const QString& fileName) {
    QString plain = fileName;
    for (const QLatin1String seal : {QLatin1String(".encrypted"), QLatin1String(".enc")})
        if (plain.endsWith(seal)) {
            plain.chop(seal.size());
            break;
        }
    if (plain.endsWith(QLatin1String(".gz"))) plain.chop(3);
    return plain.size() > 3 && (plain.endsWith(QLatin1String(".db")) || plain.endsWith(QLatin1String(".json")));
}

QList<BackupInfo> BackupManager::getBackupsList() const {
    // Listing only reads: the write probe and the README belong to the
    // backups that are made into the folder.
    const QString dir = backupFolderPath();
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) return {};
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // Each backup beside its time as a number, to put the newest first. The
    // time comes from one stat rather than QFileInfo: its local QDateTime
    // would be converted back to compare, asking for the zone each time.
    QList<std::pair<qint64, BackupInfo>> found;
    found.reserve(entries.size() / 2);
    for (const QFileInfo& fi : entries) {
        const QString name = fi.fileName();
        if (!isRestorableName(name)) continue;
        const QString path = fi.absoluteFilePath();
        const FileStamp stamp = fileStamp(path);
        if (!stamp.exists()) continue;  // gone since the folder was read
        BackupInfo b{name, path, stamp.size, QDateTime::fromMSecsSinceEpoch(stamp.modifiedMs), DatabaseType::sqlite};
        if (name.contains(QLatin1String("sqlite")) || name.endsWith(QLatin1String(".db")))
            b.type = DatabaseType::sqlite;
        else if (name.contains(QLatin1String("mysql")) || name.endsWith(QLatin1String(".json")))
            b.type = DatabaseType::mysql;
        else {
            const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(b.filePath);
            if (!meta) continue;
            b.type = meta->value(QStringLiteral("db_type")).toString() == QLatin1String("mysql") ? DatabaseType::mysql
                                                                                                   : DatabaseType::sqlite;
        }
        found.append({stamp.modifiedMs, std::move(b)});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<BackupInfo> out;
    out.reserve(found.size());
    for (auto& [ms, b] : found) out.append(std::move(b));
    return out;
}

void BackupManager::offThread(const Caller& caller, std::function<BackupResult()> work, Done then) {
    if (caller.inlineWork || !caller.receiver) {
        then(work());
        return;
    }
    auto result = std::make_shared<BackupResult>();
    WorkerThreads::start([work = std::move(work), result] { *result = work(); }, caller.receiver,
                         [then = std::move(then), result] { then(*result); });
}

BackupResult BackupManager::answerInline(const std::function<void(const Caller&, Done)>& call) {
    std::optional<BackupResult> answer;
    call(Caller{}, [&answer](const BackupResult& r) { answer = r; });
    return answer.value_or(BackupResult::fail(QStringLiteral("no answer without an event loop")));
}

void BackupManager::createBackup(const Caller& caller, Done done) {
    createBackup(getCurrentDatabaseType(), caller, std::move(done));
}

void BackupManager::createBackup(DatabaseType type, const Caller& caller, Done done) {
    createPlain(type, QString(), caller, std::move(done));
}

void BackupManager::createPlain(DatabaseType type, const QString& intoDir, const Caller& caller, Done done) {
    if (type == DatabaseType::sqlite)
        offThread(caller, [this, intoDir] { return createSQLiteBackup(intoDir); }, std::move(done));
    else
        createMySQLBackup(intoDir, caller, std::move(done));
}

BackupResult BackupManager::createSQLiteBackup(const QString& intoDir) {
    const QString dbPath = SqliteService::databasePath();
    if (!QFileInfo::exists(dbPath))
        return BackupResult::fail(QStringLiteral("فشل النسخ الاحتياطي لـ SQLite: ") +
                                  QStringLiteral("قاعدة البيانات المحلية غير موجودة في أي من المسارات المتوقعة"));
    QString error;
    const QString backups = getBackupDirectory(&error);
    if (backups.isEmpty())
        return BackupResult::fail(QStringLiteral("فشل نسخ قاعدة البيانات: ") + error);
    const QString dir = intoDir.isEmpty() ? backups : intoDir;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    // A name no backup of the folder has, whatever it later becomes.
    const auto taken = [&](const QString& name) {
        return QFile::exists(QDir(dir).filePath(name)) ||
               !QDir(backups).entryList({name + QStringLiteral("*")}, QDir::Files).isEmpty();
    };
    qint64 n = ms;
    while (taken(QStringLiteral("backup_sqlite_%1.db").arg(n))) ++n;
    const QString target = QDir(dir).filePath(QStringLiteral("backup_sqlite_%1.db").arg(n));
    // Made under a name the listing never shows, renamed once it is whole;
    // what a killed backup left of its copy goes first.
    for (const QString& stale : QDir(dir).entryList({QStringLiteral(".write_backup_*.partial")}, QDir::Files | QDir::Hidden))
        QFile::remove(QDir(dir).filePath(stale));
    const QString partial = QDir(dir).filePath(QStringLiteral(".write_backup_%1.partial").arg(ms));
    // A fresh page-for-page copy of the open database: the structural check
    // proves it readable in a tenth of the full check's time. A restore,
    // which may get any file, runs the full check before it swaps.
    error = copyChecked(dbPath, partial);
    if (error.isEmpty() && !syncPath(partial)) error = QStringLiteral("fsync");
    if (error.isEmpty()) passPoint("backup_copied");
    if (error.isEmpty() && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
        error = QStringLiteral("rename");
    if (!error.isEmpty()) {
        QFile::remove(partial);
        return BackupResult::fail(QStringLiteral("فشل نسخ قاعدة البيانات: ") + error);
    }
    return BackupResult::ok(target);
}

bool BackupManager::checkBackupRateLimit() const {
    const qint64 now = nowMs();
    QMutexLocker lock(&m_lock);
    return !m_lastBackupMs || now - *m_lastBackupMs >= kRateLimitMs;
}

bool BackupManager::checkRestoreRateLimit() const {
    const qint64 now = nowMs();
    QMutexLocker lock(&m_lock);
    return !m_lastRestoreMs || now - *m_lastRestoreMs >= kRateLimitMs;
}

// What a backup becomes after its plain copy: compressed, encrypted, moved
// out of its work folder (none: made in the backups folder itself).
struct BackupManager::Sealing {
    bool compress = false;
    Encryption encryption = Encryption::None;
    QString password;
    std::shared_ptr<BackupWorkFolder> work;
    QString backups;
};

// One restore on its way: what it opened, where, and how to go back.
struct BackupManager::RestoreRun {
    QString path;
    QString password;
    std::shared_ptr<BackupWorkFolder> work;
    QString current;
    QString rollbackPath;
    std::shared_ptr<bool> swapped = std::make_shared<bool>(false);
};

void BackupManager::createEnhancedBackup(bool compress, bool encrypt, const QString& password, const Caller& caller,
                                         Done done) {
    createEnhanced(compress, encrypt && !password.isEmpty() ? Encryption::Password : Encryption::None, password, caller,
                   std::move(done));
}

void BackupManager::createStoredKeyBackup(bool compress, const Caller& caller, Done done) {
    if (!BackupSecurityService::instance().hasStoredKey()) {
        done(BackupResult::fail(QStringLiteral("لا يوجد مفتاح تشفير للنسخ الاحتياطية")));
        return;
    }
    createEnhanced(compress, Encryption::StoredKey, QString(), caller, std::move(done));
}

void BackupManager::createEnhanced(bool compress, Encryption encryption, const QString& password, const Caller& caller,
                                   Done done) {
    if (!checkBackupRateLimit()) {
        done(BackupResult::fail(QStringLiteral("يجب الانتظار قبل إنشاء نسخة جديدة")));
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
        if (!sealing->work || !sealing->work->isValid()) {
            const QString message = QStringLiteral("خطأ في إنشاء النسخة: ") + error;
            progress.failOperation(message);
            done(BackupResult::fail(message));
            return;
        }
    }
    createPlain(getCurrentDatabaseType(), sealing->work ? sealing->work->path() : QString(), caller,
                [this, sealing, caller, done](const BackupResult& plain) {
                    if (!plain.isSuccess) {
                        BackupProgressService::instance().failOperation(
                            plain.errorMessage.isEmpty() ? QStringLiteral("فشل إنشاء النسخة") : plain.errorMessage);
                        done(plain);
                        return;
                    }
                    offThread(caller, [this, sealing, path = plain.data.toString()] { return seal(*sealing, path); },
                              done);
                });
}

BackupResult BackupManager::seal(const Sealing& sealing, const QString& plainPath) {
    BackupProgressService& progress = BackupProgressService::instance();
    QString current = plainPath;
    bool compressed = false;
    bool encrypted = false;
    if (sealing.compress) {
        progress.updateProgress(40, translateDatabase("جاري ضغط الملف...", "File compression is in progress..."));
        const QString gz = current + QStringLiteral(".gz");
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
        const bool placed = syncPath(current) && !QFileInfo::exists(finished) &&
                            std::rename(QFile::encodeName(current).constData(), QFile::encodeName(finished).constData()) == 0;
        if (!placed) {
            const QString message = QStringLiteral("خطأ في إنشاء النسخة: rename");
            progress.failOperation(message);
            return BackupResult::fail(message);
        }
        syncPath(sealing.backups);
        current = finished;
    }
    progress.updateProgress(80, translateDatabase("جاري التحقق من سلامة البيانات...", "Data integrity is being verified..."));
    BackupSecurityService::saveBackupMetadata(
        current, {{QStringLiteral("hash"), BackupSecurityService::calculateFileHash(current)},
                  {QStringLiteral("version"), prefs().getString(QStringLiteral("app_version"), QStringLiteral("1.0.0"))},
                  {QStringLiteral("size"), QFileInfo(current).size()},
                  {QStringLiteral("encrypted"), encrypted},
                  {QStringLiteral("compressed"), compressed},
                  {QStringLiteral("db_type"), databaseTypeName(getCurrentDatabaseType())},
                  {QStringLiteral("created_at"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}});
    progress.updateProgress(95, translateDatabase("جاري تنظيف النسخ القديمة...", "Old copies are being cleaned..."));
    deleteOldBackups(prefs().getInt(QStringLiteral("backup_keep_count"), 10));
    progress.completeOperation(translateDatabase("تم إنشاء النسخة الاحتياطية بنجاح", "Backup created successfully"));
    {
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

void BackupManager::retry(int attempt, bool compress, bool encrypt, const QString& password, const Caller& caller,
                          Done done) {
    createEnhancedBackup(compress, encrypt, password, caller, [=, this](const BackupResult& r) {
        if (r.isSuccess) return done(r);
        if (attempt >= 3) return done(BackupResult::fail(QStringLiteral("فشل بعد 3 محاولات")));
        const int waitMs = (1 << attempt) * 1000;
        std::function<void(int)> sleep;
        {
            QMutexLocker lock(&m_lock);
            sleep = m_timing.sleepMs;
        }
        const auto again = [=, this] { retry(attempt + 1, compress, encrypt, password, caller, done); };
        if (sleep) {
            sleep(waitMs);
            again();
        } else if (caller.receiver) {
            QTimer::singleShot(waitMs, caller.receiver, again);
        } else {
            QTimer::singleShot(waitMs, again);
        }
    });
}

void BackupManager::restoreBackup(const QString& path, const Caller& caller, Done done) {
    restoreOne(path, std::make_shared<bool>(false), caller, std::move(done));
}

void BackupManager::restoreOne(const QString& path, const std::shared_ptr<bool>& swapped, const Caller& caller,
                               Done done) {
    if (!QFileInfo::exists(path)) return done(BackupResult::fail(missingText()));
    if (path.endsWith(QLatin1String(".db"))) {
        // The shared handle belongs to this thread: it closes here, before
        // the worker replaces the file.
        SqliteService::close();
        return offThread(caller, [this, path, swapped] { return restoreSQLiteBackup(path, swapped.get()); },
                         std::move(done));
    }
    if (path.endsWith(QLatin1String(".json"))) return restoreMySQLBackup(path, caller, std::move(done));
    done(BackupResult::fail(unknownKindText()));
}

BackupResult BackupManager::restoreSQLiteBackup(const QString& file, bool* swapped) {
    *swapped = false;
    // Nothing is touched before the file has proved to be a whole database
    // of a schema this program can open.
    const QString why = checkSqliteFile(file, DatabaseFileCheck::Depth::Full);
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
    if (QFileInfo::exists(dbPath)) {
        safety = dbPath + QStringLiteral("_before_restore_%1.backup").arg(QDateTime::currentMSecsSinceEpoch());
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
    passPoint("incoming_written");
    for (const char* suffix : {"-wal", "-shm"}) QFile::remove(dbPath + QLatin1String(suffix));
    if (std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(dbPath).constData()) != 0) {
        QFile::remove(incoming);
        return notSwapped(QStringLiteral("rename"));
    }
    *swapped = true;
    syncPath(QFileInfo(dbPath).absolutePath());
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

BackupResult BackupManager::openForRestore(RestoreRun& run) {
    BackupProgressService& progress = BackupProgressService::instance();
    const auto failWith = [&progress](const QString& m) {
        progress.failOperation(m);
        return BackupResult::fail(m);
    };
    progress.updateProgress(10, translateDatabase("جاري التحقق من صحة النسخة...", "Validating backup..."));
    const ValidationResult v = BackupSecurityService::instance().validateBackup(run.path);
    if (!v.isValid()) return failWith(invalidText() + v.errors.join(QStringLiteral(", ")));
    const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(run.path);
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
    const bool encrypted = run.path.endsWith(QLatin1String(".encrypted")) || run.path.endsWith(QLatin1String(".enc")) ||
                           (meta && meta->value(QStringLiteral("encrypted")).toBool());
    const BackupUnsealing::Outcome plain = BackupUnsealing::unseal(
        run.path, encrypted, meta && meta->value(QStringLiteral("compressed")).toBool(), run.password, *run.work);
    if (!plain.error.isEmpty()) return BackupResult::fail(plain.error);
    run.current = plain.path;
    // A file of no kind the restore knows changes nothing: refuse it before
    // any copy is made.
    if (!run.current.endsWith(QLatin1String(".db")) && !run.current.endsWith(QLatin1String(".json")))
        return failWith(unknownKindText());
    return BackupResult::ok(true);
}

void BackupManager::restoreUnsealed(const std::shared_ptr<RestoreRun>& run, const Caller& caller, Done done) {
    BackupProgressService::instance().updateProgress(
        40, translateDatabase("جاري إنشاء نسخة احتياطية للحالة الحالية...", "Creating rollback backup..."));
    makeRollbackCopy(run->work->path(), caller, [this, run, caller, done](const QString& rollback) {
        run->rollbackPath = rollback;
        BackupProgressService::instance().updateProgress(
            60, translateDatabase("جاري استعادة النسخة الاحتياطية...", "Restoring backup..."));
        restoreOne(run->current, run->swapped, caller,
                   [this, run, caller, done](const BackupResult& r) { restoreFinished(run, r, caller, done); });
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
            restoreOne(earlier, std::make_shared<bool>(false), caller, [failed](const BackupResult&) { failed(); });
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
