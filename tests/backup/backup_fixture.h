#pragma once

#include "core/services/backup/backup_manager.h"
#include "core/services/backup/backup_security_service.h"
#include "core/services/preferences.h"
#include "core/services/sqlite_service.h"
#include "routes/app_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "support/kill_harness.h"
#include "support/navo_test.h"
#include "support/real_screens.h"

#include <QDir>
#include <QObject>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <QVariant>

#include <sodium.h>

#include <memory>
#include <optional>

// A real database file with a probe table, the private documents folder and
// a clock that the retries' waits move forward.
class BackupTest : public NavoTest {
protected:
    // The local backup page in the program's screens, the administrator
    // signed in, in English.
    BackupScreenLocal* openLocalBackup(std::unique_ptr<RealScreens>& screens) {
        prefs().setString("mode", "local");
        prefs().setString("id", "1");
        prefs().setString("userType", "admin");
        screens = std::make_unique<RealScreens>(appRoutes());
        setLanguage("en");
        screens->nav()->offAllNamed("/localBackup");
        RealScreens::settle();
        return qobject_cast<BackupScreenLocal*>(screens->nav()->currentPage());
    }
    void SetUp() override {
        NavoTest::SetUp();
        BackupManager::instance().resetForTesting();
        BackupSecurityService::setKdfLimitsForTesting(
            BackupSecurityService::KdfLimits{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN});
        BackupManager::instance().setTimingForTesting(
            {[this] { return fakeNow; }, [this](int ms) { fakeNow += ms; }});
        seed(200);
    }
    void TearDown() override {
        BackupManager::instance().resetForTesting();
        BackupSecurityService::setKdfLimitsForTesting(std::nullopt);
        NavoTest::TearDown();
    }

    BackupManager& manager() { return BackupManager::instance(); }

    // The manager's answer to one call, waited for: its file work on
    // workers, its requests to the server on this thread's loop.
    BackupResult answered(const std::function<void(const BackupManager::Caller&, BackupManager::Done)>& call) {
        auto answer = std::make_shared<std::optional<BackupResult>>();
        call({&receiver}, [answer](const BackupResult& r) { *answer = r; });
        waitFor([answer] { return answer->has_value(); }, 30000);
        return answer->value_or(BackupResult::fail("no answer"));
    }
    BackupResult createBackup() {
        return answered([this](const auto& c, auto d) { manager().createBackup(c, std::move(d)); });
    }
    BackupResult createEnhancedBackup(bool compress, bool encrypt, const QString& password = {}) {
        return answered([&](const auto& c, auto d) { manager().createEnhancedBackup(compress, encrypt, password, c, std::move(d)); });
    }
    BackupResult createBackupWithRetry(bool compress, bool encrypt, const QString& password = {}) {
        return answered([&](const auto& c, auto d) { manager().createBackupWithRetry(compress, encrypt, password, c, std::move(d)); });
    }
    BackupResult restoreWithRollback(const QString& path, const QString& password = {}) {
        return answered([&](const auto& c, auto d) { manager().restoreWithRollback(path, password, c, std::move(d)); });
    }

    void seed(int rows) {
        QSqlDatabase db = SqliteService::db();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE IF NOT EXISTS backup_probe(id INTEGER PRIMARY KEY, note TEXT)"));
        db.transaction();
        q.prepare("INSERT INTO backup_probe(note) VALUES(?)");
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("row %1").arg(i));
            q.exec();
        }
        db.commit();
    }
    static int probeRows() {
        QSqlQuery q(SqliteService::db());
        q.exec("SELECT COUNT(*) FROM backup_probe");
        return q.next() ? q.value(0).toInt() : -1;
    }
    static QString run(const QString& program, const QStringList& args, int* code = nullptr) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        if (code) *code = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    QString folder() { return manager().getBackupDirectory(); }
    QStringList folderFiles() {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList safetyCopies() {
        return QDir(QFileInfo(SqliteService::databasePath()).absolutePath())
            .entryList({QStringLiteral("local_navo_desktop.db_before_restore_*.backup")}, QDir::Files);
    }

    // A compressed backup of the seeded 200 rows, then 50 more in the live
    // file; empty when the backup failed.
    QString backupThenFiftyMore() {
        const BackupResult made = createEnhancedBackup(true, false);
        if (!made.isSuccess) return {};
        seed(50);
        return made.data.toString();
    }
    // The restore of backup in a child process killed at point, the file
    // then found as a restarted program finds it.
    KillRun killedRestore(const char* point, const QString& backup) {
        SqliteService::close();
        prefs().sync();
        return KillHarness::run("backup_restore", point, QJsonObject{{"path", backup}});
    }

    qint64 fakeNow = 1'000'000;
    QObject receiver;
};
