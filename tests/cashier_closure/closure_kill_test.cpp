// A closing killed anywhere inside its commit (closure row, stamps, journal)
// leaves the shift whole and open; a new closing then takes it.
#include "cashier_closure/closure_fixture.h"

#include "support/kill_harness.h"

#include <QJsonObject>

// Ends a closing run by the harness at five named points in turn and checks after each that the
// database is intact and the shift still open, with ledger, box and posted flags as before. The
// last closing then runs to its end on the same data, so traces left by a killed run would show in
// its stamps and balance.
TEST_F(ClosureTest, KilledClosingLeavesAllOrNothing) {
    deferredPosting();
    const qint64 box = linkedBox(100);
    sale({.amount = 115, .taxPercent = 15});
    sale({.kind = "network_payment", .amount = 40});
    returned(QStringLiteral("نقدي"), 23);
    const QJsonObject args{{"journal", true},
                           {"request", QJsonObject{{"cashier_name", "Cashier"}, {"user_id", "7"},
                                                   {"opening_balance", "0"}, {"actual_cash", "92"}, {"notes", ""}}}};
    const LedgerSnapshot ledger = snapshot();
    for (const char* point : {"closure_row", "sales_stamped", "returns_stamped", "journal_written", "before_commit"}) {
        SCOPED_TRACE(point);
        // The test's own connection is closed before the run and opened again by db() afterwards,
        // so the checks read what is really in the file.
        SqliteService::close();
        const KillRun r = KillHarness::run("close_cashier", point, args);
        ASSERT_TRUE(r.started) << r.output.toStdString();
        EXPECT_TRUE(r.killed) << r.output.toStdString();
        ASSERT_TRUE(SqliteService::db().isOpen()) << SqliteService::lastError().toStdString();
        EXPECT_EQ(KillHarness::integrityCheck(db()), "ok");
        EXPECT_EQ(count("cashier_closures"), 0);
        EXPECT_EQ(openCount("sales_invoices"), 2);
        EXPECT_EQ(openCount("returns_sales_invoices"), 1);
        EXPECT_EQ(snapshot(), ledger);
        EXPECT_DOUBLE_EQ(treasuryBalance(box), 100);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices WHERE journal_posted = 1").toInt(), 0);
    }
    // A new closing takes the whole shift.
    const ClosingOutcome o = LocalCashierClosureData().closeShift(request("0", "92"), true);
    EXPECT_TRUE(o.journalPosted) << o.journalError.toStdString();
    EXPECT_EQ(stampedWith("sales_invoices", o.closureId), 2);
    EXPECT_EQ(stampedWith("returns_sales_invoices", o.closureId), 1);
    // Card money does not enter the box: 100 + 115 in cash - 23 refunded = 192, without the 40.
    EXPECT_DOUBLE_EQ(treasuryBalance(box), 100 + 115 - 23);
    EXPECT_NEAR(scalar("SELECT TOTAL(debit) - TOTAL(credit) FROM journal_entry_lines").toDouble(), 0, 1e-6);
}
