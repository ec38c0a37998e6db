#include "database_test.h"

#include "old_database.h"

#include "core/services/sqlite/unit_of_work.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

// Everything runs on the interface thread, as in the program: other callers
// reach db() through events, either handled while the open runs (re-entrant)
// or queued behind it.
class DatabaseOpenTest : public DatabaseTest {
protected:
    struct Caller {
        bool ran = false;
        bool valid = false;
        QString connection;
        void ask() {
            const QSqlDatabase handle = SqliteService::db();
            ran = true;
            valid = handle.isValid() && handle.isOpen();
            connection = handle.connectionName();
        }
    };
    int hookRuns = 0;  // the hook runs at the start of every open
    Caller during;     // its event is handled while the first open runs
    Caller after;      // its event was posted during the first open

    // Ends the first open with `outcome` (empty: go on) once both callers'
    // events exist; later opens run untouched.
    void callDuringTheFirstOpen(const QString& outcome) {
        SqliteService::setOpenHookForTesting([this, outcome]() -> QString {
            if (++hookRuns > 1) return {};
            QMetaObject::invokeMethod(qApp, [this] { during.ask(); }, Qt::QueuedConnection);
            QCoreApplication::processEvents();
            QMetaObject::invokeMethod(qApp, [this] { after.ask(); }, Qt::QueuedConnection);
            return outcome;
        });
    }
};

TEST_F(DatabaseOpenTest, CallersDuringTheFirstOpenShareItAndTheFileIsOpenedOnce) {
    callDuringTheFirstOpen(QString());
    const quint64 opensBefore = SqliteService::openCount();
    const quint64 refusedBefore = SqliteService::callsRefusedDuringOpen();

    const QSqlDatabase first = SqliteService::db();
    ASSERT_TRUE(first.isValid()) << SqliteService::lastError().toStdString();
    // The call from inside the open came back at once, without a handle to a
    // file that was not ready yet, and started no open of its own.
    ASSERT_TRUE(during.ran);
    EXPECT_FALSE(during.valid);
    EXPECT_EQ(SqliteService::callsRefusedDuringOpen(), refusedBefore + 1);
    EXPECT_EQ(hookRuns, 1);

    ASSERT_TRUE(waitFor([this] { return after.ran; }));
    EXPECT_TRUE(after.valid);
    EXPECT_EQ(after.connection, first.connectionName());
    // The re-entrant caller asking again now shares the same handle.
    during.ask();
    EXPECT_TRUE(during.valid);
    EXPECT_EQ(during.connection, first.connectionName());
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(SqliteService::openCount(), opensBefore + 1);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
}

TEST_F(DatabaseOpenTest, AFailedOpenFailsTheCallersDuringItAndIsTriedAgainAtTheNextCall) {
    callDuringTheFirstOpen(QStringLiteral("disk went away"));
    const quint64 opensBefore = SqliteService::openCount();

    EXPECT_FALSE(SqliteService::db().isValid());
    ASSERT_TRUE(during.ran);
    EXPECT_FALSE(during.valid);
    EXPECT_EQ(SqliteService::lastError(), QStringLiteral("disk went away"));
    EXPECT_FALSE(SqliteService::isOpen());
    EXPECT_EQ(hookRuns, 1);

    // The caller queued behind the failure opens afresh rather than inheriting it.
    ASSERT_TRUE(waitFor([this] { return after.ran; }));
    EXPECT_TRUE(after.valid) << SqliteService::lastError().toStdString();
    EXPECT_EQ(hookRuns, 2);
    EXPECT_TRUE(SqliteService::lastError().isEmpty());
    EXPECT_EQ(SqliteService::db().connectionName(), after.connection);
    EXPECT_EQ(SqliteService::openCount(), opensBefore + 1);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 21);
}

TEST_F(DatabaseOpenTest, ACloseAskedDuringTheOpenLeavesItToFinish) {
    SqliteService::setOpenHookForTesting([this]() -> QString {
        ++hookRuns;
        QMetaObject::invokeMethod(qApp, [] { SqliteService::close(); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        return {};
    });
    const QSqlDatabase first = SqliteService::db();
    ASSERT_TRUE(first.isValid()) << SqliteService::lastError().toStdString();
    EXPECT_TRUE(first.isOpen());
    EXPECT_TRUE(SqliteService::isOpen());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), 44);
    EXPECT_EQ(hookRuns, 1);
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

// Statements kept prepared across calls (savepoints, posting, stock moves)
// belong to one handle. A reopen must make them stale before its own schema
// work runs, not only once it has finished: that work may run a unit of work
// too, and the closed handle's statements answer "No query".
TEST_F(DatabaseOpenTest, AReopenMakesKeptStatementsStaleBeforeItsSchemaWork) {
    ASSERT_TRUE(SqliteService::db().isValid()) << SqliteService::lastError().toStdString();
    {
        UnitOfWork work(SqliteService::db());
        ASSERT_TRUE(work.isOpen());
        ASSERT_TRUE(work.commit());
    }
    const quint64 generation = SqliteService::connectionGeneration();
    const quint64 opens = SqliteService::openCount();
    SqliteService::close();
    std::optional<quint64> generationDuringOpen;
    std::optional<quint64> opensDuringOpen;
    SqliteService::setOpenHookForTesting([&]() -> QString {
        generationDuringOpen = SqliteService::connectionGeneration();
        opensDuringOpen = SqliteService::openCount();
        return {};
    });
    const QSqlDatabase again = SqliteService::db();
    ASSERT_TRUE(again.isOpen()) << SqliteService::lastError().toStdString();
    ASSERT_TRUE(generationDuringOpen && opensDuringOpen);
    EXPECT_NE(*generationDuringOpen, generation);
    EXPECT_EQ(*opensDuringOpen, opens) << "the open has not finished yet";
    EXPECT_EQ(SqliteService::connectionGeneration(), *generationDuringOpen) << "one open, one new handle";
    UnitOfWork work(again);
    EXPECT_TRUE(work.isOpen()) << work.lastError().toStdString();
    EXPECT_TRUE(work.commit()) << work.lastError().toStdString();
}

}  // namespace
