/*
 * Covers how settings, invoices, queue rows and logs are read from and written to the database,
 * without sending anything. The first tests work on the value types alone: what fromJson accepts,
 * what it refuses and what toJson gives back. The others go through ZatcaDatabaseService and
 * compare its answers with the raw rows, since the stored form can differ from what the service
 * returns, as it does for the credentials. Limits, order and counts are checked on rows whose
 * times and statuses are set by the test.
 */
#include "einvoice/einvoice_fixture.h"
#include "core/functions/app_clock.h"

#include "core/functions/json_read.h"
#include "zatca_settings/services/zatca_database.h"

#include <QFile>

TEST_F(EInvoiceTest, SettingsReadIsActiveOnlyFromTheInteger1AndRoundTripsThroughToJson) {
    struct Case {
        const char* name;
        QVariant stored;
        bool active;
    };
    // The type counts as well as the value: a boolean true or the text "1" reads as inactive, so
    // whoever writes the column must store an integer.
    const QList<Case> cases = {{"integer 1", QVariant(qlonglong(1)), true},
                               {"integer 0", QVariant(qlonglong(0)), false},
                               {"boolean true", QVariant(true), false},
                               {"text 1", QVariant(QStringLiteral("1")), false},
                               {"missing", QVariant(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZatcaSettings::fromJson({{"isActive", c.stored}}).isActive, c.active);
    }
    const ZatcaSettings empty = ZatcaSettings::fromJson({});
    EXPECT_EQ(empty.country, "SA");
    EXPECT_EQ(empty.environment, "production");
    EXPECT_EQ(empty.icvCounter, 0);
    // An unreadable date in the settings is dropped and the rest is still read; invoices and queue
    // rows throw instead.
    EXPECT_FALSE(ZatcaSettings::fromJson({{"createdAt", "not a date"}}).createdAt.has_value());

    ZatcaSettings s = onboarded();
    // Times with milliseconds, because the comparison at the end would notice a fraction lost on
    // the way.
    s.createdAt = QDateTime::fromString("2025-03-01T10:20:30.123", Qt::ISODateWithMs);
    s.lastSync = QDateTime::fromString("2025-03-02T08:00:00.000", Qt::ISODateWithMs);
    s.lastPih = QStringLiteral("abc");
    s.icvCounter = 41;
    const QVariantMap json = s.toJson();
    EXPECT_EQ(json.size(), 25);
    EXPECT_FALSE(json.contains("id"));
    EXPECT_EQ(json.value("isActive").toInt(), 1);
    // toInt() above would also give 1 for a boolean. Only this way back shows that toJson writes
    // the integer fromJson insists on.
    EXPECT_EQ(ZatcaSettings::fromJson(json), s);
}

// Each case starts from a complete set and changes one thing, so the result can be laid to that
// change alone.
TEST_F(EInvoiceTest, ReadyToSendNeedsActiveAndTheThreeCredentialsButNotTheCsid) {
    struct Case {
        const char* name;
        std::function<void(ZatcaSettings&)> change;
        bool ready;
    };
    const QList<Case> cases = {
        {"complete", [](ZatcaSettings&) {}, true},
        {"no CSID", [](ZatcaSettings& s) { s.productionCsid.reset(); }, true},
        {"inactive", [](ZatcaSettings& s) { s.isActive = false; }, false},
        {"no secret", [](ZatcaSettings& s) { s.productionSecret.reset(); }, false},
        {"empty key", [](ZatcaSettings& s) { s.privateKeyPem = QString(); }, false},
        {"no certificate", [](ZatcaSettings& s) { s.certificatePem.reset(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZatcaSettings s = onboarded();
        c.change(s);
        EXPECT_EQ(s.isReadyToSend(), c.ready);
    }
    // Only the two chain values change in the copy; the credentials come along.
    const ZatcaSettings moved = onboarded().copyWithCounter(7, QStringLiteral("h7"));
    EXPECT_EQ(moved.icvCounter, 7);
    EXPECT_EQ(moved.lastPih, "h7");
    EXPECT_EQ(moved.certificatePem, kCert);
}

// A damaged invoice or queue row throws RecordReadError instead of passing with made-up values.
// Fields with a sensible default may be absent: the status becomes "pending" and the limit of
// tries 3.
TEST_F(EInvoiceTest, InvoiceAndQueueRowsAreReadStrictlyAndSettingsTolerantly) {
    const QVariantMap good{{"invoiceId", "5"}, {"invoiceType", "simplified"}, {"uuid", ""}, {"icv", qlonglong(3)},
                           {"netAmount", 100.0}, {"vatAmount", 15.0}, {"totalAmount", 115.0},
                           {"createdAt", "2025-03-01T10:20:30.123"}};
    const ZatcaInvoice inv = ZatcaInvoice::fromJson(good);
    EXPECT_EQ(inv.icv, 3);
    EXPECT_EQ(inv.status, "pending");
    EXPECT_EQ(inv.toJson().size(), 20);
    QVariantMap bad = good;
    bad.insert("createdAt", "not a date");
    EXPECT_THROW(ZatcaInvoice::fromJson(bad), JsonRead::RecordReadError);
    bad = good;
    bad.remove("icv");
    EXPECT_THROW(ZatcaInvoice::fromJson(bad), JsonRead::RecordReadError);

    const QVariantMap queued{{"invoiceId", "5"}, {"invoiceType", "standard"}, {"jsonFilePath", ""},
                             {"totalAmount", qlonglong(115)}, {"taxAmount", 15}, {"createdAt", "2025-03-01T10:20:30.123"}};
    const ZatcaQueueItem item = ZatcaQueueItem::fromJson(queued);
    EXPECT_DOUBLE_EQ(*item.totalAmount, 115.0);
    EXPECT_EQ(item.maxRetries, 3);
    EXPECT_EQ(item.toJson().size(), 16);
    QVariantMap badQueue = queued;
    badQueue.insert("createdAt", "yesterday");
    EXPECT_THROW(ZatcaQueueItem::fromJson(badQueue), JsonRead::RecordReadError);
}

TEST_F(EInvoiceTest, CredentialsGoToTheSecretStoreNeverInClearInTheFile) {
    // The two readers differ on an empty table: the service's getSettings() reports nothing, while
    // ZatcaDatabase creates an inactive row with counter 0. The order matters, since the second
    // call ends the state the first one needs.
    ZatcaDatabaseService db = store();
    exec("DELETE FROM zatca_settings");
    EXPECT_FALSE(db.getSettings().has_value());
    // The settings reader of the panels creates row 1.
    const std::optional<ZatcaSettings> created = ZatcaDatabase().getSettings();
    ASSERT_TRUE(created);
    EXPECT_FALSE(created->isActive);
    EXPECT_EQ(created->icvCounter, 0);

    ZatcaSettings s = onboarded();
    s.createdAt.reset();
    db.saveSettings(s);
    const QVariantMap row = rowOf("SELECT * FROM zatca_settings WHERE id = 1");
    // The column holds only a reference to the secret store. Both readers follow it and return the
    // real value, so callers do not see the difference.
    EXPECT_EQ(row.value("privateKeyPem").toString(), "secret-store:zatca_private_key");
    EXPECT_EQ(row.value("productionSecret").toString(), "secret-store:zatca_production_secret");
    EXPECT_EQ(row.value("certificatePem").toString(), kCert);
    EXPECT_EQ(row.value("createdAt").toString(), "");  // the whole row is replaced
    EXPECT_FALSE(row.value("updatedAt").toString().isEmpty());
    const std::optional<ZatcaSettings> back = db.getSettings();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->privateKeyPem, kKey);
    EXPECT_EQ(back->productionSecret, kSecret);
    EXPECT_TRUE(back->isReadyToSend());
    EXPECT_EQ(ZatcaDatabase().getSettings()->privateKeyPem, kKey);

    // Closing lets SQLite bring the write-ahead log into the main file, so the bytes read next are
    // the complete ones.
    SqliteService::close();
    for (const QString& path : {SqliteService::databasePath(), SqliteService::databasePath() + "-wal"}) {
        QFile f(path);
        // The -wal file is normally gone after a clean close, so a path that cannot be opened is
        // passed over.
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(bytes.contains(kSecret.toUtf8())) << path.toStdString();
        EXPECT_FALSE(bytes.contains("PRIVATE KEY")) << path.toStdString();
    }
    // A value an older installation stored in clear is read as it stands.
    exec("UPDATE zatca_settings SET productionSecret = 'plain-old' WHERE id = 1");
    EXPECT_EQ(store().getSettings()->productionSecret, "plain-old");
}

TEST_F(EInvoiceTest, ListsKeepTheNewestAndCountsFollowBothTables) {
    ZatcaDatabaseService db = store();
    const QDateTime base = QDateTime::fromString("2025-01-01T00:00:00.000", Qt::ISODateWithMs);
    {
        QSqlQuery q(SqliteService::db());
        // One transaction around the 850 inserts spares a commit for every row.
        SqliteService::db().transaction();
        q.prepare("INSERT INTO zatca_invoices (invoiceId, invoiceType, uuid, icv, netAmount, vatAmount, totalAmount, "
                  "status, createdAt) VALUES (?, 'simplified', '', ?, 100, 15, 115, ?, ?)");
        for (int i = 1; i <= 600; ++i) {
            q.addBindValue(QString::number(i));
            q.addBindValue(i);
            // Of 600 rows, 200 fall to each status. The times rise with i, so invoice 600 is the
            // newest.
            q.addBindValue(i % 3 == 0 ? "sent" : i % 3 == 1 ? "failed" : "pending");
            q.addBindValue(ZatcaTime::text(base.addSecs(i)));
            ASSERT_TRUE(q.exec());
        }
        for (int i = 1; i <= 250; ++i)
            db.saveLog({"send_invoice", QString::number(i), "success", std::nullopt, QStringLiteral("{}")});
        SqliteService::db().commit();
    }
    const QList<ZatcaInvoice> all = db.getAllInvoices();
    ASSERT_EQ(all.size(), 500);
    EXPECT_EQ(all.first().invoiceId, "600");
    // The list stops at 500 rows and drops the oldest: 600 down to 101. Logs stop at 200 of the
    // 250 written.
    EXPECT_EQ(all.last().invoiceId, "101");
    EXPECT_EQ(db.getLogs().size(), 200);

    // A failed invoice waiting in the queue counts under both.
    queueInvoice("601", 601);
    const qint64 processing = queueInvoice("602", 602);
    db.updateQueueItem(processing, {{"status", "processing"}});
    const qint64 given = queueInvoice("603", 603);
    db.updateQueueItem(given, {{"status", "failed"}});
    const ZatcaStatistics s = db.getStatistics();
    EXPECT_EQ(s.total, 603);
    EXPECT_EQ(s.sent, 200);
    EXPECT_EQ(s.pending, 200);
    // 200 failed from the loop and the three queued here, whose invoices are stored as failed. A
    // queue row counts as queued while it waits or is being processed, so 601 and 602 make 2 and
    // the given-up 603 is left out.
    EXPECT_EQ(s.failed, 203);
    EXPECT_EQ(s.queued, 2);
    EXPECT_EQ(s.toMap().value("queued").toLongLong(), 2);
}

TEST_F(EInvoiceTest, QueueReadsByPriorityThenAgeAndStuckRowsReturnAfter300Seconds) {
    ZatcaDatabaseService db = store();
    const QDateTime now = AppClock::now();
    const qint64 older0 = queueInvoice("old-p0", 1, 0, 0, ZatcaTime::text(now.addSecs(-100)));
    const qint64 newer1 = queueInvoice("new-p1", 2, 0, 1, ZatcaTime::text(now.addSecs(-10)));
    const qint64 older1 = queueInvoice("old-p1", 3, 0, 1, ZatcaTime::text(now.addSecs(-50)));
    QStringList order;
    for (const ZatcaQueueItem& i : db.getQueuedItems()) order.append(i.invoiceId);
    // Priority 1 comes before 0, and within one priority the older row comes first: 50 seconds old
    // before 10.
    EXPECT_EQ(order, QStringList({"old-p1", "new-p1", "old-p0"}));

    struct Case {
        const char* name;
        qint64 row;
        QVariant lastAttempt;
        bool returns;
    };
    // The attempts' times are taken now, not at the test's start, with room
    // below the limit for a slow run (the sanitizers'); a row past it only
    // grows older.
    const QDateTime attempted = AppClock::now();
    const QList<Case> cases = {{"290 s", older0, ZatcaTime::text(attempted.addSecs(-290)), false},
                               {"301 s", newer1, ZatcaTime::text(attempted.addSecs(-301)), true},
                               {"empty", older1, QString(""), true}};
    for (const Case& c : cases) db.updateQueueItem(c.row, {{"status", "processing"}, {"lastAttempt", c.lastAttempt}});
    EXPECT_EQ(db.getQueuedItems().size(), 0);  // processing rows are not offered
    // The number returned is that of the rows put back: the one past 300 seconds and the one
    // without a time.
    EXPECT_EQ(db.recoverStuckProcessing(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(value("SELECT status FROM zatca_queue WHERE id = ?", {c.row}).toString(),
                  c.returns ? "queued" : "processing");
    }
}

// Column names cannot be bound as SQL parameters the way values can, so the store has to check the
// keys it is given. A key carrying SQL is refused, and so is "id", although the queue table has
// that column. The invoice's status at the end shows that the refused update changed nothing.
TEST_F(EInvoiceTest, TheStoreRefusesADuplicateInvoiceAndColumnsOutsideTheTable) {
    ZatcaDatabaseService db = store();
    queueInvoice("9", 1);
    ZatcaInvoice again = ZatcaInvoice::fromJson(invoiceRow("9"));
    EXPECT_THROW(db.saveInvoice(again), SqlRunner::Error);
    EXPECT_THROW(db.updateInvoice("9", {{"status = 'sent' --", "x"}}), SqlRunner::Error);
    EXPECT_THROW(db.updateQueueItem(1, {{"id", 5}}), SqlRunner::Error);
    EXPECT_EQ(invoiceRow("9").value("status").toString(), "failed");
}
