#include "data/domain/posting/ledger_rules.h"
#include "data/model/account_nature.h"
#include "ledger_fixture.h"

#include <cmath>

namespace {

// An account's balance by its nature, and whether an entry balances: one
// rule each, that every writer and reader of the ledger follows.
class OneFactOnePlace : public LedgerTest {};

TEST_F(OneFactOnePlace, EachNatureMovesItsBalanceOneWay) {
    // Earlier copies of the rule walked a nature that says nothing as debit
    // (the statement, the shift's entry) or as credit (the journal, the
    // period closing, the manual post); it is debit everywhere now.
    struct Case {
        const char* name;
        QVariant nature;
        bool growsWithDebit;
    };
    const Case cases[] = {
        {"debit", QStringLiteral("debit"), true},
        {"credit", QStringLiteral("credit"), false},
        {"missing", QVariant(), true},
        {"empty", QStringLiteral(""), true},
        {"any other word", QStringLiteral("Debit"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccountNature::growsWithDebit(c.nature), c.growsWithDebit);
        EXPECT_DOUBLE_EQ(AccountNature::balanceChange(c.nature, 30, 10), c.growsWithDebit ? 20 : -20);
        EXPECT_DOUBLE_EQ(AccountNature::balanceChange(c.nature, 10, 30), c.growsWithDebit ? -20 : 20);
    }
}

TEST_F(OneFactOnePlace, AnEntryBalancesWithinACent) {
    struct Case {
        double debit;
        double credit;
        bool balances;
    };
    const Case cases[] = {
        {100, 100, true},   {100.004, 100, true}, {100, 99.991, true}, {100.01, 100, false},
        {100, 100.02, false}, {std::nan(""), 0, false}, {INFINITY, INFINITY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debit << " / " << c.credit);
        EXPECT_EQ(LedgerRules::balances(c.debit, c.credit), c.balances);
    }
}

TEST_F(OneFactOnePlace, AStoredBalanceMovesByTheNatureAndAMissingAccountMovesNothing) {
    const qint64 asset = leaf(QStringLiteral("1191"), QStringLiteral("debit"), 50);
    const qint64 owed = leaf(QStringLiteral("2191"), QStringLiteral("credit"), 50, QStringLiteral("2100"));
    const QSqlDatabase db = SqliteService::db();
    const auto balance = [](qint64 id) { return scalar(QStringLiteral("SELECT current_balance FROM accounts WHERE id = ?"), {id}).toDouble(); };
    EXPECT_TRUE(LedgerRules::moveBalance(db, asset, 30, 10));
    EXPECT_TRUE(LedgerRules::moveBalance(db, owed, 30, 10, QStringLiteral("2025-03-01T10:00:00.000")));
    EXPECT_DOUBLE_EQ(balance(asset), 70);
    EXPECT_DOUBLE_EQ(balance(owed), 30);
    EXPECT_EQ(scalar(QStringLiteral("SELECT updated_at FROM accounts WHERE id = ?"), {owed}).toString(),
              QStringLiteral("2025-03-01T10:00:00.000"));
    // Taken off again: the line with its sides swapped.
    EXPECT_TRUE(LedgerRules::moveBalance(db, owed, 10, 30));
    EXPECT_DOUBLE_EQ(balance(owed), 50);

    const double total = scalar(QStringLiteral("SELECT TOTAL(current_balance) FROM accounts")).toDouble();
    EXPECT_FALSE(LedgerRules::moveBalance(db, 999999, 30, 10));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT TOTAL(current_balance) FROM accounts")).toDouble(), total);
}

TEST_F(OneFactOnePlace, AnAccountWithoutANatureIsPostedAsItsStatementReadsIt) {
    // A file from before the chart checked the nature may hold an account
    // whose nature is empty: the journal that moves its balance and the
    // statement that walks its lines must agree on it.
    const qint64 odd = leaf(QStringLiteral("1192"), QStringLiteral("debit"));
    run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    run(QStringLiteral("UPDATE accounts SET account_nature = '' WHERE id = ?"), {odd});
    run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    postEntry(QStringLiteral("2025-03-05"), {{"1192", 30, 0}, {"1111", 0, 30}});

    const QVariantMap statement = data.getAccountStatement(odd, QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
    const double walked = statement.value(QStringLiteral("summary")).toMap().value(QStringLiteral("closing_balance")).toDouble();
    EXPECT_DOUBLE_EQ(walked, 30);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT current_balance FROM accounts WHERE id = ?"), {odd}).toDouble(), walked);
}

}  // namespace
