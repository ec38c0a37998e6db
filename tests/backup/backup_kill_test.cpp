#include "backup_fixture.h"

#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "support/kill_harness.h"

#include <QJsonObject>

// A restore or a backup cut off by a killed process: the database is the old
// file or the new one, whole.
TEST_F(BackupTest, KilledRestoreLeavesOneWholeDatabase) {
    const QString backup = backupThenFiftyMore();  // the live file: 250 rows; the backup: 200
    ASSERT_FALSE(backup.isEmpty());
    struct Case {
        const char* point;
        int rows;
    };
    const Case cases[] = {{"safety_copy", 250}, {"incoming_written", 250}, {"after_rename", 200}};
    for (const Case& c : cases) {
        const KillRun r = killedRestore(c.point, backup);
        ASSERT_TRUE(r.killed) << c.point << " " << r.output.toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok") << c.point;
        EXPECT_EQ(probeRows(), c.rows) << c.point;
        if (c.rows == 200) break;
    }
}

TEST_F(BackupTest, KilledBackupLeavesTheDatabaseAndListUntouched) {
    SqliteService::close();
    prefs().sync();
    const KillRun r = KillHarness::run("backup_create", "backup_copied", QJsonObject{{"compress", true}});
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
    EXPECT_EQ(probeRows(), 200);
    EXPECT_TRUE(manager().getBackupsList().isEmpty());
    // The next backup is made as usual and clears what the killed one left.
    EXPECT_TRUE(createEnhancedBackup(true, false).isSuccess);
    for (const QString& name : folderFiles()) EXPECT_FALSE(name.endsWith(".partial")) << name.toStdString();
}
