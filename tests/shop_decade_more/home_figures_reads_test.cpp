#include "shop_decade/shop_decade_fixture.h"

#include "data/data_source/local/home/local_home_data.h"

#include <QDate>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// The database pages the service's connection touched since the last call
// (found in its cache or read from the file).
qint64 pagesTouched() {
    const QVariant v = SqliteService::db().driver()->handle();
    sqlite3* handle = *static_cast<sqlite3* const*>(v.constData());
    int hit = 0, miss = 0, high = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_HIT, &hit, &high, 1);
    sqlite3_db_status(handle, SQLITE_DBSTATUS_CACHE_MISS, &miss, &high, 1);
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
    EXPECT_EQ(home.deferredInvoicesCount(), deferredByCount());
}
