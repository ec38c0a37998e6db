/*
 * Compares two counts of the same journal: the daily totals kept by triggers and totals computed
 * afresh from the entry lines. The first test runs a chain of writes and compares after each, so a
 * step that the triggers miss is named. The second drops the table or a trigger, writes on, and
 * reopens the database to have the totals counted again. Both counts arrive as sorted text rows,
 * so one comparison covers account, date, closing flag, amounts and line count.
 */
#include "core/services/sqlite_service.h"
#include "ledger/ledger_fixture.h"

#include <functional>

// The per-account daily totals follow every kind of journal write inside the
// writer's own statement, so they always equal the posted lines.
TEST_F(LedgerTest, DailyTotalsEqualThePostedLinesThroughEveryJournalWrite) {
    ASSERT_TRUE(storedTotals().isEmpty());
    qint64 draft = 0;
    qint64 reversal = 0;
    struct Step {
        const char* name;
        std::function<void()> write;
    };
    // The order matters: later steps work on the entries that earlier ones wrote. The lambdas
    // capture draft and reversal by reference, so they read the ids set by then; copies would
    // still hold 0.
    const QList<Step> steps = {
        {"a sale through the posting entry point",
         [] {
             LocalJournalEntryHelper::createSalesInvoiceEntry(std::nullopt, std::nullopt, "41", "credit", "7", 0, 100,
                                                              15, 115);
         }},
        {"a draft saved",
         [&] {
             draft = data.addJournalEntry(
                 {{"entry_date", "2026-03-05"}, {"description", "draft"}, {"reference_type", "manual"}, {"is_posted", 0}},
                 {QVariantMap{{"account_id", accountId("5300")}, {"debit", 60}, {"credit", 0}, {"line_number", 1}},
                  QVariantMap{{"account_id", accountId("1111")}, {"debit", 0}, {"credit", 60}, {"line_number", 2}}});
         }},
        {"a draft line changed", [&] {
             // The entry stands at 80 against 60 after the first update and balances again at 80
             // after the second, before the totals are compared.
             run("UPDATE journal_entry_lines SET debit = 80 WHERE journal_entry_id = ? AND line_number = 1", {draft});
             run("UPDATE journal_entry_lines SET credit = 80 WHERE journal_entry_id = ? AND line_number = 2", {draft});
         }},
        {"the draft posted", [&] { data.postJournalEntry(draft); }},
        {"a posted line moved to another account",
         [&] {
             run("UPDATE journal_entry_lines SET account_id = ? WHERE journal_entry_id = ? AND line_number = 1",
                 {accountId("5400"), draft});
         }},
        {"the posted entry re-dated", [&] { run("UPDATE journal_entries SET entry_date = '2026-03-07' WHERE id = ?", {draft}); }},
        {"the entry reversed",
         [&] {
             // The id is read straight after the reversal, before another entry can become the
             // last one.
             data.reverseJournalEntry(draft);
             reversal = lastEntryId();
         }},
        {"an entry turned into a period closing",
         [&] { run("UPDATE journal_entries SET reference_type = 'period_closing' WHERE id = ?", {reversal}); }},
        {"a posted entry unposted", [&] { run("UPDATE journal_entries SET is_posted = 0 WHERE id = ?", {draft}); }},
        {"one line deleted", [&] { run("DELETE FROM journal_entry_lines WHERE journal_entry_id = ? AND line_number = 2",
                                       {reversal}); }},
        {"a document deleted with its entries",
         [] { run("DELETE FROM journal_entries WHERE reference_type = 'sales_invoice' AND reference_id = 41"); }},
        {"every entry deleted", [] { run("DELETE FROM journal_entries"); }},
    };
    for (const Step& s : steps) {
        s.write();
        EXPECT_EQ(storedTotals(), totalsFromLines()) << "after " << s.name;
    }
    // Empty means no rows at all; rows left behind with zero amounts would fail here.
    EXPECT_TRUE(storedTotals().isEmpty());
}

// A file without the totals (another program's, or one whose triggers were
// lost) gets them counted from its lines at the next open.
TEST_F(LedgerTest, DailyTotalsAreRebuiltFromTheLinesWhenMissing) {
    postEntry("2026-03-01", {{"1111", 10, 0}, {"4100", 0, 10}});
    postEntry("2026-03-02", {{"1111", 5, 0}, {"4100", 0, 5}});
    const QStringList expected = totalsFromLines();
    // Two days with two accounts each give 2 x 2 = 4 rows.
    ASSERT_EQ(expected.size(), 4);

    // Triggers go before the table: one left in place would still write to the dropped table and
    // make the next post fail.
    for (const QString& t : SchemaAdditions::dailyTotalsTriggers()) run(QStringLiteral("DROP TRIGGER %1").arg(t));
    run(QStringLiteral("DROP TABLE %1").arg(SchemaAdditions::kDailyTotalsTable));
    postEntry("2026-03-03", {{"1111", 7, 0}, {"4100", 0, 7}});
    // Until the next open the queries read the lines themselves.
    EXPECT_DOUBLE_EQ(rowOf(data.getTrialBalance("2026-03-01", "2026-03-31"), "1111").value("debit").toDouble(), 22);
    // Closing makes the next db() call open the file again, which is when the totals are rebuilt.
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(storedTotals(), totalsFromLines());
    // The entry posted without the table is counted too: three days by two accounts.
    EXPECT_EQ(storedTotals().size(), 6);

    // A lost trigger: writes went by unseen, so the table is counted again.
    run(QStringLiteral("DROP TRIGGER %1").arg(SchemaAdditions::dailyTotalsTriggers().first()));
    postEntry("2026-03-04", {{"1111", 1, 0}, {"4100", 0, 1}});
    // Proves that the totals really drifted; otherwise the equality after reopening would pass
    // without a recount.
    EXPECT_NE(storedTotals(), totalsFromLines());
    SqliteService::close();
    ASSERT_TRUE(SqliteService::db().isOpen());
    EXPECT_EQ(storedTotals(), totalsFromLines());
    EXPECT_EQ(scalar("PRAGMA user_version").toInt(), 21);
}
