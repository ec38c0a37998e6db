/*
 * Checks what the upload sends and how it counts, fails and stops. Most tests empty the
 * transferred tables and fill a few, so the expected requests and totals follow from known row
 * counts. Replies come from a resolver that can single out a table or slice, and the results are
 * read from the progress events, the recorded requests and the last summary. A bad reply costs one
 * table, while a refused address or a cancel ends the run without a summary.
 */
#include "migration_fixture.h"

#include "core/class/secure_http_client.h"
#include "support/test_certificates.h"

#include <QHash>

// The upload: every local table in slices of 50 rows with branch_id 1.

TEST_F(MigrationTest, EmptyDatabaseSendsNothingAndEndsAtIndex63) {
    emptyAll();
    const QList<MigrationProgress> events = run(service.migrateLocalToOnline(server.baseUrl()));
    // One event for each of the 63 tables, then the closing one, whose index equals the total and
    // whose table is empty. The literals 63 and 64 follow the length of runList() and change with
    // it.
    ASSERT_EQ(events.size(), 64);
    for (int i = 0; i < 63; ++i) {
        EXPECT_EQ(events[i].index, i);
        EXPECT_EQ(events[i].total, 63);
        EXPECT_EQ(events[i].table, MigrationTables::runList().at(i));
        EXPECT_FALSE(events[i].isDone);
    }
    EXPECT_TRUE(events.last().isDone);
    EXPECT_EQ(events.last().index, 63);
    EXPECT_EQ(events.last().table, "");
    EXPECT_EQ(server.requests().size(), 0);
    ASSERT_TRUE(service.lastSummary().has_value());
    // A table without rows counts as transferred, though nothing is sent for it.
    EXPECT_EQ(service.lastSummary()->tablesOk, 63);
    EXPECT_EQ(service.lastSummary()->tablesFailed, 0);
    EXPECT_EQ(service.lastSummary()->totalRows, 0);
}

TEST_F(MigrationTest, RowsGoInSlicesOf50WithBranchOneInColumnOrder) {
    emptyAll();
    ASSERT_TRUE(fill("categories", 120));
    // Row 7 carries a null and a text with quotes, a backslash and a real line break, to show that
    // they survive the JSON encoding.
    exec("UPDATE categories SET printer_ip = NULL, name_en = 'a \"quoted\"\\ line\n' WHERE id = 7");
    server.setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path != "/migrate/import_table.php") return std::nullopt;
        const int n = int(QJsonDocument::fromJson(r.body).object().value("rows").toArray().size());
        // The server confirms the rows of each slice plus a fraction of an update. Cut to 0 per
        // slice, the total stays 50 + 50 + 20 = 120; adding up the fractions first would give 2.7
        // more.
        return FakeCompanyServer::Reply{200, QStringLiteral(R"({"inserted":%1,"updated":0.9})").arg(n).toUtf8()};
    });
    run(service.migrateLocalToOnline(server.baseUrl()));
    const QList<QJsonArray> slices = uploadsOf("categories");
    ASSERT_EQ(slices.size(), 3);
    EXPECT_EQ(slices[0].size(), 50);
    EXPECT_EQ(slices[1].size(), 50);
    EXPECT_EQ(slices[2].size(), 20);
    for (const QJsonArray& s : slices)
        for (const QJsonValue& row : s) EXPECT_EQ(row.toObject().value("branch_id"), QJsonValue(1));
    // Position 6 counts from 0, so this is the row with id 7, provided the rows go out in id
    // order.
    const QJsonObject seventh = slices[0].at(6).toObject();
    EXPECT_EQ(seventh.value("id").toInt(), 7);
    EXPECT_EQ(seventh.value("name_ar").toString(), "صنف 7");
    EXPECT_EQ(seventh.value("name_en").toString(), "a \"quoted\"\\ line\n");
    EXPECT_TRUE(seventh.value("printer_ip").isNull());
    // The table has no branch_id column: the key comes last, after the
    // columns in the table's own order.
    const FakeCompanyServer::Request first = server.requests().first();
    // The raw bytes are searched because QJsonObject sorts its keys, so the sent order is lost
    // after parsing. The closing brace in the last pattern shows that branch_id ends the row.
    const QByteArray body = first.body;
    EXPECT_LT(body.indexOf("\"id\":1,\"name_ar\""), body.indexOf("\"printer_type\""));
    EXPECT_LT(body.indexOf("\"printer_type\""), body.indexOf("\"branch_id\":1}"));
    EXPECT_EQ(first.header("content-type").toLower(), "application/json; charset=utf-8");
    EXPECT_EQ(first.header("accept"), "application/json");
    EXPECT_EQ(first.header("authorization"), QString::fromLatin1(ServerCredential::basicAuthorization()));
    EXPECT_EQ(service.lastSummary()->totalRows, 120);  // 0.9 updated counts 0
}

TEST_F(MigrationTest, FailedSliceFailsItsTableAndTheRunGoesOn) {
    emptyAll();
    ASSERT_TRUE(fill("categories", 120));
    ASSERT_TRUE(fill("warehouse_categories", 3));
    ASSERT_TRUE(fill("items", 2));
    struct Case {
        const char* name;
        QByteArray secondReply;  // categories' second slice
        int status;
        QString error;  // empty: the table succeeds
        qint64 rows;    // the run's total
    };
    // The other two tables add 3 + 2 = 5 rows in every case. When categories fails, even its
    // accepted first slice of 50 is left out, so the total is 5. When it succeeds the total is 120
    // + 5 = 125. A reply without "inserted" counts 0 for its slice: 50 + 0 + 20 + 5 = 75.
    const QList<Case> cases = {
        {"http 500", R"({"inserted":50})", 500, "categories: HTTP 500", 5},
        {"inserted as text", R"({"inserted":"3"})", 200, "categories: \"inserted\" is not a number", 5},
        {"text before json", "Notice: x\n{\"inserted\":50}", 200, "", 125},
        {"missing inserted", R"({"updated":null})", 201, "", 75},
        {"no json at all", "plain words", 200, "categories: FormatException:", 5},
    };
    for (const Case& c : cases) {
        // uploadsOf() reads all recorded requests, so those of the previous case must go first.
        server.clearRequests();
        // The resolver holds references to seen and c. Both outlive its use, as run() waits for
        // the end of the transfer within this pass, and the next case sets a new resolver.
        QHash<QString, int> seen;
        server.setResolver([&](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
            const QJsonObject o = QJsonDocument::fromJson(r.body).object();
            const QString table = o.value("table").toString();
            // A new key starts at 0, so n is 1 for a table's first slice and 2 for the one that
            // gets the case's reply.
            const int n = ++seen[table];
            if (table == "categories" && n == 2) return FakeCompanyServer::Reply{c.status, c.secondReply, "text/html"};
            return FakeCompanyServer::Reply{200, QStringLiteral(R"({"inserted":%1})").arg(o.value("rows").toArray().size()).toUtf8()};
        });
        const QList<MigrationProgress> events = run(service.migrateLocalToOnline(server.baseUrl()));
        ASSERT_TRUE(service.lastSummary()) << c.name;
        const MigrationSummary s = *service.lastSummary();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(s.errors.isEmpty()) << c.name << s.errors.join("; ").toStdString();
            EXPECT_EQ(uploadsOf("categories").size(), 3) << c.name;
        } else {
            ASSERT_EQ(s.errors.size(), 1) << c.name;
            // Only the start is compared, as the parser's message goes on after
            // "FormatException:".
            EXPECT_TRUE(s.errors[0].startsWith(c.error)) << c.name << s.errors[0].toStdString();
            EXPECT_EQ(s.tablesFailed, 1) << c.name;
            EXPECT_EQ(uploadsOf("categories").size(), 2) << c.name << ": no third slice";
        }
        EXPECT_EQ(s.tablesOk + s.tablesFailed, 63) << c.name;
        EXPECT_EQ(s.totalRows, c.rows) << c.name;
        // A failed table neither drops nor adds a progress event.
        EXPECT_EQ(events.size(), 64) << c.name;
    }
}

TEST_F(MigrationTest, CredentialGoesOnlyOverHttpsOrToThisMachine) {
    emptyAll();
    ASSERT_TRUE(fill("categories", 2));
    QString failure;
    // Plain http is accepted for the fake server on this machine but not for another host. The
    // refusal comes before the first table, so there are no events and no summary, just the
    // failure text.
    const QList<MigrationProgress> events = run(service.migrateLocalToOnline("http://192.0.2.10/api"), &failure);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(failure, "الاتصال غير آمن: يجب أن يبدأ رابط الخادم بـ https");
    EXPECT_FALSE(service.lastSummary().has_value());
    // Cleared so that the check below can only be met by the download's own message.
    failure.clear();
    run(service.migrateOnlineToLocal("http://192.0.2.10/api"), &failure);
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(MigrationTest, CancelStopsAtTheNextTableWithoutSummary) {
    emptyAll();
    // run() isn't used here because it waits for finished, which a cancelled run doesn't emit.
    MigrationRun* r = service.migrateLocalToOnline(server.baseUrl());
    int events = 0;
    bool finished = false;
    QObject::connect(r, &MigrationRun::progress, [&](const MigrationProgress&) {
        // The cancel comes from inside the handler of the third event, so a fourth event would
        // mean that the run went on to another table.
        if (++events == 3) r->cancel();
    });
    QObject::connect(r, &MigrationRun::finished, [&] { finished = true; });
    r->start();
    // Waits the full 200 ms, so that late events would still be counted.
    waitFor([] { return false; }, 200);
    EXPECT_EQ(events, 3);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(service.lastSummary().has_value());
}

// Over TLS the server must be one our shipped authorities vouch for.
TEST_F(MigrationTest, HttpsUploadTrustsOnlyTheShippedAuthorities) {
    emptyAll();
    ASSERT_TRUE(fill("categories", 2));
    // The server's certificate is signed by the first authority only. Trusting the other one must
    // make the same server fail.
    const TestIdentity ca = TestCertificates::makeAuthority("NAVO Test CA");
    const TestIdentity other = TestCertificates::makeAuthority("Unrelated CA");
    const TestIdentity leaf = TestCertificates::makeServer("127.0.0.1", ca);
    ASSERT_FALSE(leaf.isNull());
    // A second server is needed, as the fixture's own is already listening without TLS.
    FakeCompanyServer tls;
    tls.useTls(leaf.certificate, leaf.key);
    ASSERT_TRUE(tls.listen());
    tls.setDefaultReply({200, R"({"inserted":2})", "application/json"});
    struct Case {
        const TestIdentity* trusted;
        int failed;
    };
    for (const Case c : {Case{&ca, 0}, Case{&other, 1}}) {
        SecureHttpClient::setTrustedCertificates({c.trusted->certificate});
        run(service.migrateLocalToOnline(tls.baseUrl()));
        ASSERT_TRUE(service.lastSummary());
        EXPECT_EQ(service.lastSummary()->tablesFailed, c.failed);
        if (c.failed) {
            // What went wrong, not a programmer's word before it.
            EXPECT_TRUE(service.lastSummary()->errors.value(0).startsWith("categories: "));
            EXPECT_FALSE(service.lastSummary()->errors.value(0).contains("Exception: "));
        }
    }
    // Two rows make one slice, so the single request counted over both runs belongs to the trusted
    // one. With the other authority nothing got as far as a request.
    EXPECT_EQ(tls.count("/migrate/import_table.php"), 1);
    // The trusted certificates are set through a static call and would otherwise carry over into
    // later tests.
    SecureHttpClient::reset();
}

// The server took a slice and closed the connection before answering: the
// slice is not sent a second time (its rows twice), its table fails and the
// run goes on.
TEST_F(MigrationTest, ASliceWhoseConnectionDropsIsSentOnce) {
    // With all other transferred tables empty, the one failed table expected below can only be
    // categories.
    emptyAll();
    ASSERT_TRUE(fill("categories", 3));
    server.setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path == "/migrate/import_table.php" &&
            QJsonDocument::fromJson(r.body).object().value("table").toString() == "categories")
            return FakeCompanyServer::Reply{200, {}, "application/json", false, true};
        return std::nullopt;
    });
    run(service.migrateLocalToOnline(server.baseUrl()));
    // The request is recorded although it got no answer, so a repeated slice would show up as a
    // second entry.
    EXPECT_EQ(uploadsOf("categories").size(), 1);
    ASSERT_TRUE(service.lastSummary().has_value());
    EXPECT_EQ(service.lastSummary()->tablesFailed, 1);
}
