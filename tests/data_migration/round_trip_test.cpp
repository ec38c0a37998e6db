/*
 * Fills the database, uploads it to a server that stores the rows by table, empties the
 * transferred tables and downloads them again. Text snapshots taken before and after must match.
 * The invented references are cleaned up before the first snapshot, as both transfers are measured
 * against that state.
 */
#include "migration_fixture.h"

#include <QHash>

// The whole company up and back down again: a server that keeps what it is
// sent and gives it back. Every filled table comes back as it was.
TEST_F(MigrationTest, UploadThenDownloadGivesBackEveryTable) {
    int filled = 0;
    // categories gets 120 rows so that it travels in three slices (50, 50 and 20), while 3 rows
    // need only one.
    for (const QString& t : MigrationTables::runList())
        if (DataMigrationService::_tableExists(db(), t) && fill(t, t == "categories" ? 120 : 3)) ++filled;
    ASSERT_TRUE(fill("customer_write_offs", 2));
    dropBrokenReferences();
    // fill() may refuse a table, which is allowed. This bound keeps the test from passing with
    // hardly any data.
    EXPECT_GT(filled, 30);
    EXPECT_EQ(count("categories"), 120);
    const QString before = snapshot();
    const qint64 adminsBefore = count("myadmin");

    QHash<QString, QJsonArray> stored;
    server.setResolver([&](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path == "/migrate/import_table.php") {
            const QJsonObject o = QJsonDocument::fromJson(r.body).object();
            QJsonArray& rows = stored[o.value("table").toString()];
            // Slices of a table are appended in the order they arrive, so the stored array ends up
            // holding the whole table.
            for (const QJsonValue& v : o.value("rows").toArray()) rows.append(v);
            return FakeCompanyServer::Reply{200, QByteArray("{\"inserted\":") +
                                                     QByteArray::number(o.value("rows").toArray().size()) + "}"};
        }
        // Anything that isn't an upload is treated as a download. A table that never sent rows
        // gets an empty array.
        const QString table = r.query.queryItemValue("table");
        return FakeCompanyServer::Reply{
            200, QJsonDocument(QJsonObject{{"status", "success"}, {"rows", stored.value(table)}}).toJson(QJsonDocument::Compact),
            "application/json; charset=utf-8"};
    });
    run(service.migrateLocalToOnline(server.baseUrl()));
    ASSERT_TRUE(service.lastSummary());
    EXPECT_EQ(service.lastSummary()->tablesFailed, 0) << service.lastSummary()->errors.join("\n").toStdString();
    qint64 local = 0;
    for (const QString& t : MigrationTables::runList())
        if (DataMigrationService::_tableExists(db(), t)) local += count(t);
    EXPECT_EQ(service.lastSummary()->totalRows, local);
    // The upload adds this key, though categories has no such column. The stored rows go back with
    // it, so the download must cope with a key it has no column for.
    for (const QJsonValue& row : stored.value("categories")) EXPECT_EQ(row.toObject().value("branch_id"), QJsonValue(1));

    emptyAll();
    run(service.migrateOnlineToLocal(server.baseUrl()));
    ASSERT_TRUE(service.lastSummary());
    EXPECT_EQ(service.lastSummary()->tablesFailed, 0) << service.lastSummary()->errors.join("\n").toStdString();
    EXPECT_EQ(service.lastSummary()->totalRows, local);
    // The snapshot also covers the two tables that emptyAll() leaves alone, so a transfer that
    // touched them would show here.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(count("myadmin"), adminsBefore);
    EXPECT_EQ(count("customer_write_offs"), 2);
}
