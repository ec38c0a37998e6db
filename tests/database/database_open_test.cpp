#include "database_test.h"

#include "old_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

class DatabaseOpenTest : public DatabaseTest {
protected:
    // Waits (briefly) until `count` callers are parked on the open in progress.
    static bool waitForWaiters(int count) {
        QElapsedTimer timer;
        timer.start();
        while (SqliteService::waitingCallers() < count) {
            if (timer.elapsed() > 5000) return false;
            QThread::msleep(1);
        }
        return true;
    }

    struct SecondCaller {
        std::thread thread;
        std::atomic<bool> gotHandle{false};
        QString connectionName;
    };

    // Installs a hook that, during the first open, starts a second caller and
    // holds the open until that caller waits on it; then ends the open with
    // `outcome` (empty: go on).
    void holdOpenForSecondCaller(SecondCaller& second, const QString& outcome) {
        SqliteService::setOpenHookForTesting([&second, outcome]() -> QString {
            SqliteService::setOpenHookForTesting({});  // only the first open is held
            second.thread = std::thread([&second] {
                const QSqlDatabase db = SqliteService::db();
                second.gotHandle = db.isValid() && db.isOpen();
                second.connectionName = db.connectionName();
            });
            if (!waitForWaiters(1)) return QStringLiteral("the second caller never arrived");
            return outcome;
        });
    }
};

TEST_F(DatabaseOpenTest, CallersDuringTheFirstOpenShareIt) {
    SecondCaller second;
    holdOpenForSecondCaller(second, QString());
    const quint64 opensBefore = SqliteService::openCount();

    const QSqlDatabase first = SqliteService::db();
    second.thread.join();

    ASSERT_TRUE(first.isValid()) << SqliteService::lastError().toStdString();
    EXPECT_TRUE(second.gotHandle);
    EXPECT_EQ(second.connectionName, first.connectionName());
    EXPECT_EQ(SqliteService::openCount(), opensBefore + 1);
    EXPECT_EQ(SqliteService::waitingCallers(), 0);
    // Later callers get the same handle without opening again.
    EXPECT_EQ(SqliteService::db().connectionName(), first.connectionName());
    EXPECT_EQ(SqliteService::openCount(), opensBefore + 1);
}

TEST_F(DatabaseOpenTest, AFailedOpenFailsEveryWaiterAndIsTriedAgainAtTheNextCall) {
    SecondCaller second;
    holdOpenForSecondCaller(second, QStringLiteral("disk went away"));
    const quint64 opensBefore = SqliteService::openCount();

    EXPECT_FALSE(SqliteService::db().isValid());
    second.thread.join();
    EXPECT_FALSE(second.gotHandle);
    EXPECT_EQ(SqliteService::lastError(), QStringLiteral("disk went away"));
    EXPECT_FALSE(SqliteService::isOpen());

    const QSqlDatabase again = SqliteService::db();
    ASSERT_TRUE(again.isValid()) << SqliteService::lastError().toStdString();
    EXPECT_TRUE(SqliteService::lastError().isEmpty());
    EXPECT_EQ(SqliteService::openCount(), opensBefore + 1);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
}

TEST_F(DatabaseOpenTest, AFileThatCannotBeOpenedIsTriedAgainOnceItCan) {
    // A folder where the file should be: SQLite cannot open it.
    ASSERT_TRUE(QDir().mkpath(dbPath()));
    EXPECT_FALSE(SqliteService::db().isValid());
    EXPECT_FALSE(SqliteService::lastError().isEmpty());
    EXPECT_FALSE(SqliteService::isOpen());

    ASSERT_TRUE(QDir(dbPath()).removeRecursively());
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), 44);
}

TEST_F(DatabaseOpenTest, CreatesTheFolderAndTheFileUnderLocalAppData) {
    const QString folder = QDir(tempPath()).filePath(QStringLiteral("elsewhere/deeper"));
    qputenv("LOCALAPPDATA", folder.toUtf8());
    ASSERT_FALSE(QFileInfo::exists(folder));

    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    const QString expected = QDir(folder).filePath(QStringLiteral("NavoDB/local_navo_desktop.db"));
    EXPECT_EQ(SqliteService::databasePath(), expected);
    EXPECT_EQ(QFileInfo(SqliteService::db().databaseName()).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(expected).isFile());
}

TEST_F(DatabaseOpenTest, CloseWithoutAnOpenDatabaseOnlyClears) {
    EXPECT_FALSE(SqliteService::isOpen());
    SqliteService::close();
    EXPECT_FALSE(SqliteService::isOpen());
    EXPECT_FALSE(QFileInfo::exists(dbPath()));
    ASSERT_TRUE(SqliteService::db().isValid());
}

TEST_F(DatabaseOpenTest, AFailedCreationLeavesNoTablesAndIsDoneAgainNextTime) {
    // An object in the way of the last table makes the creation fail at its very end.
    makeFolder();
    OldDatabase::exec(dbPath(), QStringLiteral("CREATE VIEW email_log AS SELECT 1 AS one"));

    EXPECT_FALSE(SqliteService::db().isValid());
    EXPECT_TRUE(SqliteService::lastError().contains(QLatin1String("email_log"))) << SqliteService::lastError().toStdString();
    EXPECT_EQ(OldDatabase::scalar(dbPath(), QStringLiteral("PRAGMA user_version")).toInt(), 0);
    EXPECT_EQ(OldDatabase::scalar(dbPath(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 0);

    OldDatabase::exec(dbPath(), QStringLiteral("DROP VIEW email_log"));
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM permissions")).toInt(), 45);
}

}  // namespace
