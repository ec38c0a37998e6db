/*
 * Exercises LocalJournalEntryHelper at the level below the document postings: the balance check,
 * the write of an entry with its lines, the next entry number, and the lookups of accounts and
 * user. The tests built on PostingTest share its database, and a refusal is proved by taking a
 * snapshot, provoking the failure and comparing again. The last test needs no database: it turns
 * maps into JournalEntryModel and back, and checks which loose types are accepted and which throw.
 */
#include "posting_fixture.h"

#include "data/model/journal_entry_model.h"
#include "core/functions/json_read.h"
#include "data/domain/posting/local_journal_entry_helper.h"

using H = LocalJournalEntryHelper;

class JournalCoreTest : public PostingTest {
protected:
    // Writes a bare header without lines or totals, so the numbering cases can hold numbers the
    // helper would not produce itself, such as JE-12A.
    static void insertNumber(const QString& number) {
        run("INSERT INTO journal_entries (entry_number, entry_date) VALUES (?, '2024-01-01')", {number});
    }
};

TEST_F(JournalCoreTest, BalanceIsCheckedWithinOneCentBeforeAnythingIsWritten) {
    const qint64 cash = accountId("1111");
    const qint64 revenue = accountId("4100");
    // The opposite side of both lines is 0, so the entry's difference is exactly the first
    // argument less the second.
    const auto lines = [&](QVariant debit, QVariant credit) {
        return H::Lines{{{"account_id", cash}, {"debit", debit}, {"credit", 0}, {"line_number", 1}},
                        {{"account_id", revenue}, {"debit", 0}, {"credit", credit}, {"line_number", 2}}};
    };
    // Values are read from their text form; unreadable or absent counts 0.
    EXPECT_TRUE(H::validateEntry(lines(100.004, 100)));
    EXPECT_TRUE(H::validateEntry(lines(QStringLiteral("12.5"), 12.5)));
    // Both sides count 0 here, and 0 against 0 balances, so an entry without any readable amount
    // passes this check.
    EXPECT_TRUE(H::validateEntry(lines(QStringLiteral("abc"), QVariant())));
    // A gap of 0.01 is already refused while the 0.004 above passes, so the limit lies between
    // them.
    EXPECT_FALSE(H::validateEntry(lines(100.01, 100)));
    // NaN must not count 0 as "abc" does, since 0 against 0 would pass. Comparisons with NaN are
    // false, so a check that merely asks whether the difference is above the limit would let it
    // through.
    EXPECT_FALSE(H::validateEntry(lines(QStringLiteral("NaN"), 0)));

    // The header claims a total_debit of 1 and gives no total_credit. Both stored totals come from
    // the lines, and the tolerated gap of 0.004 stays visible between them.
    H::_addJournalEntry({{"entry_number", "JE-000001"}, {"entry_date", "2024-01-01"}, {"total_debit", 1}},
                        lines(100.004, 100));
    const QVariantMap posted = entry(lastEntryId());
    EXPECT_DOUBLE_EQ(posted.value("total_debit").toDouble(), 100.004);  // the lines' sums replace the caller's
    EXPECT_DOUBLE_EQ(posted.value("total_credit").toDouble(), 100);

    const LedgerSnapshot before = snapshot();
    EXPECT_EQ(failureOf([&] {
                  // The message shows the sums with two decimals and the difference with four.
                  H::_addJournalEntry({{"entry_number", "JE-000002"}, {"entry_date", "2024-01-01"}},
                                      lines(100.01, 100));
              }),
              QStringLiteral("قيد غير متوازن (JE-000002): مدين=100.01 دائن=100.00 فرق=0.0100"));
    // Without an entry number a dash takes its place in the message. The difference is debit less
    // credit, so 1 against 2 gives -1.0000.
    EXPECT_EQ(failureOf([&] { H::_addJournalEntry({{"entry_date", "2024-01-01"}}, lines(1, 2)); }),
              QStringLiteral("قيد غير متوازن (—): مدين=1.00 دائن=2.00 فرق=-1.0000"));
    EXPECT_EQ(snapshot(), before);
}

// The entry balances at 5 against 5, so the balance check cannot be what stops it; the null
// account on the second line does. The first line is valid by itself, and the unchanged snapshot
// shows that neither it nor the header stays.
TEST_F(JournalCoreTest, ARefusedLineUndoesTheHeaderAndTheBalancesBeforeIt) {
    const LedgerSnapshot before = snapshot();
    const QString why = failureOf([&] {
        H::_addJournalEntry({{"entry_number", "JE-000001"}, {"entry_date", "2024-01-01"}},
                            {{{"account_id", accountId("1111")}, {"debit", 5}, {"credit", 0}, {"line_number", 1}},
                             {{"account_id", QVariant()}, {"debit", 0}, {"credit", 5}, {"line_number", 2}}});
    });
    EXPECT_NE(why, QStringLiteral("(no failure)"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(JournalCoreTest, NumbersFollowTheHighestJeNumber) {
    struct Case {
        const char* name;
        QStringList existing;
        QString next;
    };
    // The number is the integer read after "JE-", plus one, padded to at least six digits. JE-12A
    // reads as 12, which beats 7 and gives 13; MAN-999 lacks the prefix and is passed over; 999999
    // gives 1000000, one digit longer.
    const QList<Case> cases = {
        {"empty journal", {}, "JE-000001"},
        {"highest wins over a later smaller one", {"JE-000041", "JE-000005", "MAN-999"}, "JE-000042"},
        {"digits before letters count", {"JE-12A", "JE-7"}, "JE-000013"},
        {"past six digits nothing is cut", {"JE-999999"}, "JE-1000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an earlier case's highest number would carry over: a JE-000041 left behind
        // would turn the third case's 13 into 42.
        run("DELETE FROM journal_entries");
        for (const QString& n : c.existing) insertNumber(n);
        EXPECT_EQ(H::_generateEntryNumber(), c.next);
    }
}

TEST_F(JournalCoreTest, NumberingReadsOneIndexStepNotTheJournal) {
    // SQLite uses an index on an expression when the query spells the same expression, so the CAST
    // must match the index. The statement is written out here, so the plan is checked for this
    // text and not read from _generateEntryNumber.
    QSqlQuery plan = run("EXPLAIN QUERY PLAN SELECT CAST(substr(entry_number, 4) AS INTEGER) FROM journal_entries "
                         "WHERE entry_number LIKE 'JE-%' ORDER BY CAST(substr(entry_number, 4) AS INTEGER) DESC LIMIT 1");
    // Column 3 of EXPLAIN QUERY PLAN holds the readable description of each step.
    QString detail;
    while (plan.next()) detail += plan.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(detail.contains(QStringLiteral("ext_idx_journal_entries_number_value"))) << detail.toStdString();
    // A temporary B-tree would mean SQLite gathers and sorts the rows itself. Without it the index
    // already delivers them in descending order and LIMIT 1 can stop at the first.
    EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE"))) << detail.toStdString();
}

TEST_F(JournalCoreTest, LookupsAndTheSignedInUser) {
    EXPECT_EQ(H::_getAccountByCode("2120")->value("code").toString(), QStringLiteral("2120"));
    EXPECT_FALSE(H::_getAccountByCode("0000").has_value());
    EXPECT_EQ(H::_getDefaultLiquidAccountId("cash"), accountId("1111"));
    EXPECT_EQ(H::_getDefaultLiquidAccountId("bank"), accountId("1112"));
    // A deferred payment has no cash or bank account behind it, so the answer is empty instead of
    // falling back to 1111.
    EXPECT_FALSE(H::_getDefaultLiquidAccountId("deferred").has_value());
    EXPECT_FALSE(H::_getDefaultTreasury().has_value());
    EXPECT_EQ(H::_getUserId(), QStringLiteral("7"));
    prefs().remove("id");
    // With no stored id the user is a null string, not "0" or some default user.
    EXPECT_TRUE(H::_getUserId().isNull());
}

TEST(JournalRecordsTest, EntriesAndLinesReadStrictlyAndWriteTheirKeys) {
    // The row mixes types on purpose: amounts come as numbers and as numeric text, while branch_id
    // and cost_center_name_ar are numbers that must come out as text. The account_ keys of a line
    // are gathered into its nested account.
    const QVariantMap row{{"id", 3},
                          {"entry_number", "JE-000003"},
                          {"total_debit", "12.5"},
                          {"branch_id", 4},
                          {"lines", QVariantList{QVariantMap{{"account_id", 9},
                                                             {"account_code", "1111"},
                                                             {"account_name_ar", "الخزينة الرئيسية"},
                                                             {"debit", 12.5},
                                                             {"cost_center_name_ar", 77}},
                                                 QVariantMap{{"account_id", 10}, {"credit", "12.5"}}}}};
    const JournalEntryModel e = JournalEntryModel::fromJson(row);
    EXPECT_DOUBLE_EQ(e.totalDebit, 12.5);
    EXPECT_DOUBLE_EQ(e.totalCredit, 0);
    EXPECT_EQ(e.branchId, QStringLiteral("4"));
    ASSERT_EQ(e.lines.size(), 2);
    EXPECT_EQ(e.lines[0].account->code, QStringLiteral("1111"));
    EXPECT_EQ(e.lines[0].account->nameAr, QStringLiteral("الخزينة الرئيسية"));
    EXPECT_EQ(e.lines[0].account->id, 9);
    EXPECT_EQ(e.lines[0].costCenterNameAr, QStringLiteral("77"));
    EXPECT_DOUBLE_EQ(e.lines[1].credit, 12.5);
    EXPECT_TRUE(JournalEntryModel::fromJson({{"id", 1}}).lines.isEmpty());

    const QVariantMap written = e.toJson();
    // The written map holds the header's own 16 keys. The lines, and the account details a line
    // was read with, are left out, so reading a written entry back does not restore them.
    EXPECT_EQ(QStringList(written.keys()).size(), 16);
    for (const QString& k : JournalEntryModel::keys()) EXPECT_TRUE(written.contains(k)) << k.toStdString();
    EXPECT_FALSE(written.contains("lines"));
    EXPECT_FALSE(e.lines[0].toJson().contains("account_code"));

    struct Bad {
        const char* name;
        QVariantMap map;
    };
    // Strictness differs by field: an amount may be text if it parses, but an id must be a number
    // and a description must be text. The third case shows that one bad line refuses the whole
    // entry.
    const QList<Bad> refused = {
        {"id as text", {{"id", "5"}}},
        {"amount that is no number", {{"total_credit", "abc"}}},
        {"line account id as text", {{"lines", QVariantList{QVariantMap{{"account_id", "9"}}}}}},
        {"description as number", {{"description", 5}}},
    };
    for (const Bad& b : refused) {
        SCOPED_TRACE(b.name);
        EXPECT_THROW(JournalEntryModel::fromJson(b.map), JsonRead::RecordReadError);
    }
    const JournalEntryLineModel fresh = JournalEntryLineModel::blank(4);
    EXPECT_EQ(fresh.lineNumber, 4);
    EXPECT_DOUBLE_EQ(fresh.debit + fresh.credit, 0);
}
