/*
 * Tests the copy of an online system's tables into the local SQLite file, with a fake company
 * server giving scripted replies per table. A run makes a backup, fetches the tables and writes
 * them in a single transaction, so the tests look at three things: what a good run changes, that a
 * failing one changes nothing, and what the summary reports. Comparing snapshot() before and after
 * is the measure for "nothing changed". The last test kills the write at chosen points and reopens
 * the file.
 */
#include "migration_fixture.h"

#include "core/services/backup/backup_manager.h"
#include "support/kill_harness.h"

#include <QDir>

namespace {
const QString kExport = QStringLiteral("/migrate/export_table.php");
}

// The download: a plain backup first, then every table fetched and written
// in one transaction.

TEST_F(MigrationTest, DownloadReplacesTablesAndKeepsWhatMustNotMove) {
    // Run from the online system: the safety backup is still of the local file.
    prefs().setString("mode", "online");
    ASSERT_TRUE(fill("categories", 3));
    ASSERT_TRUE(fill("items", 3));
    ASSERT_TRUE(fill("warehouse_categories", 2));
    ASSERT_TRUE(fill("customer_write_offs", 2));
    // Counts taken before the run, to prove later that these tables kept their rows. For accounts
    // the count must be above zero, or keeping them would prove nothing.
    const qint64 admins = count("myadmin");
    const qint64 accounts = count("accounts");
    ASSERT_GT(accounts, 0);
    // The rows mix cases the writer has to sort out: a column the table does not have, booleans,
    // an explicit null and an array in a text column. None of them may fail the row.
    server.replyJsonForTable(kExport, "categories",
                             rowsReply({QJsonObject{{"id", 1}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"},
                                                    {"branch_id", 4}, {"no_such_column", "x"},
                                                    {"enable_printing", true}},
                                        QJsonObject{{"id", 2}, {"name_ar", "حلويات"}, {"name_en", "Sweets"},
                                                    {"enable_printing", false}, {"printer_ip", QJsonValue()}},
                                        QJsonObject{{"id", 3}, {"name_ar", "أخرى"}, {"name_en", "Other"},
                                                    {"printer_name", QJsonArray{1, "a"}}}}));
    server.replyJsonForTable(kExport, "warehouse_categories",
                             rowsReply({QJsonObject{{"id", 9}, {"name_ar", "مخزن"}, {"name_en", "Store"},
                                                    {"prefix", "STO"}, {"is_active", true},
                                                    {"color", QJsonObject{{"a", 1}}}}}));
    // An error status next to a filled row list: the status decides, so the local accounts stay
    // and the row is not written.
    server.replyJsonForTable(kExport, "accounts", QJsonObject{{"status", "error"}, {"rows", QJsonArray{QJsonObject{{"id", 1}}}}});
    // These two tables are skipped on purpose even though the server has rows for them, which the
    // row total below shows.
    server.replyJsonForTable(kExport, "journal_cost_centers", rowsReply({QJsonObject{{"id", 1}}}));
    server.replyJsonForTable(kExport, "stock_transfers", rowsReply({QJsonObject{{"id", 1}}, QJsonObject{{"id", 2}}}));

    QString failure;
    const QList<MigrationProgress> events = run(service.migrateOnlineToLocal(server.baseUrl()), &failure);
    EXPECT_EQ(failure, "");
    // One event more than the 63 tables; the last one carries index 63.
    ASSERT_EQ(events.size(), 64);
    EXPECT_EQ(events.last().index, 63);
    ASSERT_TRUE(service.lastSummary());
    const MigrationSummary s = *service.lastSummary();
    EXPECT_EQ(s.tablesOk, 63);
    EXPECT_EQ(s.tablesFailed, 0);
    // 3 categories and 1 warehouse category make 4; the 1 + 2 rows offered for the skipped tables
    // would have made it 7.
    EXPECT_EQ(s.totalRows, 4);  // the rows of the two skipped tables do not count
    EXPECT_FALSE(s.rolledBack);

    EXPECT_EQ(count("categories"), 3);
    EXPECT_EQ(scalar("SELECT name_ar FROM categories WHERE id = 1").toString(), "مشروبات");
    EXPECT_EQ(scalar("SELECT enable_printing FROM categories WHERE id = 1").toInt(), 1);
    // Joining type and value proves that false was stored as the number 0. Read as an integer, the
    // text "false" would give 0 as well.
    EXPECT_EQ(scalar("SELECT typeof(enable_printing) || enable_printing FROM categories WHERE id = 2").toString(), "integer0");
    // A nested array or object is kept as compact JSON text.
    EXPECT_EQ(scalar("SELECT printer_name FROM categories WHERE id = 3").toString(), "[1,\"a\"]");
    // The two local rows are gone and only the downloaded one is left: the table was replaced, not
    // merged.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse_categories WHERE is_active = 1").toInt(), 1);
    EXPECT_EQ(scalar("SELECT color FROM warehouse_categories").toString(), "{\"a\":1}");
    // Emptying categories cascaded nowhere; the other tables kept their rows.
    EXPECT_EQ(count("items"), 3);
    EXPECT_EQ(count("accounts"), accounts);
    EXPECT_EQ(count("customer_write_offs"), 2);
    EXPECT_EQ(count("myadmin"), admins);
    // Foreign key enforcement is a setting of the connection, so it has to be on again for the
    // code that uses the connection next.
    EXPECT_EQ(scalar("PRAGMA foreign_keys").toInt(), 1);
    // The requests: GET by table, with the credential.
    const FakeCompanyServer::Request first = server.requests().first();
    EXPECT_EQ(first.method, "GET");
    EXPECT_EQ(first.query.queryItemValue("table"), "account_types");
    EXPECT_EQ(first.header("authorization"), QString::fromLatin1(ServerCredential::basicAuthorization()));
    // The data as it was is in a backup.
    ASSERT_EQ(BackupManager::instance().getBackupsList().size(), 1);
    EXPECT_TRUE(BackupManager::instance().getBackupsList().first().fileName.startsWith("backup_sqlite_"));
}

// Runs four different failures against the same filled tables. Each must roll back whole, report
// zero rows and name the table and cause in its errors.
TEST_F(MigrationTest, AFailedTableOrRowLeavesTheLocalDataExactlyAsItWas) {
    ASSERT_TRUE(fill("categories", 3));
    ASSERT_TRUE(fill("items", 3));
    // The script sets the server's replies just before the run; error is a fragment looked for in
    // the joined error texts.
    struct Case {
        const char* name;
        std::function<void()> script;
        QString error;
    };
    const QJsonArray goodCategories{QJsonObject{{"id", 1}, {"name_ar", "ج"}, {"name_en", "N"}}};
    const QList<Case> cases = {
        {"http 500 on a later table",
         [&] {
             server.replyJsonForTable(kExport, "categories", rowsReply(goodCategories));
             // Categories arrive in good order and items fail, so this checks that one bad table
             // also holds back the good one.
             server.setTableReply(kExport, "items", {500, "oops", "text/plain"});
         },
         "items: HTTP 500"},
        {"a row the table refuses",
         [&] {
             // Row 1 is valid and row 2 has a null name. The message counts rows from 1, hence
             // "row 2".
             server.replyJsonForTable(kExport, "categories",
                                      rowsReply({goodCategories[0], QJsonObject{{"id", 2}, {"name_ar", QJsonValue()}}}));
             server.replyJsonForTable(kExport, "items", rowsReply({}));
         },
         "categories: row 2: NOT NULL constraint failed"},
        {"rows that are not a list",
         [&] { server.replyJsonForTable(kExport, "categories", QJsonObject{{"status", "success"}, {"rows", 5}}); },
         "categories: FormatException"},
        {"an item whose category is gone",
         [&] {
             // An empty list leaves a table's local rows alone, so the 3 items stay while
             // categories shrinks to id 1. Two items then point at missing categories, which gives
             // the "(2 rows)" in the message.
             server.replyJsonForTable(kExport, "categories", rowsReply(goodCategories));
             server.replyJsonForTable(kExport, "items", rowsReply({}));
         },
         "items: FOREIGN KEY constraint failed (2 rows)"},
    };
    for (const Case& c : cases) {
        BackupManager::instance().resetForTesting();
        const QString before = snapshot();
        const int backups = int(BackupManager::instance().getBackupsList().size());
        c.script();
        run(service.migrateOnlineToLocal(server.baseUrl()));
        ASSERT_TRUE(service.lastSummary()) << c.name;
        const MigrationSummary s = *service.lastSummary();
        EXPECT_TRUE(s.rolledBack) << c.name;
        EXPECT_EQ(s.totalRows, 0) << c.name;
        EXPECT_GE(s.tablesFailed, 1) << c.name;
        ASSERT_FALSE(s.errors.isEmpty()) << c.name;
        EXPECT_TRUE(s.errors.join("\n").contains(c.error)) << c.name << ": " << s.errors.join("\n").toStdString();
        EXPECT_EQ(snapshot(), before) << c.name;
        EXPECT_EQ(scalar("PRAGMA foreign_keys").toInt(), 1) << c.name;
        // The backup is made before anything is fetched, so even a failed run adds exactly one.
        EXPECT_EQ(int(BackupManager::instance().getBackupsList().size()), backups + 1) << c.name;
        // Replies stay on the server until they are replaced. Without this, the HTTP 500 for items
        // would carry over into the case of the malformed list, which scripts categories only.
        server.replyJsonForTable(kExport, "categories", rowsReply({}));
        server.replyJsonForTable(kExport, "items", rowsReply({}));
    }
}

// The same bytes are sent under three content types. JSON without a charset and HTML marked UTF-8
// are read as UTF-8, while HTML without a charset is read as Latin-1.
TEST_F(MigrationTest, ArabicArrivesIntactByTheReplysCharset) {
    struct Case {
        QByteArray contentType;
        QByteArray body;
        QString expected;
    };
    const QString name = QStringLiteral("قهوة");
    // The word before the first brace must be skipped, as a server page may print something ahead
    // of its JSON.
    const QByteArray json = QStringLiteral(R"(junk {"status":"success","rows":[{"id":1,"name_ar":"%1","name_en":"C"}]})")
                                .arg(name)
                                .toUtf8();
    const QList<Case> cases = {{"application/json", json, name},
                               {"text/html; charset=UTF-8", json, name},
                               {"text/html", json, QString::fromLatin1(name.toUtf8())}};
    for (const Case& c : cases) {
        BackupManager::instance().resetForTesting();
        server.setTableReply(kExport, "categories", {200, c.body, c.contentType});
        run(service.migrateOnlineToLocal(server.baseUrl()));
        EXPECT_EQ(scalar("SELECT name_ar FROM categories WHERE id = 1").toString(), c.expected) << c.contentType.constData();
    }
}

TEST_F(MigrationTest, BackupFailureStopsTheDownloadWithItsText) {
    // The backups folder cannot be made: a file stands where it should be.
    QDir().mkpath(tempPath() + "/home/Documents");
    const QString folder = BackupManager::instance().getBackupDirectory();
    // Must come before the removal: a QDir made from an empty path means the current directory,
    // which would then be deleted.
    ASSERT_FALSE(folder.isEmpty());
    QDir(folder).removeRecursively();
    // An empty file under the folder's name makes creating the folder fail, whatever rights the
    // test user has.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString failure;
    const QList<MigrationProgress> events = run(service.migrateOnlineToLocal(server.baseUrl()), &failure);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(failure.isEmpty());
    // No request at all shows the order of work: without a backup the server is not even asked.
    EXPECT_EQ(server.requests().size(), 0);
}

// A download's write killed mid-way: the reopened file is the old one, whole.
TEST_F(MigrationTest, KilledWriteLeavesTheFileAsItWas) {
    ASSERT_TRUE(fill("categories", 3));
    ASSERT_TRUE(fill("items", 3));
    const QString before = snapshot();
    // Ids 1 to 3 match the filled categories, so the items keep their parents and the
    // uninterrupted run at the end can commit.
    const QJsonArray tables{
        QJsonObject{{"name", "categories"},
                    {"rows", QJsonArray{QJsonObject{{"id", 1}, {"name_ar", "ا"}, {"name_en", "A"}},
                                        QJsonObject{{"id", 2}, {"name_ar", "ب"}, {"name_en", "B"}},
                                        QJsonObject{{"id", 3}, {"name_ar", "ت"}, {"name_en", "C"}}}}}};
    // All points start from the same old data, since a killed run must leave it untouched for the
    // next one.
    for (const char* point : {"table_cleared", "rows_written", "before_commit"}) {
        // Closes this connection and writes out the settings, so the run to be killed works on the
        // file without the test holding it open.
        SqliteService::close();
        prefs().sync();
        const KillRun r = KillHarness::run("migration_download_write", point, QJsonObject{{"tables", tables}});
        ASSERT_TRUE(r.killed) << point << " " << r.output.toStdString();
        // Asking for the database opens it again, which is when SQLite undoes an unfinished
        // transaction. The file is checked first, then its contents are compared.
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok") << point;
        EXPECT_EQ(snapshot(), before) << point;
    }
    // Run to its end, the same write commits.
    SqliteService::close();
    // An empty point name stops nowhere. Its commit proves that the kills, and not a refused row,
    // kept the earlier runs from changing the data.
    const KillRun done = KillHarness::run("migration_download_write", "", QJsonObject{{"tables", tables}});
    EXPECT_FALSE(done.killed);
    EXPECT_EQ(scalar("SELECT name_en FROM categories WHERE id = 2").toString(), "B");
}
