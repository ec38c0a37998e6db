// BackupManager's upkeep of the backups folder: deleting, the count and
// age rules, and the figures and summaries the backup page shows.
#include "core/services/backup/backup_manager.h"

#include "core/services/backup/backup_security_service.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

// Trims the backups folder and reports on it, with the listing from getBackupsList as the shared
// starting point. The two retention rules pick files from that listing and remove them through
// deleteBackup, whose false result, given also for a file already gone, ends their pass. The
// figures and the summary delete nothing: they read file names, stored metadata and, for JSON
// backups, the content itself.
bool BackupManager::deleteBackup(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    return QFile::remove(path);
}

// Keeps the first entries of the listing, so it relies on the newest-first order. With keep 3 and
// five backups, indexes 3 and 4 go; zero or a negative number removes them all.
void BackupManager::deleteOldBackups(int keep) {
    const QList<BackupInfo> list = getBackupsList();
    for (int i = std::max(0, keep); i < list.size(); ++i)
        if (!deleteBackup(list[i].filePath)) return;
}

// A backup stays if any of the three rules picks it, so at most 7 + 4 + 12 = 23 files remain,
// fewer where one file serves several rules.
void BackupManager::applySmartRetentionPolicy() {
    const QList<BackupInfo> list = getBackupsList();
    if (list.isEmpty()) return;
    QSet<QString> keep;
    // Keys ordered so that the latest group sorts last; the first backup of
    // the listing met in a group (the newest) represents it.
    const auto keepLatest = [&](auto keyOf, int count) {
        std::map<decltype(keyOf(list.first())), QString> reps;
        // try_emplace leaves an existing key alone, which is what makes the first backup met stand
        // for its group.
        for (const BackupInfo& b : list) reps.try_emplace(keyOf(b), b.filePath);
        int n = 0;
        // Counts groups that hold a backup, not calendar time: seven days with backups may span
        // months.
        for (auto it = reps.rbegin(); it != reps.rend() && n < count; ++it, ++n) keep.insert(it->second);
    };
    keepLatest([](const BackupInfo& b) { return b.createdDate.date().toJulianDay(); }, 7);
    keepLatest(
        [](const BackupInfo& b) {
            const QDateTime jan1(QDate(b.createdDate.date().year(), 1, 1), QTime(0, 0), b.createdDate.timeZone());
            const qint64 periods = jan1.secsTo(b.createdDate) / 86400;
            // Whole days since January 1, rounded up to weeks: January 1 gives (0 + 6) / 7 = 0,
            // January 2 to 8 give 1, January 9 gives 2. The year comes first in the pair so that a
            // new year's low numbers still sort last.
            return std::pair<int, qint64>(b.createdDate.date().year(), (periods + 6) / 7);
        },
        4);
    // December 2024 becomes 202412 and January 2025 becomes 202501, so months sort across years.
    keepLatest([](const BackupInfo& b) { return b.createdDate.date().year() * 100 + b.createdDate.date().month(); },
               12);
    for (const BackupInfo& b : list)
        if (!keep.contains(b.filePath) && !deleteBackup(b.filePath)) return;
}

BackupStatistics BackupManager::getBackupStatistics() const {
    BackupStatistics s;
    for (const BackupInfo& b : getBackupsList()) {
        ++s.totalBackups;
        s.totalSize += b.fileSize;
        (b.type == DatabaseType::sqlite ? s.sqliteCount : s.mysqlCount) += 1;
        if (!s.oldestBackup || b.createdDate < *s.oldestBackup) s.oldestBackup = b.createdDate;
        if (!s.newestBackup || b.createdDate > *s.newestBackup) s.newestBackup = b.createdDate;
        const QString n = b.fileName.toLower();
        bool compressed = n.endsWith(QLatin1String(".gz")) || n.contains(QLatin1String(".gz.")) ||
                          n.contains(QLatin1String("_compressed"));
        bool encrypted = n.endsWith(QLatin1String(".enc")) || n.endsWith(QLatin1String(".encrypted")) ||
                         n.contains(QLatin1String("_encrypted"));
        // Metadata is read only when the name leaves a flag open, and can only add one: "a.gz.enc"
        // settles both by name.
        if (!compressed || !encrypted) {
            if (const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(b.filePath)) {
                compressed = compressed || meta->value(QStringLiteral("compressed")).toBool();
                encrypted = encrypted || meta->value(QStringLiteral("encrypted")).toBool();
            }
        }
        s.compressedCount += compressed ? 1 : 0;
        s.encryptedCount += encrypted ? 1 : 0;
    }
    return s;
}

std::optional<BackupSummary> BackupManager::getBackupSummary(const QString& path) const {
    if (!path.endsWith(QLatin1String(".json")) && !path.endsWith(QLatin1String(".json.gz"))) return std::nullopt;
    QString file = path;
    QTemporaryDir work;
    if (path.endsWith(QLatin1String(".gz"))) {
        const QString out = QDir(work.path()).filePath(QStringLiteral("summary.json"));
        // If unpacking fails, file still names the packed backup, and the parse below decides the
        // outcome.
        if (work.isValid() && BackupSecurityService::decompressFile(path, out)) file = out;
    }
    const std::optional<QVariantMap> meta = BackupSecurityService::loadBackupMetadata(path);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QJsonParseError pe{};
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError) return std::nullopt;
    BackupSummary s;
    if (d.isObject()) {
        const QJsonObject o = d.object();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.value().isArray()) {
                s.tables << it.key();
                // Only top-level arrays count as tables; a document whose root is an array yields
                // none.
                s.totalRows += int(it.value().toArray().size());
            }
    }
    s.version = meta ? meta->value(QStringLiteral("version"), QStringLiteral("غير معروف")).toString()
                     : QStringLiteral("غير معروف");
    // For an unpacked backup this is the size of the JSON, not of the .gz file.
    s.fileSize = QFileInfo(file).size();
    s.encrypted = meta && meta->value(QStringLiteral("encrypted")).toBool();
    s.compressed = meta && meta->value(QStringLiteral("compressed")).toBool();
    return s;
}
