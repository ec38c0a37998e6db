/*
 * Runs a period close and reopen through KillHarness, stopping them at named points, and checks
 * the database after each run. Each stopped run must leave the state it began with, so the next
 * one starts from the same books; a full run then moves on to the next state.
 */
#include "core/services/sqlite_service.h"
#include "periods_fixture.h"
#include "support/kill_harness.h"

#include <QJsonObject>

namespace {

using PeriodKillTest = PeriodsTest;

// A close or reopen killed at any write point leaves the period wholly open
// or wholly closed, with balances equal to the lines and a sound file.
TEST_F(PeriodKillTest, KilledCloseAndReopenAreAllOrNothing) {
    // The three entries give revenue 900, a contra amount of 100 and expense 300, so the close
    // must carry 900 - 100 - 300 = 500 to account 3200.
    post("2026-03-02", {{"1111", 900, 0}, {"4100", 0, 900}});
    post("2026-03-03", {{"4110", 100, 0}, {"1111", 0, 100}});
    post("2026-03-04", {{"5300", 300, 0}, {"1111", 0, 300}});
    const qint64 march = periodId(2026, 3);
    const QJsonObject args{{"period_id", march}, {"reason", QStringLiteral("تصحيح")}};
    // Checks one whole state: file integrity, period status, closing entries still in force, and
    // balances against the lines. The point's name goes into the failure text.
    const auto expectState = [&](const char* status, int closings, const char* point) {
        ASSERT_TRUE(SqliteService::db().isOpen());
        EXPECT_EQ(KillHarness::integrityCheck(SqliteService::db()), "ok") << point;
        EXPECT_EQ(periodRow(march).value("status").toString(), QString::fromLatin1(status)) << point;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type = 'period_closing' "
                                       "AND is_reversed = 0")),
                  closings)
            << point;
        // A close records one row for each of 4100, 4110 and 5300, and a reopen must remove them.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM temporary_account_closings")), closings ? 3 : 0) << point;
        EXPECT_TRUE(balanceMismatches().isEmpty()) << point << " " << balanceMismatches().join(", ").toStdString();
    };
    for (const char* point : {"entry", "lines", "before_commit"}) {
        // The test's own connection is given up before the run works on the same file.
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("close_period"), QString::fromLatin1(point), args);
        ASSERT_TRUE(r.killed) << point << " " << r.output.toStdString();
        expectState("open", 0, point);
    }
    SqliteService::close();
    const KillRun closed = KillHarness::run(QStringLiteral("close_period"), QString(), args);
    ASSERT_FALSE(closed.killed);
    EXPECT_TRUE(closed.output.contains(QStringLiteral("\"success\":true"))) << closed.output.toStdString();
    expectState("closed", 1, "closed");
    EXPECT_NEAR(balanceOf("3200"), 500, 1e-9);

    for (const char* point : {"balances", "before_commit"}) {
        SqliteService::close();
        const KillRun r = KillHarness::run(QStringLiteral("reopen_period"), QString::fromLatin1(point), args);
        ASSERT_TRUE(r.killed) << point << " " << r.output.toStdString();
        expectState("closed", 1, point);
    }
    SqliteService::close();
    ASSERT_FALSE(KillHarness::run(QStringLiteral("reopen_period"), QString(), args).killed);
    // The status and the balances must both return to their values before the close.
    expectState("open", 0, "reopened");
    EXPECT_NEAR(balanceOf("4100"), 900, 1e-9);
    EXPECT_NEAR(balanceOf("4110"), 100, 1e-9);
    EXPECT_NEAR(balanceOf("3200"), 0, 1e-9);
}

}  // namespace
