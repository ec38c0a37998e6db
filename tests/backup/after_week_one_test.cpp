#include "backup_fixture.h"

#include "controller/backup/backup_controller.h"

#include <tuple>

#include <sqlite3.h>

namespace {

bool runOn(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    ok = ok && sqlite3_exec(h, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(h);
    return ok;
}

}  // namespace

// The backups in English, with the controller of the backup screen run on
// the test's thread.
class AfterWeekOne : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        setLanguage("en");
        c = std::make_unique<BackupController>();
        c->setRunInlineForTesting(true);
        c->setQuitForTesting([this](int code) { exitCode = code; });
        c->onInit();
        dialogs->setAutoAnswer(true);
    }
    void TearDown() override {
        c.reset();
        BackupTest::TearDown();
    }
    QString markerOf() const { return SqliteService::databasePath() + ".restore_state"; }

    std::unique_ptr<BackupController> c;
    int exitCode = -1;
};

// Four restores leave one safety copy, the last one's, and the dialog that
// ends the run says where it is.
TEST_F(AfterWeekOne, RestoresKeepOneSafetyCopyAndSayWhereItIs) {
    const BackupResult made = createBackup();
    ASSERT_TRUE(made.isSuccess) << made.errorMessage.toStdString();
    QStringList kept;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        fakeNow += BackupManager::kRateLimitMs;
        seed(1);
        const BackupResult r = restoreWithRollback(made.data.toString());
        ASSERT_TRUE(r.isSuccess) << r.errorMessage.toStdString();
        const QStringList copies = safetyCopies();
        ASSERT_EQ(copies.size(), 1) << copies.join(", ").toStdString();
        EXPECT_FALSE(kept.contains(copies.first()));
        kept << copies.first();
        EXPECT_FALSE(QFile::exists(markerOf()));
    }
    EXPECT_EQ(probeRows(), 200);

    fakeNow += BackupManager::kRateLimitMs;
    dialogs->clear();
    c->loadBackups();
    ASSERT_FALSE(c->backups().isEmpty());
    c->restoreEnhancedBackup(c->backups().first());
    ASSERT_TRUE(waitFor([this] { return exitCode == 0; }));
    const QStringList copies = safetyCopies();
    ASSERT_EQ(copies.size(), 1);
    const QString where = QDir(QFileInfo(SqliteService::databasePath()).absolutePath()).filePath(copies.first());
    EXPECT_EQ(dialogs->lastRequest().id, "backup_restart");
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QDir::toNativeSeparators(where)))
        << dialogs->lastRequest().message.toStdString();
    EXPECT_TRUE(dialogs->lastRequest().message.contains("before the restore is kept at"));
}

// A restore killed while its copy is written or swapped: the next start
// keeps the books it is sure of, says whether the restore finished, and
// leaves at most the one safety copy of the restore that did.
TEST_F(AfterWeekOne, AKilledRestoreIsToldAtTheNextStart) {
    const QString backup = backupThenFiftyMore();  // the live file: 250 rows; the backup: 200
    ASSERT_FALSE(backup.isEmpty());
    // point, rows found at the next start, whether the restore had finished
    const std::tuple<const char*, int, bool> cases[] = {
        {"safety_copy", 250, false}, {"incoming_written", 250, false}, {"after_rename", 200, true}};
    for (const auto& [point, rows, finished] : cases) {
        SCOPED_TRACE(point);
        const KillRun r = killedRestore(point, backup);
        ASSERT_TRUE(r.killed) << r.output.toStdString();

        EXPECT_EQ(manager().removeLeftovers(), finished);  // as the start does
        const QString notice = manager().takeRestoreNotice();
        EXPECT_TRUE(notice.contains(finished ? "finished before the program stopped" : "did not finish"))
            << notice.toStdString();
        EXPECT_TRUE(notice.contains("backup_sqlite_")) << notice.toStdString();
        EXPECT_EQ(manager().takeRestoreNotice(), QString()) << "told once";
        EXPECT_FALSE(QFile::exists(markerOf()));
        EXPECT_FALSE(QFile::exists(SqliteService::databasePath() + ".restoring"));
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok");
        EXPECT_EQ(probeRows(), rows);
        const QStringList copies = safetyCopies();
        if (finished) {
            ASSERT_EQ(copies.size(), 1);
            EXPECT_TRUE(notice.contains(copies.first())) << notice.toStdString();
        } else {
            EXPECT_EQ(copies, QStringList());
        }
    }
    // A start with no restore behind it says nothing.
    EXPECT_FALSE(manager().removeLeftovers());
    EXPECT_EQ(manager().takeRestoreNotice(), QString());
}

// Import offers only what the restore takes: a foreign SQLite file, a newer
// program's file, a cut one and a ".gz" that is none are refused with the
// reason, and neither copied into the folder nor listed.
TEST_F(AfterWeekOne, ImportTakesOnlyWhatTheRestoreAccepts) {
    const BackupResult made = createBackup();
    ASSERT_TRUE(made.isSuccess);
    const QString outside = tempPath() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(outside));

    const QString foreign = outside + "/foreign.db";
    ASSERT_TRUE(runOn(foreign, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('x');"));
    const QString newer = outside + "/newer.db";
    ASSERT_TRUE(QFile::copy(made.data.toString(), newer));
    ASSERT_TRUE(runOn(newer, "PRAGMA user_version = 999"));
    const QString cut = outside + "/cut.db";
    {
        QFile in(made.data.toString());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.read(in.size() / 2));
    }
    const QString notGzip = outside + "/backup_sqlite_7.db.gz";
    {
        QFile out(notGzip);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(4096, 'n'));
    }
    ASSERT_TRUE(manager().deleteBackup(made.data.toString()));
    c->loadBackups();
    ASSERT_TRUE(c->backups().isEmpty());

    for (const QString& file : {foreign, newer, cut, notGzip}) {
        SCOPED_TRACE(file.toStdString());
        c->setOpenPicker([file](const QString&, std::function<void(QString)> done) { done(file); });
        dialogs->clear();
        c->importBackup();
        ASSERT_TRUE(waitFor([this] { return dialogs->count() > 0; }));
        EXPECT_EQ(dialogs->shown().first().request.kind, DialogPresenter::Kind::Error);
        EXPECT_TRUE(dialogs->shown().first().request.message.startsWith("This file cannot be imported: "))
            << dialogs->shown().first().request.message.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QFileInfo(file).fileName())));
        EXPECT_TRUE(c->backups().isEmpty());
        EXPECT_EQ(exitCode, -1);
    }
    EXPECT_EQ(probeRows(), 200);
}

// A backup, compressed or not, and a restore leave no work folder behind
// in the backups folder.
TEST_F(AfterWeekOne, NoWorkFolderStaysInTheBackupsFolder) {
    const QString work = folder() + "/.navo_work";
    const BackupResult sealed = createEnhancedBackup(true, false);
    ASSERT_TRUE(sealed.isSuccess);
    EXPECT_FALSE(QFileInfo::exists(work));
    fakeNow += BackupManager::kRateLimitMs;
    ASSERT_TRUE(restoreWithRollback(sealed.data.toString()).isSuccess);
    EXPECT_FALSE(QFileInfo::exists(work));
    fakeNow += BackupManager::kRateLimitMs;
    ASSERT_TRUE(createEnhancedBackup(false, false).isSuccess);
    EXPECT_FALSE(QFileInfo::exists(work));
}

// A backup that failed its three attempts says why, in the interface's
// language; one that no attempt can mend (no database file to copy) is
// neither waited on nor tried again.
TEST_F(AfterWeekOne, ABackupSaysWhyItFailedAndNeverRetriesWhatCannotSucceed) {
    ASSERT_TRUE(createEnhancedBackup(false, false).isSuccess);
    fakeNow += 1000;
    BackupResult r = createBackupWithRetry(false, false);
    EXPECT_EQ(r.errorMessage, "Failed after 3 attempts: Please wait before making another backup");

    fakeNow += BackupManager::kRateLimitMs;
    SqliteService::close();
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(SqliteService::databasePath() + suffix);
    const qint64 before = fakeNow;
    r = createBackupWithRetry(false, false);
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.errorMessage, "SQLite backup failed: the local database file was not found");
    EXPECT_EQ(fakeNow, before) << "waited for another attempt";
}
