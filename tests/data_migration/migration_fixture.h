/*
 * Gives the transfer tests a real SQLite database, a fake company server and the helpers they
 * share. SetUp clears the backup state, sets a credential and starts the server before a test body
 * runs. A test then usually empties or fills tables, passes a transfer to run(), and compares the
 * recorded requests, the service's last summary or two table snapshots. The helpers work on one
 * database connection, so the foreign key setting and the transactions they switch there affect
 * whatever runs next.
 */
#pragma once

#include "core/class/server_credential.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/data_migration_service.h"
#include "core/services/sqlite_service.h"
#include "support/fake_company_server.h"
#include "support/navo_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

// The real database file, filled table by table from each table's own
// columns, and the company server on 127.0.0.1.
class MigrationTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        BackupManager::instance().resetForTesting();
        ServerCredential::setCredential(QStringLiteral("ABCDEFGHIJK:") + QString(140, QLatin1Char('k')));
        ASSERT_TRUE(server.listen());
        // The default reply carries both "rows" and the "inserted" and "updated" counts, so the
        // same body answers an upload and a download.
        server.setDefaultReply({200, R"({"status":"success","rows":[],"inserted":0,"updated":0})", "application/json"});
        ASSERT_TRUE(SqliteService::db().isOpen());
    }
    void TearDown() override {
        // These settings are reached through static calls and would outlive the fixture object, so
        // they are put back here for the next test.
        BackupManager::instance().resetForTesting();
        DataMigrationService::setRequestTimeLimitForTesting(0);
        NavoTest::TearDown();
    }

    // Copies of a QSqlDatabase share their connection. fill() needs this: it begins its
    // transaction through one copy and commits or rolls back through another.
    static QSqlDatabase db() { return SqliteService::db(); }

    // Values bind in order to the placeholders in sql. A failed ASSERT_TRUE returns from this
    // helper only, so the calling test is marked failed but carries on.
    static void exec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        ASSERT_TRUE(q.exec()) << sql.toStdString() << q.lastError().text().toStdString();
    }
    // Returns -1 when the query fails, so a missing table can't be taken for an empty one.
    static qint64 count(const QString& table) {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) || !q.next()) return -1;
        return q.value(0).toLongLong();
    }
    // Gives the first column of the first row. A failed query or an empty result yields the text
    // "<error>", which differs from a null read from the database.
    static QVariant scalar(const QString& sql) {
        QSqlQuery q(db());
        if (!q.exec(sql) || !q.next()) return QVariant(QStringLiteral("<error>"));
        return q.value(0);
    }
    // Every row of every transferred table and of two that never move, as text.
    static QString snapshot() {
        QString out;
        QStringList tables = MigrationTables::runList();
        tables << "customer_write_offs" << "myadmin";
        for (const QString& t : tables) {
            // A table absent from this database adds not even its name, so two snapshots compare
            // well only over the same schema.
            if (!DataMigrationService::_tableExists(db(), t)) continue;
            QSqlQuery q(db());
            // Without a fixed order SQLite may return rows in another sequence, and equal tables
            // would give different text.
            q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
            out += t + QLatin1Char('\n');
            while (q.next()) {
                for (int i = 0; i < q.record().count(); ++i) out += q.value(i).toString() + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
    }

    // Empties every transferred table (foreign keys off, as a fresh company).
    static void emptyAll() {
        exec("PRAGMA foreign_keys = OFF");
        for (const QString& t : MigrationTables::runList())
            if (DataMigrationService::_tableExists(db(), t)) exec(QStringLiteral("DELETE FROM \"%1\"").arg(t));
        exec("PRAGMA foreign_keys = ON");
    }

    // Fills a table with n rows made from its columns: integers, reals,
    // Arabic texts and nulls where a column allows them. False when the
    // table refuses such rows (a CHECK on a text, say).
    static bool fill(const QString& table, int n) {
        // The columns of table_info used here are 1 for the name, 2 for the declared type, 3 for
        // the NOT NULL flag and 5 for the position in the primary key.
        QSqlQuery info(db());
        info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        QStringList names;
        QList<QString> types;
        QList<bool> notNull;
        while (info.next()) {
            if (info.value(5).toInt() == 1) continue;  // the key
            names << QStringLiteral("\"%1\"").arg(info.value(1).toString());
            types << info.value(2).toString().toUpper();
            notNull << (info.value(3).toInt() == 1);
        }
        QSqlQuery(db()).exec("PRAGMA foreign_keys = OFF");
        db().transaction();
        QSqlQuery q(db());
        QStringList marks;
        for (int i = 0; i < names.size(); ++i) marks << "?";
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')));
        bool ok = true;
        // The first refused row ends the loop, and the rollback below then removes the rows before
        // it. A failed prepare ends the same way, as its exec() fails too.
        for (int r = 1; r <= n && ok; ++r) {
            for (int i = 0; i < names.size(); ++i) {
                const QString& ty = types[i];
                // Nullable columns at positions 2, 5, 8 and so on, counted without the key, get
                // null whatever their type. Otherwise the type decides: row 3 gets 3 in an integer
                // column and 3.75 in a real one. A text column with "date" in its name gets a day
                // from 01 to 28: row 3 gives 2026-03-04 and row 28 gives 2026-03-01.
                if (!notNull[i] && i % 3 == 2)
                    q.addBindValue(QVariant());
                else if (ty.contains("INT"))
                    q.addBindValue(r);
                else if (ty.contains("REAL") || ty.contains("NUM") || ty.contains("DEC"))
                    q.addBindValue(r * 1.25);
                else if (names[i].contains("date"))
                    q.addBindValue(QStringLiteral("2026-03-%1").arg(1 + r % 28, 2, 10, QLatin1Char('0')));
                else
                    q.addBindValue(QStringLiteral("صنف %1").arg(r));
            }
            ok = q.exec();
        }
        if (ok)
            db().commit();
        else
            db().rollback();
        QSqlQuery(db()).exec("PRAGMA foreign_keys = ON");
        return ok;
    }

    // Drops the rows whose references point nowhere (the fill makes up ids).
    static void dropBrokenReferences() {
        // Deleting a row can orphan the rows that point to it, so the check repeats until it finds
        // nothing. If A points to B and B to a missing row, the first pass deletes B and the
        // second A. The bound keeps the loop finite.
        for (int pass = 0; pass < 32; ++pass) {
            QSqlQuery check(db());
            check.exec("PRAGMA foreign_key_check");
            QList<QPair<QString, qint64>> bad;
            while (check.next()) bad.append({check.value(0).toString(), check.value(1).toLongLong()});
            if (bad.isEmpty()) return;
            // With foreign keys on, a delete could be refused or cascade to other rows. A row
            // listed twice for two broken references does no harm, as the second delete matches
            // nothing.
            exec("PRAGMA foreign_keys = OFF");
            for (const auto& b : bad) exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = %2").arg(b.first).arg(b.second));
            exec("PRAGMA foreign_keys = ON");
        }
    }

    // Runs a transfer to its end; the events it emitted.
    QList<MigrationProgress> run(MigrationRun* r, QString* failure = nullptr) {
        // The handlers are connected before start() so that no early event is missed. They write
        // to locals of this call, which waits up to 30 seconds for finished; a failed run is
        // expected to emit it too. A cancelled run doesn't, so it can't be driven from here.
        // Without a failure, *failure keeps its old value.
        QList<MigrationProgress> events;
        bool finished = false;
        QObject::connect(r, &MigrationRun::progress, [&](const MigrationProgress& p) { events.append(p); });
        QObject::connect(r, &MigrationRun::failed, [&](const QString& e) {
            if (failure) *failure = e;
        });
        QObject::connect(r, &MigrationRun::finished, [&] { finished = true; });
        r->start();
        EXPECT_TRUE(waitFor([&] { return finished; }, 30000));
        return events;
    }

    // The rows of the upload requests of a table, one list per request.
    QList<QJsonArray> uploadsOf(const QString& table) const {
        QList<QJsonArray> out;
        for (const auto& r : server.requests()) {
            if (r.path != "/migrate/import_table.php") continue;
            const QJsonObject o = QJsonDocument::fromJson(r.body).object();
            if (o.value("table").toString() == table) out.append(o.value("rows").toArray());
        }
        return out;
    }

    static QJsonObject rowsReply(const QJsonArray& rows) { return QJsonObject{{"status", "success"}, {"rows", rows}}; }

    // googletest builds a new fixture object for each test, so these two members are made afresh
    // every time.
    DataMigrationService service;
    FakeCompanyServer server;
};
