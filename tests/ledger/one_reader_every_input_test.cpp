/*
 * Gives four accounts the same movements under different natures, then compares two readers with
 * AccountNature::balanceChange: the active balances for March and the budget line's actual amount.
 * The accounts, postings and budget lines must all exist before the actual amounts are updated and
 * the balances read.
 */
#include "data/data_source/local/accounts/ledger_balances.h"
#include "data/data_source/local/budgets/local_budgets_data.h"
#include "data/model/account_nature.h"
#include "ledger_fixture.h"

namespace {

// An account's balance by its nature has one reader: the trial balance and
// the budget's actual amounts read it there, for every nature an older file
// may hold.
class OneReaderEveryInput : public LedgerTest {};

TEST_F(OneReaderEveryInput, EveryBalanceByNatureIsTheLedgersRule) {
    struct Case {
        const char* code;
        QVariant nature;
    };
    const Case cases[] = {
        {"1193", QStringLiteral("debit")},
        {"1194", QStringLiteral("credit")},
        {"1195", QStringLiteral("")},       // a file from before the chart checked it
        {"1196", QStringLiteral("Debit")},  // a word of another program
    };
    const qint64 budget =
        LocalBudgetsData().addData({{"budget_name", "B"}, {"budget_year", 2025}, {"start_date", "2025-01-01"},
                                    {"end_date", "2025-12-31"}, {"budget_type", "monthly"}});
    // Filled in the order of cases, so index i below finds the budget line of case i.
    QList<qint64> budgetLines;
    for (const Case& c : cases) {
        const qint64 id = leaf(QString::fromLatin1(c.code), QStringLiteral("debit"));
        // The chart's check refuses natures such as an empty one, so it is lifted for this single
        // update and restored before anything is posted.
        run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        run(QStringLiteral("UPDATE accounts SET account_nature = ? WHERE id = ?"), {c.nature, id});
        run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
        postEntry(QStringLiteral("2025-03-05"), {{QString::fromLatin1(c.code), 30, 0}, {"1111", 0, 30}});
        // Leaves 30 debit and 10 credit on the account: 20 where the nature grows with debit, -20
        // where it grows with credit.
        postEntry(QStringLiteral("2025-03-06"), {{"1111", 10, 0}, {QString::fromLatin1(c.code), 0, 10}});
        budgetLines << LocalBudgetsData().addBudgetLine(
            {{"budget_id", budget}, {"account_id", id}, {"period", "2025-03"}, {"budgeted_amount", 100.0}});
    }
    // Runs after the loop so that one update covers the lines of all the cases.
    LocalBudgetsData().updateActualAmounts(budget);
    const QVariantList balances =
        LedgerBalances::activeBalances(SqliteService::db(), QStringLiteral("2025-03-01"), QStringLiteral("2025-03-31"));
    const auto balanceOf = [&balances](const char* code) {
        for (const QVariant& r : balances)
            if (r.toMap().value(QStringLiteral("code")).toString() == QLatin1String(code))
                return r.toMap().value(QStringLiteral("current_balance")).toDouble();
        // A missing account is reported by its code. The 0 returned cannot pass for a balance
        // either, since the rule gives 20 or -20.
        ADD_FAILURE() << "no balance of " << code;
        return 0.0;
    };
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << c.code << ", nature \"" << c.nature.toString().toStdString() << "\"");
        // The expected value comes from the rule itself, so a reader with its own idea of an empty
        // or unknown nature fails here.
        const double rule = AccountNature::balanceChange(c.nature, 30, 10);
        EXPECT_DOUBLE_EQ(balanceOf(c.code), rule) << "the trial balance";
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT actual_amount FROM budget_lines WHERE id = ?"), {budgetLines[i]})
                             .toDouble(),
                         rule)
            << "the budget's actual amount";
    }
}

}  // namespace
