#include "financial_reports_fixture.h"

#include "core/services/sqlite/seed_code.h"
#include "data/domain/financial_reports/accounts_statements.h"
#include "data/domain/local_cash_flow_helper/local_cash_flow_helper.h"
#include "data/model/account_nature.h"

#include <iterator>

namespace {

// Every nature a file may hold: the chart's two, one that says nothing (a
// file from before the chart checked it) and a word of another program.
struct NatureCase {
    const char* name;
    QVariant nature;
};
const NatureCase kNatures[] = {
    {"debit", QStringLiteral("debit")},
    {"credit", QStringLiteral("credit")},
    {"empty", QStringLiteral("")},
    {"another word", QStringLiteral("Debit")},
};

// An account's balance by its nature is read one way by every report that
// sums an account's lines: the ledger's (AccountNature), in C++ and in SQL.
class BalanceByNatureFamily : public FinancialReportsTest {
protected:
    static void setNature(const QString& code, const QVariant& nature) {
        run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        run(QStringLiteral("UPDATE accounts SET account_nature = ? WHERE code = ?"), {nature, code});
        run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    }
};

}  // namespace

// The cash-flow statement's change of an account (the VAT here) is the
// change of its balance as the ledger keeps it.
TEST_F(BalanceByNatureFamily, TheCashFlowStatementMovesEachAccountByItsNature) {
    int month = 0;
    for (const NatureCase& c : kNatures) {
        SCOPED_TRACE(c.name);
        setNature(SeedCode::vat(), c.nature);
        const QString from = QStringLiteral("2025-%1-01").arg(++month, 2, 10, QLatin1Char('0'));
        const QString to = QStringLiteral("2025-%1-28").arg(month, 2, 10, QLatin1Char('0'));
        postEntry(from.left(8) + QStringLiteral("05"), {{SeedCode::mainCash(), 30, 0}, {SeedCode::vat(), 0, 30}});
        postEntry(from.left(8) + QStringLiteral("06"), {{SeedCode::vat(), 10, 0}, {SeedCode::mainCash(), 0, 10}});
        QSqlDatabase db = SqliteService::db();
        const QVariantMap flow = LocalCashFlowHelper::calculateCashFlow(db, from, to);
        EXPECT_DOUBLE_EQ(flow.value("operating_activities").toMap().value("tax_change").toDouble(),
                         AccountNature::balanceChange(c.nature, 10, 30));
    }
}

// The cash report's opening balance adds each cash account's balance by its
// nature.
TEST_F(BalanceByNatureFamily, TheCashReportsOpeningAddsEachCashAccountByItsNature) {
    double expected = 0;
    int n = 0;
    for (const NatureCase& c : kNatures) {
        SCOPED_TRACE(c.name);
        const QString code = QStringLiteral("119%1").arg(++n);
        addTreasury(leaf(code, QStringLiteral("debit")));
        setNature(code, c.nature);
        postEntry(QStringLiteral("2025-01-05"), {{code, 30, 0}, {SeedCode::salesRevenue(), 0, 30}});
        postEntry(QStringLiteral("2025-01-06"), {{SeedCode::salesRevenue(), 10, 0}, {code, 0, 10}});
        expected += AccountNature::balanceChange(c.nature, 30, 10);
        const QVariantMap m = dataOf(reports().getCashFlowReport(QStringLiteral("2025-02-01"), QStringLiteral("2025-02-28")));
        EXPECT_DOUBLE_EQ(num(m, "opening_balance"), expected);
    }
}

// A statement's section counts a balance kept in the account's own nature
// as it is on the section's side and with a minus on the other; an account
// statement walks its lines the same way.
TEST_F(BalanceByNatureFamily, TheStatementsCountEachBalanceByItsNature) {
    for (const NatureCase& c : kNatures) {
        SCOPED_TRACE(c.name);
        const bool debit = AccountNature::growsWithDebit(c.nature);
        const QVariantMap row{{"account_nature", c.nature}, {"current_balance", 20.0}};
        EXPECT_DOUBLE_EQ(StatementSection::signedAmount(row, true), debit ? 20 : -20) << "an assets' or expenses' section";
        EXPECT_DOUBLE_EQ(StatementSection::signedAmount(row, false), debit ? -20 : 20) << "a liabilities' or revenue section";
        const AccountStatementWalk::Walk w = AccountStatementWalk::walk(
            {QVariantMap{{"debit", 30.0}, {"credit", 0.0}}, QVariantMap{{"debit", 0.0}, {"credit", 10.0}}},
            c.nature.toString(), 5);
        EXPECT_DOUBLE_EQ(w.closing, 5 + AccountNature::balanceChange(c.nature, 30, 10)) << "an account's statement";
    }
}

// The reader itself: which side grows, in C++ and in SQL alike.
TEST_F(BalanceByNatureFamily, TheSqlFormIsTheSameRule) {
    for (const NatureCase& c : kNatures) {
        SCOPED_TRACE(c.name);
        const QVariant sql = scalar(QStringLiteral("SELECT %1, %2")
                                        .arg(AccountNature::growsWithDebitSql(QStringLiteral("?")),
                                             AccountNature::balanceChangeSql(QStringLiteral("?"), QStringLiteral("30"),
                                                                             QStringLiteral("10"))),
                                    {c.nature, c.nature});
        EXPECT_EQ(sql.toInt() == 1, AccountNature::growsWithDebit(c.nature));
        QSqlQuery q = run(QStringLiteral("SELECT %1").arg(AccountNature::balanceChangeSql(QStringLiteral("?"), QStringLiteral("30"),
                                                                                          QStringLiteral("10"))),
                          {c.nature});
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), AccountNature::balanceChange(c.nature, 30, 10));
    }
    const QVariant null{QMetaType(QMetaType::QString)};
    EXPECT_TRUE(AccountNature::growsWithDebit(null));
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1").arg(AccountNature::growsWithDebitSql(QStringLiteral("NULL")))).toInt(), 1);
}
