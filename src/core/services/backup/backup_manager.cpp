#include "core/services/backup/backup_manager.h"

#include "core/functions/app_clock.h"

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
#include "core/services/sqlite/sql_runner.h"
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
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace {

using namespace BackupFileSteps;

const QString kFolderName = QStringLiteral("NavoDB_Backups");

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
    m_restoreNotice.clear();
}

qint64 BackupManager::nowMs() const {
    QMutexLocker lock(&m_lock);
    return m_timing.nowMs ? m_timing.nowMs() : AppClock::nowMSecs();
}

QString BackupManager::backupFolderPath() {
    const QString docs = AppPaths::documentsDir();
    return docs.isEmpty() ? QString() : QDir(docs).filePath(kFolderName);
}

bool BackupManager::removeLeftovers() {
    // Before the incoming file goes: whether it is still there tells if
    // the stopped restore had put its file in place.
    bool restored = false;
    const QString notice = settleInterruptedRestore(SqliteService::databasePath(), &restored);
    if (!notice.isEmpty()) {
        QMutexLocker lock(&m_lock);
        m_restoreNotice = notice;
    }
    BackupWorkFolder::removeLeftovers(backupFolderPath(), SqliteService::databasePath());
    return restored;
}

QString BackupManager::takeRestoreNotice() {
    QMutexLocker lock(&m_lock);
    return std::exchange(m_restoreNotice, QString());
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
        QDir(dir).filePath(QStringLiteral(".write_test_") + QString::number(AppClock::nowMSecs() * 1000));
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
        return BackupResult::failLasting(
            translateDatabase("فشل النسخ الاحتياطي لـ SQLite: قاعدة البيانات المحلية غير موجودة في أي من المسارات المتوقعة",
                              "SQLite backup failed: the local database file was not found"));
    QString error;
    const QString backups = getBackupDirectory(&error);
    if (backups.isEmpty())
        return BackupResult::fail(QStringLiteral("فشل نسخ قاعدة البيانات: ") + error);
    const QString dir = intoDir.isEmpty() ? backups : intoDir;
    // The copy is the size of the file and its log: a disk without that
    // room is told at once, never tried again.
    const qint64 needed = QFileInfo(dbPath).size() + QFileInfo(dbPath + QStringLiteral("-wal")).size();
    const qint64 free = QStorageInfo(dir).bytesAvailable();
    if (free >= 0 && free < needed)
        return BackupResult::failLasting(SqlRunner::diskFullText(backups, needed, SqlRunner::DiskFolder::Backups));
    const qint64 ms = AppClock::nowMSecs();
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
        if (SqlRunner::isDiskFull(error))
            return BackupResult::failLasting(SqlRunner::diskFullText(backups, needed, SqlRunner::DiskFolder::Backups));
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

