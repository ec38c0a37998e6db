/*
 * Gives tests a database with an administrator signed in, and helpers to fill it with many rows
 * quickly. Set-up opens no window: a test fills its tables and then makes the window itself if it
 * needs one. All filling goes through bulk(), which commits its statements together on the
 * service's connection.
 */
#pragma once

#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "support/navo_test.h"
#include "support/real_window.h"
#include "support/signed_in.h"

#include <QFile>

#include <memory>

#include <unistd.h>

// A shop's file grown over years, made with bulk SQL in one transaction, and
// the program's window over it with an administrator signed in.
class ShopDecade : public NavoTest {
public:
    // Runs the statements in one transaction.
    static void bulk(const QStringList& statements) {
        // A failed ASSERT leaves bulk() but not the test that called it, so the caller runs on.
        QSqlDatabase db = SqliteService::db();
        ASSERT_TRUE(db.transaction());
        for (const QString& sql : statements) SqlRunner::exec(db, sql);
        ASSERT_TRUE(db.commit());
    }

protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
        signInAdministrator(prefs());
    }
    void TearDown() override {
        // The window goes first, while what the base class set up is still there.
        window.reset();
        NavoTest::TearDown();
    }

    // `count` items in 50 categories, each with three units and an add-on.
    static void fillItems(int count) {
        // The first row comes before the test on i, so a count of 0 still makes one item. arg()
        // runs before the SQL with printf's %08d is appended and so never meets that sign.
        const QString upTo = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                 .arg(count);
        // Item 49 goes to category 50 and item 50 to category 1, which takes the new categories to
        // have ids 1 to 50. Item 7 gets the barcode 6280000000007.
        bulk({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                             "INSERT INTO categories (name_ar, name_en) SELECT 'فئة ' || i, 'Category ' || i FROM n"),
              upTo + QStringLiteral("INSERT INTO items (id, name_ar, name_en, description_ar, description_en, image, "
                                    "categories_id, barcode) SELECT i, 'تمر ' || i, 'Dates ' || i, '', '', '', 1 + i % 50, "
                                    "printf('62800%08d', i) FROM n"),
              upTo + QStringLiteral("INSERT INTO items_units (items_id, unit_name_ar, unit_name_en, unit_price) "
                                    "SELECT i, u.ar, u.en, u.price FROM n, (SELECT 'حبة' AS ar, 'Piece' AS en, 0 AS price "
                                    "UNION ALL SELECT 'علبة', 'Pack', 5 UNION ALL SELECT 'كرتون', 'Box', 10) u"),
              upTo + QStringLiteral("INSERT INTO items_addons (items_id, addons_name_ar, addons_name_en, addons_price) "
                                    "SELECT i, 'تغليف', 'Wrap', 1.5 FROM n")});
    }

    // The process's resident memory in bytes.
    static qint64 residentBytes() {
        // The second field of statm is the resident size in pages: 1000 pages of 4096 bytes give
        // 4096000. A result of 0 means it could not be read.
        QFile f(QStringLiteral("/proc/self/statm"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        const QList<QByteArray> fields = f.readAll().split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
    }

    std::unique_ptr<RealWindow> window;
};
