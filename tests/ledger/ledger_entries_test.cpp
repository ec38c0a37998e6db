/*
 * Checks what the journal gives back to its readers: the filtered entry list, the lines of one
 * entry with their joined names, and the next manual number. Entries with lines go in through the
 * journal's writer, while the numbering test inserts bare rows because it must choose the numbers
 * itself. The results are read through the fixture's data object.
 */
#include "ledger/ledger_fixture.h"

#include <optional>

TEST_F(LedgerTest, JournalEntriesApplyOnlyTheGivenFiltersNewestFirst) {
    const qint64 a = postEntry("2026-03-01", {{"1111", 10, 0}, {"4100", 0, 10}}, true, "sales_invoice");
    const qint64 b = postEntry("2026-03-05", {{"1111", 20, 0}, {"4100", 0, 20}}, false, "manual");
    const qint64 c = postEntry("2026-03-09", {{"1111", 30, 0}, {"4100", 0, 30}}, true, "manual");
    // Written last but dated first. It heads the unfiltered list, so newest means the latest
    // written, not the latest entry date.
    const qint64 d = postEntry("2026-02-20", {{"1111", 40, 0}, {"4100", 0, 40}}, false, "manual");
    const auto ids = [](const QVariantList& rows) {
        QList<qint64> out;
        for (const QVariant& r : rows) out.append(r.toMap().value("id").toLongLong());
        return out;
    };
    struct Case {
        const char* name;
        std::optional<QString> start;
        std::optional<QString> end;
        std::optional<QString> type;
        // Three states: empty applies no filter, false asks for drafts and true for posted
        // entries. Passing false must not be taken for no filter.
        std::optional<bool> posted;
        QList<qint64> expected;
    };
    // In the last case the start date drops a and d, and the posted filter drops the draft b,
    // which leaves c.
    const QList<Case> cases = {
        {"no filter", {}, {}, {}, {}, {d, c, b, a}},
        {"start only", "2026-03-01", {}, {}, {}, {c, b, a}},
        {"end only, the end date in", {}, "2026-03-05", {}, {}, {d, b, a}},
        {"reference type", {}, {}, "manual", {}, {d, c, b}},
        {"drafts only", {}, {}, {}, false, {d, b}},
        {"posted in a period", "2026-03-02", "2026-03-31", {}, true, {c}},
    };
    for (const Case& cs : cases)
        EXPECT_EQ(ids(data.getJournalEntries(cs.start, cs.end, cs.type, cs.posted)), cs.expected) << cs.name;
}

TEST_F(LedgerTest, EntryLinesCarryTheirAccountAndCostCenterNamesInLineOrder) {
    run("INSERT INTO cost_centers (code, name_ar, name_en) VALUES ('CC1', 'فرع', 'Branch')");
    const qint64 cc = scalar("SELECT id FROM cost_centers WHERE code = 'CC1'").toLongLong();
    const qint64 id = LocalJournalEntryHelper::_addJournalEntry(
        {{"entry_date", "2026-03-01"}, {"is_posted", 1}},
        {{{"account_id", accountId("4100")}, {"debit", 0}, {"credit", 15}, {"line_number", 2}, {"cost_center_id", cc}},
         {{"account_id", accountId("1111")}, {"debit", 15}, {"credit", 0}, {"line_number", 1}}});
    const QVariantList lines = data.getJournalEntryLines(id);
    ASSERT_EQ(lines.size(), 2);
    const QVariantMap first = lines[0].toMap();
    const QVariantMap second = lines[1].toMap();
    EXPECT_EQ(first.value("line_number").toInt(), 1);
    EXPECT_EQ(first.value("account_code").toString(), "1111");
    EXPECT_EQ(first.value("account_name_en").toString(), "Main Cash");
    EXPECT_EQ(first.value("account_name_ar").toString(), "الخزينة الرئيسية");
    // A line without a cost center must still be returned, with a null name; an inner join on cost
    // centers would lose it.
    EXPECT_TRUE(first.value("cost_center_name_ar").isNull());
    EXPECT_EQ(second.value("account_code").toString(), "4100");
    EXPECT_EQ(second.value("cost_center_name_ar").toString(), "فرع");
    EXPECT_EQ(second.value("cost_center_name_en").toString(), "Branch");
    EXPECT_DOUBLE_EQ(second.value("credit").toDouble(), 15);
    EXPECT_EQ(second.value("journal_entry_id").toLongLong(), id);
}

// The manual form shows the number the journal's one rule gives next, so it
// never repeats a higher number written before the newest row.
TEST_F(LedgerTest, ManualEntryNumberFollowsTheHighestJournalNumber) {
    struct Case {
        const char* name;
        QStringList numbers;  // in insertion order
        QString expected;
    };
    // With 12 written before 7 the next is 12 + 1 = 13, where following the newest row would give
    // 8 again. JE-12A counts as 12, and MAN-90 lacks the JE- prefix, so 3 leads to 4.
    const QList<Case> cases = {
        {"empty journal", {}, "JE-000001"},
        {"one entry", {"JE-000007"}, "JE-000008"},
        {"the newest is not the highest", {"JE-000012", "JE-000007"}, "JE-000013"},
        {"a suffix counts by its digits", {"JE-12A"}, "JE-000013"},
        {"other numbering is ignored", {"MAN-90", "JE-000003"}, "JE-000004"},
    };
    for (const Case& c : cases) {
        // Each case needs an empty journal, or a higher number from the case before would decide
        // the result.
        run("DELETE FROM journal_entries");
        for (const QString& n : c.numbers)
            run("INSERT INTO journal_entries (entry_number, entry_date) VALUES (?, '2026-03-01')", {n});
        EXPECT_EQ(data.generateEntryNumber(), c.expected) << c.name;
    }
}
