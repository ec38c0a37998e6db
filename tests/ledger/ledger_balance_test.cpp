/*
 * Posts small journals through the fixture and checks the balances that come back for March 2026.
 * The accounts by type and the trial balance are two separate queries, so the first test holds
 * both to the same expected figure. The other tests check on which side a balance lands and which
 * accounts each list shows, in which order.
 */
#include "ledger/ledger_fixture.h"

#include <functional>

namespace {
// Both dates belong to the period; the cases just outside it use February 28 and April 1.
const QString kStart = QStringLiteral("2026-03-01");
const QString kEnd = QStringLiteral("2026-03-31");
}  // namespace

// The period balance of one account: opening + posted movements between the
// two dates, whatever else the journal holds.
TEST_F(LedgerTest, PeriodBalanceCountsPostedMovementsBetweenTheDatesOnce) {
    struct Case {
        const char* name;
        const char* nature;
        // Kept as a function because the entries can be posted only after the loop has cleared the
        // journal and created the account again.
        std::function<void()> journal;  // entries on account "9001" against 3100
        double balance;
    };
    const auto move = [](const QString& date, double debit, double credit, bool posted = true,
                         const QString& type = QStringLiteral("manual")) {
        // The second line swaps debit and credit, so each entry balances whatever amounts a case
        // uses.
        postEntry(date, {{"9001", debit, credit}, {"3100", credit, debit}}, posted, type);
    };
    // On an opening balance of 1000 this gives 1000 + 300 - 100 = 1200 for a debit account and
    // 1000 - 300 + 100 = 800 for a credit account.
    const auto inPeriod = [move] {
        move("2026-03-05", 300, 0);
        move("2026-03-10", 0, 100);
    };
    const QList<Case> cases = {
        {"debit nature", "debit", inPeriod, 1200},
        {"credit nature", "credit", inPeriod, 800},
        {"the day before the start is out", "debit", [move] { move("2026-02-28", 50, 0); }, 1000},
        {"the start and the end date are in", "debit",
         [move] {
             move(kStart, 20, 0);
             move(kEnd, 30, 0);
         },
         1050},
        {"the day after the end is out", "debit", [move] { move("2026-04-01", 50, 0); }, 1000},
        {"a draft is out", "debit", [move] { move("2026-03-05", 70, 0, false); }, 1000},
        {"a period closing is out", "debit", [move] { move("2026-03-31", 70, 0, true, "period_closing"); }, 1000},
        {"an entry without a reference type counts", "debit", [move] { move("2026-03-05", 15, 0, true, QString()); },
         1015},
        // A reversed entry and its reversal cancel, as the stored balance does.
        {"a reversed entry and its reversal cancel", "debit",
         [this, move] {
             move("2026-03-05", 40, 0);
             // Read before the reversal is posted, because after that the last entry is the
             // reversal itself.
             const qint64 original = lastEntryId();
             move("2026-03-06", 0, 40, true, "reversal");
             // Both flags are set as a real reversal leaves them. If a query left out only the
             // original the balance would be 960, and if it left out only the reversal it would be
             // 1040.
             run("UPDATE journal_entries SET is_reversing_entry = 1 WHERE id = ?", {lastEntryId()});
             run("UPDATE journal_entries SET is_reversed = 1, reversed_by = ? WHERE id = ?", {lastEntryId(), original});
         },
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty journal and a new account 9001 with an opening balance of
        // 1000. The entries go before the account that their lines name.
        run("DELETE FROM journal_entries");
        run("DELETE FROM accounts WHERE code = '9001'");
        leaf("9001", c.nature, 1000);
        c.journal();

        // The query asks for one type, so the type has to match the nature that the account was
        // created with, or its row would not be in the result.
        const QString type = QLatin1String(c.nature) == QLatin1String("debit") ? "asset" : "liability";
        const QVariantMap byType = rowOf(data.getAccountsByType(type, kStart, kEnd), "9001");
        EXPECT_DOUBLE_EQ(byType.value("current_balance").toDouble(), c.balance);
        EXPECT_DOUBLE_EQ(byType.value("opening_balance").toDouble(), 1000);
        const QVariantMap trial = rowOf(data.getTrialBalance(kStart, kEnd), "9001");
        EXPECT_DOUBLE_EQ(trial.value("current_balance").toDouble(), c.balance);
        // The nature doubles as the name of the column, "debit" or "credit". This works because
        // the expected balances are all positive and so stay on the account's own side.
        EXPECT_DOUBLE_EQ(trial.value(c.nature).toDouble(), c.balance);
    }
}

// Each balance lands on one side by the account's nature and sign.
TEST_F(LedgerTest, TrialBalancePlacesEachBalanceOnItsSide) {
    struct Case {
        const char* code;
        const char* nature;
        double debit;   // posted on the account
        double credit;
        double sideDebit;
        double sideCredit;
    };
    // The second and fourth accounts are posted against their nature. 9102 ends at -50 as a debit
    // account, which shows as 50 on the credit side; 9104 ends at -30 as a credit account and
    // shows as 30 on the debit side.
    const QList<Case> cases = {
        {"9101", "debit", 80, 0, 80, 0},
        {"9102", "debit", 0, 50, 0, 50},
        {"9103", "credit", 0, 70, 0, 70},
        {"9104", "credit", 30, 0, 30, 0},
    };
    for (const Case& c : cases) {
        leaf(c.code, c.nature);
        postEntry("2026-03-10", {{c.code, c.debit, c.credit}, {"3100", c.credit, c.debit}});
    }
    const QVariantList trial = data.getTrialBalance(kStart, kEnd);
    double totalDebit = 0;
    double totalCredit = 0;
    for (const QVariant& r : trial) {
        totalDebit += r.toMap().value("debit").toDouble();
        totalCredit += r.toMap().value("credit").toDouble();
    }
    // Account 3100 takes the other half of each entry, 120 debit and 110 credit, and so adds 10 to
    // the debit side. With no other balances both totals are 80 + 30 + 10 = 50 + 70 = 120.
    EXPECT_NEAR(totalDebit, totalCredit, 0.001);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QVariantMap row = rowOf(trial, c.code);
        EXPECT_DOUBLE_EQ(row.value("debit").toDouble(), c.sideDebit);
        EXPECT_DOUBLE_EQ(row.value("credit").toDouble(), c.sideCredit);
    }
}

// Leaves are always listed, a parent only with postings of its own, an
// inactive account never; rows come in code order.
TEST_F(LedgerTest, TrialBalanceListsLeavesAndParentsWithTheirOwnPostings) {
    QStringList codes = codesOf(data.getTrialBalance(kStart, kEnd));
    EXPECT_TRUE(codes.contains("1111"));
    EXPECT_FALSE(codes.contains("1100"));
    EXPECT_FALSE(codes.contains("1120"));
    EXPECT_FALSE(codes.contains("2110"));
    // Codes are text, so code order means string order here.
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);

    // 1120 takes a posting dated outside the period: listed all the same, with
    // no balance for the period.
    postEntry("2026-01-15", {{"1120", 25, 0}, {"4100", 0, 25}});
    // Covers inactive accounts in two ways: one created inactive, and a seeded one switched off
    // later.
    leaf("9201", "debit", 0, "1100", false);
    run("UPDATE accounts SET is_active = 0 WHERE code = '5300'");
    const QVariantList trial = data.getTrialBalance(kStart, kEnd);
    codes = codesOf(trial);
    EXPECT_TRUE(codes.contains("1120"));
    EXPECT_DOUBLE_EQ(rowOf(trial, "1120").value("current_balance").toDouble(), 0);
    EXPECT_FALSE(codes.contains("2110"));
    EXPECT_FALSE(codes.contains("1100"));
    EXPECT_FALSE(codes.contains("9201"));
    EXPECT_FALSE(codes.contains("5300"));

    // Accounts by type keep the parents, with their own postings only.
    const QVariantList assets = data.getAccountsByType("asset", "2026-01-01", kEnd);
    EXPECT_TRUE(codesOf(assets).contains("1100"));
    EXPECT_DOUBLE_EQ(rowOf(assets, "1120").value("current_balance").toDouble(), 25);
    EXPECT_DOUBLE_EQ(rowOf(assets, "1100").value("current_balance").toDouble(), 0);
    EXPECT_FALSE(codesOf(assets).contains("9201"));
    EXPECT_FALSE(codesOf(assets).contains("2110"));
}

TEST_F(LedgerTest, FinalAccountsAreActiveLeavesInCodeOrder) {
    leaf("1115", "debit", 0, "1110", false);
    const QStringList codes = codesOf(data.getFinalAccounts());
    EXPECT_LT(codes.indexOf("1111"), codes.indexOf("1112"));
    // indexOf() gives -1 for a missing code, which would pass the comparison above. Together the
    // two checks prove that both codes are there and in the right order.
    EXPECT_GE(codes.indexOf("1111"), 0);
    for (const char* absent : {"1000", "1110", "1120", "2110", "1115"}) EXPECT_FALSE(codes.contains(absent)) << absent;
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
}
