/*
 * Gives database tests a shared fixture whose helpers run SQL through the handle that
 * SqliteService::db() returns. Since that call opens the database when none is open, the first
 * query in a test can itself trigger a creation or an upgrade. A failing statement in scalar() or
 * rows() is recorded as a test failure without stopping the test, while tryExec() just returns
 * false.
 */
#pragma once

#include "core/services/sqlite_service.h"
#include "support/navo_test.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QFileInfo>
#include <QVariant>

// NavoTest with helpers around the one database handle.
class DatabaseTest : public NavoTest {
protected:
    void TearDown() override {
        // Cleared first because a test's hook may capture the fixture, which is gone once the test
        // ends.
        SqliteService::setOpenHookForTesting({});
        NavoTest::TearDown();
    }

    static QString dbPath() { return SqliteService::databasePath(); }
    // The folder the database lives in, made the way a copied-in old file would be.
    static void makeFolder() { QDir().mkpath(QFileInfo(dbPath()).absolutePath()); }

    static QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        // An empty result gives an invalid QVariant, which toInt() turns into 0 and toString()
        // into an empty string.
        return q.next() ? q.value(0) : QVariant();
    }

    static QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& v : values) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        QList<QVariantList> out;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i) row.append(q.value(i));
            out.append(row);
        }
        return out;
    }

    // True when the statement succeeds on the open handle.
    static bool tryExec(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(SqliteService::db());
        if (!q.prepare(sql)) return false;
        for (const QVariant& v : values) q.addBindValue(v);
        return q.exec();
    }

    static QStringList names(const QString& sql) {
        QStringList out;
        for (const QVariantList& r : rows(sql)) out.append(r.value(0).toString());
        return out;
    }
};
