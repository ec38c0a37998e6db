// The backups folder as the damaged-file message and the restore meet it.

#include "app/damaged_database_prompt.h"
#include "core/services/backup/backup_manager.h"
#include "shop_meets_robust/shop_meets_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList besideBackups() {
    return QDir(BackupManager::backupFolderPath())
        .entryList({"*-wal", "*-shm", "*-journal"}, QDir::Files | QDir::Hidden);
}

}  // namespace

TEST_F(WhatTheShopMeets, TheLatestBackupOfferedIsOneTheRestoreTakesAndNoLogLiesBesideTheBackups) {
    ASSERT_TRUE(SqliteService::db().isValid());
    BackupManager& backups = BackupManager::instance();
    const BackupResult made = BackupManager::answerInline(
        [&](const auto& c, auto d) { backups.createEnhancedBackup(false, false, QString(), c, std::move(d)); });
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    const QString backup = made.data.toString();
    EXPECT_EQ(besideBackups(), QStringList()) << "after the backup";
    // The restore reads the backup through SQLite: still nothing beside it.
    ASSERT_TRUE(BackupManager::answerInline([&](const auto& c, auto d) {
                    backups.restoreWithRollback(backup, QString(), c, std::move(d));
                }).isSuccess);
    EXPECT_EQ(besideBackups(), QStringList()) << "after the restore";

    // What another reader of the folder left beside the backup, newer than it.
    for (const char* suffix : {"-shm", "-wal"}) {
        QFile f(backup + suffix);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(32768, '\0'));
    }
    EXPECT_EQ(DamagedDatabasePrompt::latestBackup(), backup);
    for (const BackupInfo& b : backups.getBackupsList())
        EXPECT_EQ(b.filePath, backup) << "listed though the restore would refuse it";
    const QString text = DamagedDatabasePrompt::text(SqliteService::databasePath(), "malformed");
    EXPECT_TRUE(text.contains(QFileInfo(backup).fileName() + QChar(0x2069))) << text.toStdString();
    EXPECT_FALSE(text.contains("-shm")) << text.toStdString();
    // The next start takes them away.
    backups.removeLeftovers();
    EXPECT_EQ(besideBackups(), QStringList());
}
