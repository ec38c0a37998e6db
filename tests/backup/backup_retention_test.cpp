#include "backup_fixture.h"

#include "core/services/backup/backup_progress_service.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

#include <QDateTime>

namespace {
// A backup file with a given modification time (and its sidecar, which no
// rule ever removes).
QString placeBackup(const QString& dir, const QString& name, const QDateTime& when, bool sidecar = true) {
    const QString p = dir + "/" + name;
    BackupSecurityService::writePrivateFile(p, QByteArray(150, 'b'));
    if (sidecar) BackupSecurityService::saveBackupMetadata(p, {{"encrypted", false}, {"compressed", false}});
    QFile f(p);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(when, QFileDevice::FileModificationTime);
    return p;
}
int countEnding(const QStringList& names, const QString& suffix) {
    int n = 0;
    for (const QString& s : names) n += s.endsWith(suffix) ? 1 : 0;
    return n;
}
}  // namespace

TEST_F(BackupTest, CountRuleKeepsTheNewestAndLeavesSidecars) {
    const QDateTime base(QDate(2026, 3, 1), QTime(12, 0));
    for (int i = 0; i < 11; ++i) placeBackup(folder(), QStringLiteral("backup_sqlite_%1.db").arg(i), base.addDays(i));
    placeBackup(folder(), "imported.json", base.addDays(-1), false);
    ASSERT_EQ(manager().getBackupsList().size(), 12);
    manager().deleteOldBackups(prefs().getInt("backup_keep_count", 10));
    const QList<BackupInfo> left = manager().getBackupsList();
    ASSERT_EQ(left.size(), 10);
    EXPECT_EQ(left.first().fileName, "backup_sqlite_10.db");
    EXPECT_EQ(left.last().fileName, "backup_sqlite_1.db");
    EXPECT_FALSE(QFile::exists(folder() + "/imported.json"));
    EXPECT_EQ(countEnding(folderFiles(), ".meta"), 11);
    manager().deleteOldBackups(0);
    EXPECT_TRUE(manager().getBackupsList().isEmpty());
}

TEST_F(BackupTest, SmartRuleKeepsOnePerDayWeekAndMonth) {
    const QDateTime day(QDate(2026, 5, 20), QTime(8, 0));
    for (int i = 0; i < 10; ++i)
        placeBackup(folder(), QStringLiteral("backup_sqlite_%1.db").arg(i), day.addSecs(60 * i));
    manager().applySmartRetentionPolicy();
    QList<BackupInfo> left = manager().getBackupsList();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().fileName, "backup_sqlite_9.db");
    EXPECT_EQ(countEnding(folderFiles(), ".meta"), 10);

    // One a day for 40 days: the 7 latest days, plus the latest of each of
    // the 4 latest weeks and of each month met.
    manager().deleteOldBackups(0);
    const QDateTime first(QDate(2026, 4, 1), QTime(10, 0));
    for (int i = 0; i < 40; ++i)
        placeBackup(folder(), QStringLiteral("backup_sqlite_d%1.db").arg(i, 2, 10, QLatin1Char('0')), first.addDays(i));
    manager().applySmartRetentionPolicy();
    left = manager().getBackupsList();
    QStringList names;
    for (const BackupInfo& b : left) names << b.fileName;
    for (int i = 33; i < 40; ++i) EXPECT_TRUE(names.contains(QStringLiteral("backup_sqlite_d%1.db").arg(i))) << i;
    EXPECT_TRUE(names.contains("backup_sqlite_d29.db"));  // 30 April: the last of April
    EXPECT_LE(left.size(), 23);
    EXPECT_GE(left.size(), 9);
}

// Backups made within one second still list newest first, each with its
// file's time to the millisecond and its size.
TEST_F(BackupTest, ListingOrdersByTheMillisecondAndShowsEachFilesTimeAndSize) {
    const QDateTime t(QDate(2026, 10, 25), QTime(2, 30, 15, 100));
    placeBackup(folder(), "backup_sqlite_a.db", t.addMSecs(9));
    placeBackup(folder(), "backup_sqlite_b.db", t);
    const QString c = placeBackup(folder(), "backup_sqlite_c.db", t.addMSecs(5));
    BackupSecurityService::writePrivateFile(c, QByteArray(40, 'c'));
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(t.addMSecs(5), QFileDevice::FileModificationTime);
    f.close();
    const QList<BackupInfo> listed = manager().getBackupsList();
    ASSERT_EQ(listed.size(), 3);
    const std::tuple<const char*, qint64, qint64> expected[] = {
        {"backup_sqlite_a.db", 9, 150}, {"backup_sqlite_c.db", 5, 40}, {"backup_sqlite_b.db", 0, 150}};
    for (int i = 0; i < 3; ++i) {
        const auto& [name, ms, size] = expected[i];
        EXPECT_EQ(listed[i].fileName, name) << i;
        EXPECT_EQ(listed[i].createdDate, t.addMSecs(ms)) << name;
        EXPECT_EQ(listed[i].fileSize, size) << name;
    }
}

TEST_F(BackupTest, StatisticsCountKindsByNameOrSidecar) {
    const QDateTime t(QDate(2026, 1, 2), QTime(9, 7));
    placeBackup(folder(), "backup_sqlite_1.db.gz.encrypted", t);
    const QString both = placeBackup(folder(), "backup_sqlite_2.db", t.addDays(1), false);
    BackupSecurityService::saveBackupMetadata(both, {{"encrypted", false}, {"compressed", true}});
    placeBackup(folder(), "backup_mysql_3.json", t.addDays(2));
    placeBackup(folder(), "data.gz", t.addDays(3), false);  // no sidecar, no kind: not listed
    placeBackup(folder(), "backup_sqlite_4.db", t.addDays(4));
    const BackupStatistics s = manager().getBackupStatistics();
    EXPECT_EQ(s.totalBackups, 4);
    EXPECT_EQ(s.totalSize, 600);
    EXPECT_EQ(s.encryptedCount, 1);
    EXPECT_EQ(s.compressedCount, 2);
    EXPECT_EQ(s.sqliteCount, 3);
    EXPECT_EQ(s.mysqlCount, 1);
    ASSERT_TRUE(s.oldestBackup && s.newestBackup);
    EXPECT_EQ(formatBackupDate(*s.oldestBackup), "2/1/2026 9:07");
    EXPECT_EQ(s.totalSizeFormatted(), "600 B");
    manager().deleteOldBackups(0);
    const BackupStatistics empty = manager().getBackupStatistics();
    EXPECT_EQ(empty.totalBackups, 0);
    EXPECT_EQ(empty.totalSizeFormatted(), "0 B");
    EXPECT_FALSE(empty.oldestBackup.has_value());
}

TEST_F(BackupTest, SizesReadAsTheShopExpects) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 B"}, {1023, "1023 B"}, {1024, "1.00 KB"}, {1048575, "1024.00 KB"}, {1048576, "1.00 MB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(formatBackupSize(bytes), text) << bytes;
}

TEST_F(BackupTest, SummaryListsTheTablesOfAnExport) {
    const QString json = folder() + "/backup_mysql_1.json";
    BackupSecurityService::writePrivateFile(
        json, R"({"items":[{"a":1},{"a":2},{"a":3}],"sales":[{},{}],"backup_info":{"date":"x"}})");
    const auto s = manager().getBackupSummary(json);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->tables, QStringList({"items", "sales"}));
    EXPECT_EQ(s->totalRows, 5);
    EXPECT_EQ(s->version, "غير معروف");
    const BackupResult db = createEnhancedBackup(false, false);
    const QStringList before = folderFiles();
    EXPECT_FALSE(manager().getBackupSummary(db.data.toString()).has_value());
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(BackupTest, ProgressTexts) {
    setLanguage("en");
    BackupProgress p;
    p.operation = "backup";
    const QDateTime start(QDate(2026, 1, 1), QTime(10, 0));
    p.startTime = start;
    EXPECT_EQ(p.progressPercentage(), "0%");
    EXPECT_EQ(p.estimatedTimeRemainingText(start.addSecs(5)), "Calculating...");
    p.current = 40;
    EXPECT_EQ(p.progressPercentage(), "40%");
    EXPECT_EQ(p.elapsedTimeText(start.addSecs(59)), "59 seconds");
    EXPECT_EQ(p.elapsedTimeText(start.addSecs(60)), "1 minutes");
    EXPECT_EQ(p.elapsedTimeText(start.addSecs(3600)), "1 hours");
    EXPECT_EQ(p.estimatedTimeRemainingText(start.addSecs(400)), "10 minutes remaining");
    p.current = 100;
    EXPECT_EQ(p.estimatedTimeRemainingText(start.addSecs(400)), "Less than a minute");
    p.hasError = true;
    EXPECT_EQ(p.statusMessage(), "Operation failed");
}
