#include "shop_decade_ledger/shop_decade_ledger_fixture.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite_service.h"

// Every statement, for every shape of period, gives what the posted lines
// give, on books whose entries were changed and removed after posting: the
// whole months of a period and the days of the months it cuts are two reads
// that must meet without a gap or an overlap.
TEST_F(ShopDecade, StatementsOfEveryPeriodShapeEqualThePostedLines) {
    writeYearsOfBooks();
    expectSameMonths(storedMonths(), monthsFromLines());

    auto* c = localController();
    struct Period {
        const char* name;
        QDate from;
        QDate to;
    };
    const QList<Period> periods = {
        {"one day", {2024, 2, 29}, {2024, 2, 29}},
        {"inside a month", {2023, 5, 3}, {2023, 5, 27}},
        {"a whole month", {2024, 2, 1}, {2024, 2, 29}},
        {"the last days of a month to the first of the next", {2023, 1, 30}, {2023, 2, 1}},
        {"most of a month", {2023, 5, 2}, {2023, 5, 30}},
        {"across months, cut at both ends", {2023, 1, 15}, {2023, 3, 10}},
        {"across a year end to a month's last day", {2023, 11, 20}, {2024, 1, 31}},
        {"from a month's first day to a day whose entry carries a time", {2022, 12, 1}, {2024, 3, 15}},
        {"the same, a day later", {2022, 12, 1}, {2024, 3, 16}},
        {"to a day late in a month, before an entry with a time", {2023, 6, 1}, {2024, 3, 20}},
        {"from the day after an entry with a time", {2024, 3, 16}, {2024, 6, 30}},
        {"to a month's last day but one", {2023, 1, 1}, {2025, 12, 30}},
        {"whole years", {2023, 1, 1}, {2024, 12, 31}},
        {"across years, cut at both ends", {2022, 11, 25}, {2025, 6, 14}},
        {"around the closed month", {2026, 2, 15}, {2026, 4, 30}},
        {"the whole books and more", {2020, 1, 1}, {2027, 12, 31}},
        {"a year with no entry", {2019, 1, 1}, {2019, 12, 31}},
    };
    for (const Period& p : periods) {
        SCOPED_TRACE(p.name);
        c->pickDate(true, p.from);
        c->pickDate(false, p.to);
        c->_loadAll();
        ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
        ASSERT_EQ(c->trialStatus(), StatusRequest::success);

        const LineSums period = sumsOfLines(dateText(p.from), dateText(p.to));
        expectRowsMatch(c->trial().rows, period, "trial balance");
        expectRowsMatch(c->income().revenueAccounts, period, "income statement");
        expectRowsMatch(c->income().expenseAccounts, period, "income statement");
        EXPECT_NEAR(c->income().netIncome, period.netIncome, 1e-6);

        const LineSums toEnd = sumsOfLines(QStringLiteral("0000-01-01"), dateText(p.to));
        const BalanceSheetFigures& sheet = c->balanceSheet();
        for (const QVariantList* side : {&sheet.currentAssets, &sheet.fixedAssets, &sheet.currentLiabilities,
                                          &sheet.longTermLiabilities, &sheet.equityAccounts})
            expectRowsMatch(*side, toEnd, "balance sheet");
        EXPECT_NEAR(sheet.netIncome, toEnd.netIncome, 1e-6);
    }
}

// A file made before the monthly totals were kept gains them at its next
// open, counted from its journal; from then on every journal write keeps
// them, and a lost trigger has them counted again.
TEST_F(ShopDecade, MonthlyTotalsOfAnUpgradedFileEqualItsLines) {
    writeYearsOfBooks();
    for (const QString& t : MonthlyTotals::triggers()) run(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t));
    run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(MonthlyTotals::kTable)));
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_TRUE(SchemaAdditions::allPresent(SqliteService::db()));
    expectSameMonths(storedMonths(), monthsFromLines());

    postEntry("2025-03-31", {{"1111", 40.5, 0}, {"4100", 0, 40.5}});
    run("UPDATE journal_entries SET entry_date = '2022-12-31' WHERE id = (SELECT MAX(id) FROM journal_entries)");
    expectSameMonths(storedMonths(), monthsFromLines());

    run(QStringLiteral("DROP TRIGGER %1").arg(MonthlyTotals::triggers().first()));
    postEntry("2025-04-02", {{"1111", 8.25, 0}, {"4100", 0, 8.25}});
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    expectSameMonths(storedMonths(), monthsFromLines());
    EXPECT_EQ(scalar("PRAGMA user_version").toInt(), 21);
}
