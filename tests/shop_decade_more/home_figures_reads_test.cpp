/*
 * Seeds a local SQLite file with years of invoices or logins, then checks both the value and the
 * cost of the figures read from it. The cost is the number of database pages touched, from
 * SQLite's own counters, which each reading resets; one reading is thrown away just before the
 * measured calls and another is taken right after them. The values are compared with COUNT queries
 * over the rows, on the seeded data and again after a batch of writes. Those queries run outside
 * the measured stretch, since their pages would add to the figure.
 */
#include "shop_decade/shop_decade_fixture.h"

#include "data/data_source/local/auth_data/local_login_log_data.h"
#include "data/data_source/local/home/local_home_data.h"

#include <QDate>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// The database pages the service's connection touched since the last call
// (found in its cache or read from the file).
qint64 pagesTouched() {
    const QVariant v = SqliteService::db().driver()->handle();
    // handle() wraps the sqlite3 pointer in a QVariant, so constData() is the address of that
    // pointer and one dereference gives the connection.
    sqlite3* handle = *static_cast<sqlite3* const*>(v.constData());
    int hit = 0, miss = 0, high = 0;
    // The last argument, 1, resets the counter once it is read, so two calls measure just what ran
    // between them.
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_HIT, &hit, &high, 1);
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &miss, &high, 1);
    // Hits and misses are added so that a warm cache can't make a full scan look cheap.
    return qint64(hit) + miss;
}

qint64 deferredByCount() {
    return SqlRunner::scalar(SqliteService::db(),
                             QStringLiteral("SELECT COUNT(*) FROM sales_invoices WHERE selected_payment_method = 'deferred'"))
        .toLongLong();
}

}  // namespace

// The home's figures read a few pages whatever the years of sales behind
// them, and its deferred count follows every way an invoice is written.
TEST_F(ShopDecade, TheHomeFiguresReadWhatTheyShow) {
    constexpr int kInvoices = 100000;
    // The recursive part emits 1 to 100000, and the rows with i % 3 = 1 are deferred, 33334 of
    // them. arg() fills %1 alone: the strftime codes and the spaced i % 7 are not place markers.
    bulk({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at) "
                         "SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE 1 + i % 40 END, 10, 0, 0, 10, "
                         "CASE i % 3 WHEN 1 THEN 'deferred' ELSE 'cash' END, 'cash_payment', "
                         "strftime('%Y-%m-%dT%H:%M:%S', '2016-01-01', '+' || (i * 3) || ' hours') FROM n")
              .arg(kInvoices)});
    const LocalHomeData home;
    pagesTouched();
    const std::optional<qint64> deferred = home.deferredInvoicesCount();
    const std::optional<qint64> low = home.lowStockCount(5);
    // Taken before deferredByCount(), whose own pages would otherwise count against the limit.
    const qint64 touched = pagesTouched();
    ASSERT_TRUE(deferred && low);
    EXPECT_EQ(*deferred, deferredByCount());
    EXPECT_LT(touched, 40) << "pages read for the deferred and low-stock figures";

    // Added, replaced, re-paid and deleted invoices: the same count as the rows'.
    bulk({QStringLiteral("INSERT INTO sales_invoices (customer_id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                         "VALUES (NULL, 5, 0, 0, 5, 'deferred', 'cash_payment')"),
          QStringLiteral("INSERT OR REPLACE INTO sales_invoices (id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                         "VALUES (1, 5, 0, 0, 5, 'cash', 'cash_payment')"),
          QStringLiteral("INSERT OR REPLACE INTO sales_invoices (id, total_amount, tax_amount, discount_amount, "
                         "final_amount, selected_payment_method, selected_network_or_cash_payment) "
                         "VALUES (3, 5, 0, 0, 5, 'deferred', 'cash_payment')"),
          QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'cash' WHERE id BETWEEN 4 AND 20"),
          QStringLiteral("UPDATE sales_invoices SET selected_payment_method = 'deferred' WHERE id BETWEEN 21 AND 24"),
          QStringLiteral("DELETE FROM sales_invoices WHERE id BETWEEN 100 AND 200")});
    // Of the seeded rows' 33334, the writes make 33298: + 1 inserted, - 1 for id 1, + 1 for id 3,
    // - 6 in 4 to 20, + 3 in 21 to 24 (22 was deferred already), - 34 deleted. An empty optional
    // fails here too.
    EXPECT_EQ(home.deferredInvoicesCount(), deferredByCount());
}

// The login log's count and outcome figures read a few pages whatever the
// years of logins, and agree with the rows under each filter as they change.
TEST_F(ShopDecade, TheLoginLogCountsReadWhatTheyShowAndAgreeWithTheRows) {
    constexpr int kLogins = 60000;
    bulk({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO login_log (id, user_id, username, login_status, login_date) SELECT i, 1 + i % 5, "
                         "'user' || (i % 5), CASE i % 7 WHEN 0 THEN 'failed' WHEN 1 THEN 'locked' WHEN 2 THEN 'logout' "
                         "ELSE 'success' END, strftime('%Y-%m-%dT%H:%M:%S', '2020-01-01', '+' || i || ' hours') FROM n")
              .arg(kLogins)});
    const LocalLoginLogData log;
    using F = LocalLoginLogData::Filters;
    const F cases[] = {{}, {.status = QStringLiteral("failed")}, {.status = QStringLiteral("logout")},
                       {.search = QStringLiteral("user3")}, {.dateFrom = QStringLiteral("2024-01-01")},
                       {.status = QStringLiteral("success"), .dateTo = QStringLiteral("2021-06-30")}};
    // Counts the rows under the same filters. The leading 1 keeps the WHERE valid when no filter
    // is set, and each value is appended beside its placeholder so that both stay in one order.
    const auto byRows = [](const F& f) {
        QStringList where{QStringLiteral("1")};
        QVariantList values;
        if (!f.search.isEmpty()) where << QStringLiteral("username LIKE ?"), values << QStringLiteral("%") + f.search + QStringLiteral("%");
        if (!f.status.isEmpty()) where << QStringLiteral("login_status = ?"), values << f.status;
        if (!f.dateFrom.isEmpty()) where << QStringLiteral("login_date >= ?"), values << f.dateFrom;
        // Cut to the day, since '2021-06-30T05:00:00' sorts after '2021-06-30' and the last day
        // would drop out. The lower bound needs no cut for the same reason.
        if (!f.dateTo.isEmpty()) where << QStringLiteral("substr(login_date, 1, 10) <= ?"), values << f.dateTo;
        return SqlRunner::scalar(SqliteService::db(),
                                 QStringLiteral("SELECT COUNT(*) FROM login_log WHERE ") + where.join(QStringLiteral(" AND ")),
                                 values)
            .toInt();
    };
    const auto outcome = [](const char* status) {
        return SqlRunner::scalar(SqliteService::db(), QStringLiteral("SELECT COUNT(*) FROM login_log WHERE login_status = ?"),
                                 {QString::fromLatin1(status)})
            .toInt();
    };
    const auto checkAll = [&] {
        for (const F& f : cases) {
            // Names the failing case as search|status|from|to, such as "|success||2021-06-30".
            SCOPED_TRACE((f.search + QLatin1Char('|') + f.status + QLatin1Char('|') + f.dateFrom + QLatin1Char('|') + f.dateTo).toStdString());
            EXPECT_EQ(log.getTotalCount(f), byRows(f));
        }
        const std::optional<QVariantMap> stats = log.getStats();
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->value(QStringLiteral("total_success")).toInt(), outcome("success"));
        EXPECT_EQ(stats->value(QStringLiteral("total_failed")).toInt(), outcome("failed"));
        EXPECT_EQ(stats->value(QStringLiteral("total_locked")).toInt(), outcome("locked"));
    };
    pagesTouched();
    ASSERT_TRUE(log.getStats());
    ASSERT_TRUE(log.getTotalCount({}));
    EXPECT_LT(pagesTouched(), 40) << "pages read for the log's figures and its unfiltered count";
    checkAll();
    // Id 7 goes from failed (7 % 7 = 0) to success, 391 rows turn locked and 2001 are deleted, so
    // the outcomes and the total all move.
    bulk({QStringLiteral("UPDATE login_log SET login_status = 'locked' WHERE id BETWEEN 10 AND 400"),
          QStringLiteral("INSERT OR REPLACE INTO login_log (id, username, login_status) VALUES (7, 'user2', 'success')"),
          QStringLiteral("INSERT INTO login_log (username, login_status) VALUES ('user4', 'failed')"),
          QStringLiteral("DELETE FROM login_log WHERE id BETWEEN 1000 AND 3000")});
    // How many rows go here does not matter, as checkAll() counts the remaining ones afresh.
    ASSERT_TRUE(log.deleteOldLogs(365 * 5));
    SCOPED_TRACE("after changes and the old logs deleted");
    checkAll();
}
