/*
 * Checks the numbers behind the local dashboard against rows written for the purpose, from the
 * stored values through the controller's figures to the text and colour of the tiles. A figure
 * that was read, even as zero, is kept apart from one that could not be read, which has no value
 * and shows a dash. The last test looks at the query itself and asks SQLite how it would find the
 * day's sales.
 */
#include "home_fixture.h"

#include "data/data_source/local/home/local_home_data.h"

#include <QRegularExpression>

namespace {

using LocalHomeFigures = HomeTest;

TEST_F(LocalHomeFigures, EachFigureKeepsToItsOwnRows) {
    signIn("admin");
    const QDateTime now = fixedNow();
    const QDate today = now.date();
    // Today's sales: the first and last minute of the day count, the
    // neighbouring days do not.
    addSale(1000.5, QDateTime(today, QTime(0, 0)));
    // A deferred sale counts twice over: in today's sum and among the deferred invoices.
    addSale(499.25, QDateTime(today, QTime(23, 59, 59)), "deferred");
    addSale(7000, QDateTime(today.addDays(-1), QTime(23, 59)));
    // Midnight belongs to the new day, so the end of the range is exclusive.
    addSale(900, QDateTime(today.addDays(1), QTime(0, 0)));
    // Deferred of any date.
    addSale(10, QDateTime(today.addYears(-1), QTime(9, 0)), "deferred");
    // This month's purchases from the 1st at midnight on, nothing of April.
    addPurchase(200, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    addPurchase(300.4, now);
    addPurchase(8000, QDateTime(QDate(2024, 4, 30), QTime(23, 59)));
    // Low stock with threshold 5: item 1 (2 and 3) once, item 3 at exactly
    // 5, item 5 at 0; not item 2 (-1) or item 4 (6).
    addStock(1, "box", 2);
    addStock(1, "piece", 3);
    addStock(2, "piece", -1);
    addStock(3, "piece", 5);
    addStock(4, "piece", 6);
    addStock(5, "piece", 0);
    // Active cash boxes only; banks never.
    addTreasury(1000.25, 1);
    addTreasury(250, 1);
    addTreasury(777, 0);
    addBank("SA-1", 50000);

    auto* c = startController<LocalHomeStore>(now);
    const HomeKpiFigures& f = c->figures();
    // 1000.5 + 499.25 = 1499.75. Halves and quarters are exact in a double, so plain equality is
    // enough here.
    EXPECT_EQ(f.todaySales, 1499.75);
    // One is from today and one from a year ago; the date plays no part in this count.
    EXPECT_EQ(f.deferredInvoicesCount, 2);
    // 200 + 300.4 has no exact double, so the comparison allows for rounding. A figure that was
    // not read would become -1 and fail.
    EXPECT_DOUBLE_EQ(f.monthPurchases.value_or(-1), 500.4);
    EXPECT_EQ(f.lowStockCount, 3);
    EXPECT_EQ(f.treasuryBalance, 1250.25);

    // Money shows its two decimals: 1499.75, not 1500.
    EXPECT_EQ(tileOf(*c, HomeKpi::TodaySales).value, QString("1499.75"));
    EXPECT_EQ(tileOf(*c, HomeKpi::MonthPurchases).value, QString("500.40"));
    EXPECT_EQ(tileOf(*c, HomeKpi::Treasury).value, QString("1250.25"));
    EXPECT_EQ(tileOf(*c, HomeKpi::DeferredInvoices).value, QString("2"));
    EXPECT_EQ(tileOf(*c, HomeKpi::LowStock).value, QString("3"));
    // With items at or under the line the count is red; with none it is green, as the empty
    // database shows.
    EXPECT_EQ(tileOf(*c, HomeKpi::LowStock).color, QColor(0xC0, 0x39, 0x2B));
}

TEST_F(LocalHomeFigures, ThresholdPreferenceMovesTheLowStockLine) {
    struct Case {
        std::optional<int> threshold;
        qint64 expected;
    };
    addStock(1, "piece", 0);
    addStock(2, "piece", 5);
    addStock(3, "piece", 9);
    addStock(4, "piece", 12);
    // The line itself counts and negative stock does not, so the range runs from 0 to the
    // threshold. Of 0, 5, 9 and 12, the default of 5 takes two, a threshold of 0 takes one, 9
    // takes three and -1 takes none.
    for (const Case& c : {Case{std::nullopt, 2}, Case{0, 1}, Case{9, 3}, Case{-1, 0}}) {
        // The -99 only marks the case without a stored preference in the failure message.
        SCOPED_TRACE(c.threshold.value_or(-99));
        if (c.threshold)
            prefs().setInt("low_stock_threshold", *c.threshold);
        else
            prefs().remove("low_stock_threshold");
        signIn("stock");
        auto* home = startController<LocalHomeStore>();
        EXPECT_EQ(home->figures().lowStockCount, c.expected);
        // The next threshold needs a new controller, since the figures are read when one starts.
        Services::remove<HomeDashboardController>(true);
    }
}

TEST_F(LocalHomeFigures, EmptyDatabaseShowsZerosAndAGreenLowStock) {
    signIn("accountant");
    auto* c = startController<LocalHomeStore>();
    const QList<HomeKpiTile> tiles = c->kpiTiles();
    ASSERT_EQ(tiles.size(), 5);
    for (const HomeKpiTile& t : tiles) {
        SCOPED_TRACE(t.label.toStdString());
        // Zero is a real result here: amounts keep their decimals, counts have none, and no tile
        // is marked as failed.
        EXPECT_EQ(t.value, QString(t.isCurrency ? "0.00" : "0"));
        EXPECT_FALSE(t.failed);
    }
    EXPECT_EQ(tileOf(*c, HomeKpi::LowStock).color, QColor(0x3D, 0x6B, 0x2A));
}

TEST_F(LocalHomeFigures, ABrokenTableShowsADashForItsFigureOnly) {
    signIn("admin");
    addSale(40, fixedNow());
    addTreasury(60, 1);
    // Queries on a dropped table fail. Each figure is read on its own, so the sales and the cash
    // boxes must still come through.
    exec("DROP TABLE stock");
    exec("DROP TABLE purchases_invoices");
    auto* c = startController<LocalHomeStore>();
    EXPECT_EQ(c->figures().todaySales, 40.0);
    EXPECT_EQ(c->figures().treasuryBalance, 60.0);
    // A failed read leaves the figure without a value. A 0 in its place would look like an empty
    // stock list.
    EXPECT_FALSE(c->figures().lowStockCount.has_value());
    EXPECT_FALSE(c->figures().monthPurchases.has_value());
    const HomeKpiTile low = tileOf(*c, HomeKpi::LowStock);
    EXPECT_TRUE(low.failed);
    EXPECT_EQ(low.value, QString("—"));
    EXPECT_NE(low.color, QColor(0x3D, 0x6B, 0x2A));  // an unread count is no good news
    EXPECT_EQ(tileOf(*c, HomeKpi::MonthPurchases).value, QString("—"));
    EXPECT_EQ(tileOf(*c, HomeKpi::TodaySales).value, QString("40.00"));
}

TEST_F(LocalHomeFigures, ADatabaseThatWillNotOpenShowsDashesEverywhere) {
    signIn("admin");
    // The database has to be closed first, so that the next use opens it again and meets the hook,
    // whose text stands for the error.
    SqliteService::close();
    SqliteService::setOpenHookForTesting([] { return QStringLiteral("disk on fire"); });
    auto* c = startController<LocalHomeStore>();
    // startController has waited until loading ended, which it does even when every read fails, so
    // the hook has done its work. It is taken out before the assertions, which could leave the
    // test early.
    SqliteService::setOpenHookForTesting({});
    const QList<HomeKpiTile> tiles = c->kpiTiles();
    ASSERT_EQ(tiles.size(), 5);
    for (const HomeKpiTile& t : tiles) {
        SCOPED_TRACE(t.label.toStdString());
        EXPECT_TRUE(t.failed);
        EXPECT_EQ(t.value, QString("—"));
    }
}

// Only the figures of the user's type are read: a cashier's dashboard never
// touches the purchases, stock or cash-box tables.
TEST_F(LocalHomeFigures, OnlyTheUsersFiguresAreRead) {
    exec("DROP TABLE stock");
    exec("DROP TABLE treasuries");
    signIn("cashier");
    auto* c = startController<LocalHomeStore>();
    // This test sets no language, so the labels come in Arabic, the one the fixture starts with.
    EXPECT_EQ(labels(c->kpiTiles()), (QStringList{"مبيعات اليوم", "فواتير مؤجلة"}));
    for (const HomeKpiTile& t : c->kpiTiles()) EXPECT_FALSE(t.failed) << t.label.toStdString();
}

TEST_F(LocalHomeFigures, TheDaysRangeIsTheOneTheIndexAnswers) {
    // The last day of the year makes the bounds roll over into 2025. The first two arguments reach
    // from the day before to two days after, wider than the day itself.
    EXPECT_EQ(LocalHomeData::todaySalesArgs(QDate(2024, 12, 31)),
              (QVariantList{"2024-12-30", "2025-01-02", "2025-01-01", "2024-12-31", "2024-12-31", "2024-12-31"}));
    // In a leap year, 29 February still leads back to the first of the month, with the last day of
    // January as the other bound.
    EXPECT_EQ(LocalHomeData::monthPurchasesArgs(QDate(2024, 2, 29)), (QVariantList{"2024-01-31", "2024-02-01"}));
    QSqlQuery plan(SqliteService::db());
    // SQLite describes its plan for the statement without running it. The bound values are the
    // same kind of arguments the store uses.
    ASSERT_TRUE(plan.prepare("EXPLAIN QUERY PLAN " + LocalHomeData::kTodaySalesSql));
    for (const QVariant& v : LocalHomeData::todaySalesArgs(QDate(2024, 5, 15))) plan.addBindValue(v);
    ASSERT_TRUE(plan.exec());
    // Column 3 holds the readable step. SEARCH with both limits on created_at means that SQLite
    // goes straight to the range, where SCAN would mean reading through all the invoices.
    QString detail;
    while (plan.next()) detail += plan.value(3).toString();
    // Any index that starts with the invoice time answers the range.
    EXPECT_TRUE(detail.contains(QRegularExpression(
        QStringLiteral("SEARCH sales_invoices USING (COVERING )?INDEX \\w+ \\(created_at>\\? AND created_at<\\?\\)"))))
        << detail.toStdString();
}

}  // namespace
