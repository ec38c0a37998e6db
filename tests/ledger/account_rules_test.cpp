/*
 * Checks the account rules on plain lists of models: which code and level a new account gets,
 * which nature belongs to a type, and how walks along the parents behave. The seeded chart, read
 * through the fixture and turned into models, covers ordinary cases; small lists built by hand
 * cover shapes such as a full code range or a cycle.
 */
#include "data/data_source/local/accounts/account_rules.h"
#include "ledger/ledger_fixture.h"

namespace {

QList<AccountModel> modelsOf(const QVariantList& rows) {
    QList<AccountModel> out;
    for (const QVariant& r : rows) out.append(AccountModel::fromJson(r.toMap()));
    return out;
}

// Sets only the fields that the tests using it depend on; no parent means a top account.
AccountModel node(qint64 id, std::optional<qint64> parent, const QString& code, qint64 level = 0) {
    AccountModel a;
    a.id = id;
    a.parentId = parent;
    a.code = code;
    a.level = level;
    return a;
}

}  // namespace

TEST_F(LedgerTest, CodeProposalOnTheSeededChart) {
    const QList<AccountModel> chart = modelsOf(data.getData());
    struct Case {
        const char* parent;  // code; empty for a top account
        const char* code;
        qint64 level;
    };
    // The distance to the next code varies with the parent: under 1110 the proposal is 1113, under
    // 1100 it is 1140. Under 5000 it is 6000, the same as for a new top account, but the level is
    // 1 and not 0.
    const QList<Case> cases = {
        {"", "6000", 0}, {"1100", "1140", 2}, {"1110", "1113", 3}, {"1120", "1121", 3}, {"5000", "6000", 1},
    };
    for (const Case& c : cases) {
        const std::optional<qint64> parent =
            QString(c.parent).isEmpty() ? std::nullopt : std::optional<qint64>(accountId(c.parent));
        EXPECT_EQ(AccountRules::proposeCode(parent, chart).value_or("none"), c.code) << c.parent;
        EXPECT_EQ(AccountRules::levelUnder(parent, chart), c.level) << c.parent;
    }
    // An id that is not in the chart counts like a parent at level 0.
    EXPECT_EQ(AccountRules::levelUnder(424242, chart), 1);
    EXPECT_EQ(AccountRules::natureForType("asset").value_or(""), "debit");
    EXPECT_EQ(AccountRules::natureForType("expense").value_or(""), "debit");
    EXPECT_EQ(AccountRules::natureForType("revenue").value_or(""), "credit");
    EXPECT_FALSE(AccountRules::natureForType("other").has_value());
}

TEST_F(LedgerTest, CodeProposalGivesUpWithoutANumericBaseOrAFreeCandidate) {
    // "A1" is not a number, so there is nothing to count on from.
    QList<AccountModel> chart{node(1, std::nullopt, "A1")};
    EXPECT_FALSE(AccountRules::proposeCode(1, chart).has_value());
    // Top accounts 1000 .. 50000: the 50 candidates after 50000 are free...
    QList<AccountModel> tops;
    for (int i = 1; i <= 50; ++i) tops.append(node(i, std::nullopt, QString::number(i * 1000)));
    EXPECT_EQ(AccountRules::proposeCode(std::nullopt, tops).value_or("none"), "51000");
    // ... but with 51000 .. 100000 taken at a deeper level, none is.
    for (int i = 51; i <= 100; ++i) tops.append(node(i, 1, QString::number(i * 1000), 1));
    EXPECT_FALSE(AccountRules::proposeCode(std::nullopt, tops).has_value());
}

// A stored cycle (from before cycles were refused) neither hangs a walk nor
// offers a descendant as a new parent.
TEST_F(LedgerTest, ParentWalksStopOnACycleAndCandidatesLeaveTheSubtreeOut) {
    // The parents run 1 to 3, 3 to 2 and 2 to 1; accounts 4 and 5 form a separate branch that must
    // not turn up in the results.
    const QList<AccountModel> loop{node(1, 3, "1"), node(2, 1, "2"), node(3, 2, "3"), node(4, std::nullopt, "4"),
                                   node(5, 4, "5")};
    // The ancestors include the starting account, even an unknown one such as 99, whereas the
    // descendants leave it out although the cycle leads back to it.
    EXPECT_EQ(AccountRules::ancestorIds(3, loop), (QSet<qint64>{1, 2, 3}));
    EXPECT_EQ(AccountRules::ancestorIds(99, loop), (QSet<qint64>{99}));
    EXPECT_EQ(AccountRules::descendantIds(1, loop), (QSet<qint64>{2, 3}));

    const QList<AccountModel> chart = modelsOf(data.getData());
    QList<qint64> offered;
    for (const AccountModel& a : AccountRules::parentCandidatesFor(accountId("1100"), chart)) offered.append(*a.id);
    for (const char* code : {"1100", "1110", "1111", "1131"}) EXPECT_FALSE(offered.contains(accountId(code))) << code;
    for (const char* code : {"1000", "1200", "2110"}) EXPECT_TRUE(offered.contains(accountId(code))) << code;
}
