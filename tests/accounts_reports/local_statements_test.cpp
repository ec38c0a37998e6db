/*
 * Checks the trial balance, income statement, balance sheet and account ledger computed from
 * locally stored accounts and journal entries. Tests that read stored data follow one order:
 * change accounts or post entries, obtain the controller through localController(), then compare
 * its figures, because an entry posted afterwards needs another _loadAll() to show. The first test
 * follows the same figures through controller, raw lines, screens and printed documents; the next
 * ones cover sides, empty charts, dates, filters and ledgers. The last test needs no database
 * rows: it feeds hand-made rows straight to the figure types and the formatting helpers.
 */
#include "accounts_reports_fixture.h"

#include "data/domain/financial_reports/financial_report_helpers.h"
#include "support/quiet_wait.h"
#include "widget/accounts_financial_reports/account_list_view.h"
#include "widget/accounts_financial_reports/accounts_statements_screen.h"
#include "widget/accounts_financial_reports/balance_sheet_base_view.h"
#include "widget/accounts_financial_reports/income_statement_base_view.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/accounts_financial_reports/trial_balance_base_view.h"

#include <QLabel>
#include <QTest>
#include <QTableView>

namespace {

using FinancialReportHelpers::formatAmount;
// Lower bound for sums that run from the start of the books. ISO dates compare correctly as text,
// so this date sorts before the date of any entry posted here.
const QString kBooks = QStringLiteral("0000-01-01");

class LocalStatementsTest : public AccountsReportsTest {
protected:
    static QVariantMap rowOfCode(const QVariantList& rows, const QString& code) { return rowOf(rows, code); }
    // A key the row lacks reads as 0, because safeDouble turns an invalid QVariant into 0, and
    // amounts stored as text are parsed. Tests can therefore compare numbers without caring how a
    // row holds them.
    static double num(const QVariantMap& row, const char* key) { return FinancialReportHelpers::safeDouble(row.value(QLatin1String(key))); }
    // Every text a widget tree shows in its labels and list and table models.
    static QStringList shownTexts(QWidget* root) {
        // Texts are gathered without removing duplicates. The header views of a QTableView are
        // item views too and share its model, so its cells can come up several times; callers just
        // ask whether a text is present.
        QStringList out;
        for (QLabel* l : root->findChildren<QLabel*>()) out << l->text();
        for (QAbstractItemView* v : root->findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* m = v->model();
            // A view without a model is skipped by the test on m inside the loop condition, before
            // rowCount() is called on it.
            for (int r = 0; m && r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    out << m->index(r, c).data().toString();
                    // Account lists give the amount under a role of their own, so reading the
                    // display text alone would miss it. A model that doesn't answer this role adds
                    // an empty string, which matches no expected figure.
                    out << m->index(r, c).data(AccountListModel::AmountTextRole).toString();
                }
        }
        return out;
    }
};

// Each figure as the controller holds it, the screen shows it and the
// document prints it, against a hand-computed value and the raw lines.
TEST_F(LocalStatementsTest, FiguresAgreeWithHandSumsRawLinesScreensAndDocuments) {
    // The entries must exist before the controller loads, since no reload follows in this test.
    seedJournal();
    auto* c = localController();
    ASSERT_EQ(c->trialStatus(), StatusRequest::success);
    // The trial balance and income statement cover the first of the month up to today. The balance
    // sheet uses the same end date but reaches back to the start of the books, hence the two lower
    // bounds passed to rawBalance below.
    const QString from = monthStart();
    const QString to = todayText();
    const TrialBalanceFigures& t = c->trial();
    const IncomeStatementFigures& i = c->income();
    const BalanceSheetFigures& b = c->balanceSheet();

    // One figure reached in three ways: figure is what the controller holds, hand is the sum
    // worked out on paper, and raw is added up again from the journal lines. Two of them agreeing
    // by a shared mistake would still differ from the third.
    struct Case {
        const char* what;
        double figure;
        double hand;
        double raw;
    };
    // rawBalance gives a positive amount on the account's own side, so credits such as 3100 need
    // no sign change. Debits for the month are 1350 cash + 250 rent + 400 on 1210 = 2000; credits
    // are 1000 + 600 + 400 = 2000. Net income is 600 - 250 = 350. To date, last month's 300 on
    // 4200 joins in: 600 + 300 - 250 = 650, which lifts equity to 1000 + 650 = 1650 and assets to
    // 2050.
    const QList<Case> cases{
        // The reversed rent and its reversal both count: together nothing.
        {"trial cash debit", num(rowOfCode(t.rows, "1111"), "debit"), 1350, rawBalance("1111", from, to)},
        {"trial capital credit", num(rowOfCode(t.rows, "3100"), "credit"), 1000, rawBalance("3100", from, to)},
        {"trial sales credit", num(rowOfCode(t.rows, "4100"), "credit"), 600, rawBalance("4100", from, to)},
        {"trial rent debit", num(rowOfCode(t.rows, "5300"), "debit"), 250, rawBalance("5300", from, to)},
        {"trial other revenue (last month only)", num(rowOfCode(t.rows, "4200"), "credit"), 0, rawBalance("4200", from, to)},
        {"trial total debit", t.totalDebit, 2000, rawBalance("1111", from, to) + rawBalance("5300", from, to) + rawBalance("1210", from, to)},
        {"trial total credit", t.totalCredit, 2000,
         rawBalance("3100", from, to) + rawBalance("4100", from, to) + rawBalance("2310", from, to)},
        {"income revenue", i.totalRevenue, 600, rawBalance("4100", from, to) + rawBalance("4200", from, to)},
        {"income expenses", i.totalExpenses, 250, rawBalance("5300", from, to)},
        {"income net", i.netIncome, 350, rawBalance("4100", from, to) - rawBalance("5300", from, to)},
        // The balance sheet stands at the end date: last month's sale is in.
        {"sheet assets", b.totalAssets, 2050, rawBalance("1111", kBooks, to) + rawBalance("1210", kBooks, to)},
        {"sheet liabilities", b.totalLiabilities, 400, rawBalance("2310", kBooks, to)},
        {"sheet net income to date", b.netIncome, 650,
         rawBalance("4100", kBooks, to) + rawBalance("4200", kBooks, to) - rawBalance("5300", kBooks, to)},
        {"sheet equity", b.totalEquity, 1650, rawBalance("3100", kBooks, to) + 650},
        {"sheet liabilities and equity", b.totalLiabilitiesAndEquity, 2050, 400 + 1650},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports all the
    // figures that are off, each under its label.
    for (const Case& k : cases) {
        EXPECT_NEAR(k.figure, k.hand, 0.001) << k.what;
        EXPECT_NEAR(k.raw, k.hand, 0.001) << k.what << " (raw lines)";
    }
    EXPECT_TRUE(t.isBalanced);
    EXPECT_TRUE(b.isBalanced);
    // Grouping goes by code: 1210 belongs to the fixed assets and 1111 to the current ones. The
    // exact comparison for 2310 also proves that no other account slipped into the long-term
    // liabilities.
    EXPECT_TRUE(codesOf(b.fixedAssets).contains(QStringLiteral("1210")));
    EXPECT_FALSE(codesOf(b.fixedAssets).contains(QStringLiteral("1111")));
    EXPECT_TRUE(codesOf(b.currentAssets).contains(QStringLiteral("1111")));
    EXPECT_EQ(codesOf(b.longTermLiabilities), QStringList{QStringLiteral("2310")});

    // The screens show the same figures.
    AccountsStatementsScreen trial(AccountsStatementsScreen::Kind::TrialBalance, c);
    AccountsStatementsScreen income(AccountsStatementsScreen::Kind::IncomeStatement, c);
    AccountsStatementsScreen sheet(AccountsStatementsScreen::Kind::BalanceSheet, c);
    const QStringList trialShown = shownTexts(&trial);
    // Contains on a string list matches whole entries, so the format has to be exact: the total
    // carries the currency part, while row amounts are formatted without it.
    for (const QString& s : {formatAmount(2000), formatAmount(1350, false), formatAmount(250, false)})
        EXPECT_TRUE(trialShown.contains(s)) << s.toStdString();
    const QStringList incomeShown = shownTexts(&income);
    // The margin is net income over revenue: 350 / 600 = 58.3%, rounded to one decimal.
    for (const QString& s : {formatAmount(600), formatAmount(250), formatAmount(350), QStringLiteral("هامش الربح: 58.3%")})
        EXPECT_TRUE(incomeShown.contains(s)) << s.toStdString();
    const QStringList sheetShown = shownTexts(&sheet);
    for (const QString& s : {formatAmount(2050), formatAmount(400), formatAmount(1650), formatAmount(650)})
        EXPECT_TRUE(sheetShown.contains(s)) << s.toStdString();

    // The documents print them.
    const QString trialPdf = PdfText::text(printOf(c, [c] { c->printTrialBalance(); }).pdf);
    for (const char* s : {"2000.00", "1350.00", "250.00", "1000.00"}) EXPECT_TRUE(trialPdf.contains(QLatin1String(s))) << s;
    EXPECT_TRUE(trialPdf.contains(QStringLiteral("الميزان متوازن"))) << trialPdf.toStdString();
    const QString incomePdf = PdfText::text(printOf(c, [c] { c->printIncomeStatement(); }).pdf);
    for (const char* s : {"600.00", "250.00", "350.00"}) EXPECT_TRUE(incomePdf.contains(QLatin1String(s))) << s;
    const QString sheetPdf = PdfText::text(printOf(c, [c] { c->printBalanceSheet(); }).pdf);
    for (const char* s : {"2050.00", "1650.00", "650.00", "1000.00"}) EXPECT_TRUE(sheetPdf.contains(QLatin1String(s))) << s;
    EXPECT_TRUE(sheetPdf.contains(QStringLiteral("الميزانية متوازنة"))) << sheetPdf.toStdString();
}

TEST_F(LocalStatementsTest, DebitAccountWithOpeningAndLargerCreditsSitsOnTheCreditSide) {
    // The account's nature is debit with an opening of 100. Crediting 150 takes it to 100 - 150 =
    // -50, and the trial balance must show that as 50 in the credit column, not as a negative
    // debit.
    leaf(QStringLiteral("1191"), QStringLiteral("debit"), 100);
    postEntry(todayText(), {{"1191", 0, 150}, {"3100", 150, 0}});
    auto* c = localController();
    const QVariantMap row = rowOf(c->trial().rows, QStringLiteral("1191"));
    EXPECT_DOUBLE_EQ(num(row, "debit"), 0);
    EXPECT_DOUBLE_EQ(num(row, "credit"), 50);
}

TEST_F(LocalStatementsTest, NoActiveAccountsLeavesTheStatementsEmptyAndTheSheetBalanced) {
    // Deactivating the accounts has to come before the controller is obtained, so that its first
    // load already finds none.
    run(QStringLiteral("UPDATE accounts SET is_active = 0"));
    auto* c = localController();
    EXPECT_EQ(c->trialStatus(), StatusRequest::empty);
    EXPECT_EQ(c->incomeStatus(), StatusRequest::empty);
    // The sheet still succeeds where the other two report empty: with no accounts its sides are 0
    // and 0, which counts as balanced.
    EXPECT_EQ(c->balanceStatus(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(c->balanceSheet().totalAssets, 0);
    EXPECT_TRUE(c->balanceSheet().isBalanced);
}

TEST_F(LocalStatementsTest, PickedDatesWaitForShowAndClearRestoresTheDefaultPeriod) {
    // A fixed today makes the default period predictable: from the first of that month to the day
    // itself.
    DatePickerMixin::setTodayForTesting([] { return QDate(2025, 3, 5); });
    // One sale in each period, with different amounts, so the revenue tells which period was
    // loaded: 500 for March 2025, 80 for January 2024.
    postEntry(QStringLiteral("2025-03-02"), {{"1111", 500, 0}, {"4100", 0, 500}});
    postEntry(QStringLiteral("2024-01-03"), {{"1111", 80, 0}, {"4100", 0, 80}});
    auto* c = localController();
    EXPECT_EQ(c->startDate(), QStringLiteral("2025-03-01"));
    EXPECT_EQ(c->endDate(), QStringLiteral("2025-03-05"));
    EXPECT_DOUBLE_EQ(c->income().totalRevenue, 500);

    // The first argument chooses the end of the period: true sets the start date, false the end
    // date.
    c->pickDate(true, QDate(2024, 1, 1));
    c->pickDate(false, QDate(2024, 1, 5));
    EXPECT_EQ(c->startDate(), QStringLiteral("2024-01-01"));
    EXPECT_EQ(c->endDate(), QStringLiteral("2024-01-05"));
    // Queued work is run first, so a load wrongly scheduled by pickDate would have begun by now
    // and settled() would show it.
    runQueuedWork();
    EXPECT_TRUE(settled(c)) << "a picked date starts no load";
    EXPECT_DOUBLE_EQ(c->income().totalRevenue, 500) << "a picked date reloads nothing";
    c->_loadAll();
    // Waiting for the amount as well as for settled() ties the wait to the new period's figures
    // rather than to the old ones still held.
    ASSERT_TRUE(waitFor([c] { return settled(c) && c->income().totalRevenue == 80; }, 3000));

    c->setTrialTypeFilter(QStringLiteral("revenue"));
    // clearDates() starts the reload itself; nothing else here calls _loadAll() before the revenue
    // returns to 500.
    c->clearDates();
    EXPECT_EQ(c->startDate(), QStringLiteral("2025-03-01"));
    EXPECT_EQ(c->endDate(), QStringLiteral("2025-03-05"));
    ASSERT_TRUE(waitFor([c] { return settled(c) && c->income().totalRevenue == 500; }, 3000));
    EXPECT_EQ(c->trialTypeFilter(), QStringLiteral("revenue")) << "the filter survives a reload";

    // Today is asked for again at each clear, not remembered from the start. On the first of a
    // month the period shrinks to a single day.
    DatePickerMixin::setTodayForTesting([] { return QDate(2025, 4, 1); });
    c->clearDates();
    EXPECT_EQ(c->startDate(), QStringLiteral("2025-04-01"));
    EXPECT_EQ(c->endDate(), QStringLiteral("2025-04-01"));
}

TEST_F(LocalStatementsTest, RevenueFilterAndSearchNarrowTheListButNotTheTotals) {
    seedJournal();
    auto* c = localController();
    // Kept from before the filters, to prove afterwards that the totals still come from all rows
    // and not from the narrowed list.
    const double debit = c->trial().totalDebit;
    c->setTrialTypeFilter(QStringLiteral("revenue"));
    c->setTrialSearch(QStringLiteral("41"));
    const QVariantList shown = c->filteredTrialBalance();
    ASSERT_FALSE(shown.isEmpty());
    for (const QVariant& r : shown) {
        const QVariantMap m = r.toMap();
        EXPECT_EQ(m.value(QStringLiteral("account_type")).toString(), QStringLiteral("revenue"));
        // The search looks in both the code and the Arabic name, so a row is right if either one
        // holds the text.
        EXPECT_TRUE(m.value(QStringLiteral("code")).toString().contains(QStringLiteral("41")) ||
                    m.value(QStringLiteral("name_ar")).toString().contains(QStringLiteral("41")));
    }
    // The exact list also fixes the order by code. An account such as 4200 is revenue too, but its
    // code lacks "41", so the search drops it.
    EXPECT_EQ(codesOf(shown), (QStringList{"4100", "4110", "4150", "4160", "4170"}));
    EXPECT_DOUBLE_EQ(c->trial().totalDebit, debit);
    c->setTrialSearch(QStringLiteral("sales"));
    EXPECT_TRUE(c->filteredTrialBalance().isEmpty()) << "the English name is not searched";
}

// The ledger: running balances by nature, the opening entry counted once,
// and reversed entries listed beside their reversals.
TEST_F(LocalStatementsTest, LedgerRunsBalancesAndCountsTheOpeningEntryOnce) {
    // Two accounts of opposite nature, each opened with 500 and each debited 100 by the same
    // entry, so their balances must move in opposite directions: 500 - 100 = 400 for the credit
    // one, 500 + 100 = 600 for the debit one.
    const qint64 credit = leaf(QStringLiteral("2191"), QStringLiteral("credit"), 500, QStringLiteral("2100"));
    const qint64 debit = leaf(QStringLiteral("1191"), QStringLiteral("debit"), 500);
    postEntry(todayText(), {{"2191", 100, 0}, {"1191", 100, 0}, {"3100", 0, 200}});
    auto* c = localController();
    QVariantMap s = readStatement(c, credit).statement;
    EXPECT_DOUBLE_EQ(s.value("transactions").toList().value(0).toMap().value("running_balance").toDouble(), 400);
    s = readStatement(c, debit).statement;
    EXPECT_DOUBLE_EQ(s.value("summary").toMap().value("closing_balance").toDouble(), 600);

    // An account opened with 500 through its opening entry: 0 stored, one line of 500.
    const qint64 opened = leaf(QStringLiteral("1192"), QStringLiteral("debit"), 500);
    // Once the opening is posted as an entry it is an ordinary ledger line. Adding the account's
    // opening on top would count it twice and give 1000 in place of 500.
    ASSERT_TRUE(data.postOpeningBalanceEntry(opened));
    s = readStatement(c, opened).statement;
    const QVariantMap sum = s.value("summary").toMap();
    EXPECT_DOUBLE_EQ(sum.value("opening_balance").toDouble(), 0);
    EXPECT_EQ(sum.value("transaction_count").toInt(), 1);
    EXPECT_DOUBLE_EQ(sum.value("closing_balance").toDouble(), 500);
    // Account 1192 was created after the controller's first load, so the trial balance can't know
    // it until it loads again.
    c->_loadAll();
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 3000));
    EXPECT_DOUBLE_EQ(num(rowOf(c->trial().rows, "1192"), "debit"), 500) << "the trial balance agrees with the ledger";

    // No lines in the range: count 0, closing = opening.
    s = readStatement(c, debit, QStringLiteral("2001-01-01"), QStringLiteral("2001-01-31")).statement;
    EXPECT_TRUE(s.value("transactions").toList().isEmpty());
    EXPECT_EQ(s.value("summary").toMap().value("transaction_count").toInt(), 0);
    EXPECT_DOUBLE_EQ(s.value("summary").toMap().value("closing_balance").toDouble(), 500);

    // A reversed entry and its reversal are both listed; together they cancel.
    seedJournal();
    // Three lines: the rent that stands, the reversed one and its reversal. The last two cancel
    // out, leaving 250.
    s = readStatement(c, accountId(QStringLiteral("5300"))).statement;
    EXPECT_EQ(s.value("summary").toMap().value("transaction_count").toInt(), 3);
    EXPECT_DOUBLE_EQ(s.value("summary").toMap().value("closing_balance").toDouble(), 250);
    EXPECT_FALSE(readStatement(c, 999999).error.isEmpty()) << "an unknown account is refused";
}

TEST_F(LocalStatementsTest, FiguresRules) {
    // Trial totals within 0.01 balance.
    auto trial = [](double d, double c) {
        // Builds two rows, one with just a debit and one with just a credit, so the totals are
        // exactly the two arguments.
        return TrialBalanceFigures::of({QVariantMap{{"debit", d}, {"credit", 0}}, QVariantMap{{"debit", 0}, {"credit", c}}});
    };
    // A gap of 0.02 is too wide and 0.005 is accepted. The third case has the debit side larger,
    // so the check must use the size of the gap and not its sign.
    EXPECT_FALSE(trial(100.00, 100.02).isBalanced);
    EXPECT_TRUE(trial(100.00, 100.005).isBalanced);
    EXPECT_FALSE(trial(1000, 999.98).isBalanced);

    // Balance sheet groups by code.
    auto acc = [](const char* code, double balance) { return QVariantMap{{"code", code}, {"current_balance", balance}}; };
    // Codes starting with 12 or 13 are fixed assets, even the bare "13". The row without a code
    // falls to the current assets and still counts: 100 + 100 + 100 + 1200 = 1500. Liabilities 700
    // plus equity 700 + 50 come to 1450, so the sheet is 50 short.
    BalanceSheetFigures b = BalanceSheetFigures::of({acc("1201", 100), acc("13", 100), acc("1120", 100), QVariantMap{{"current_balance", 1200}}},
                                                    {acc("2310", 300), acc("2110", 400)}, {acc("3100", 700)}, 50);
    EXPECT_EQ(codesOf(b.fixedAssets), (QStringList{"1201", "13"}));
    EXPECT_EQ(codesOf(b.currentAssets), (QStringList{"1120", ""}));
    EXPECT_EQ(codesOf(b.longTermLiabilities), QStringList{"2310"});
    EXPECT_EQ(codesOf(b.currentLiabilities), QStringList{"2110"});
    EXPECT_DOUBLE_EQ(b.totalAssets, 1500);
    EXPECT_DOUBLE_EQ(b.totalEquity, 750);
    EXPECT_FALSE(b.isBalanced);

    // Online income rows.
    const IncomeStatementFigures i = IncomeStatementFigures::ofTrialRows(
        {QVariantMap{{"account_type", "revenue"}, {"debit", 20}, {"credit", "500"}},
         QVariantMap{{"account_type", "expense"}, {"debit", 300}, {"credit", 0}},
         QVariantMap{{"account_type", "asset"}, {"debit", 9}, {"credit", 0}}});
    EXPECT_DOUBLE_EQ(IncomeStatementFigures::rowAmount(i.revenueAccounts.first().toMap()), 480);
    EXPECT_DOUBLE_EQ(i.netIncome, 180);

    // Ledger walk by nature; a missing nature walks as debit; text amounts.
    const QVariantList one{QVariantMap{{"debit", 100}, {"credit", 0}}};
    EXPECT_DOUBLE_EQ(AccountStatementWalk::walk(one, "credit", 500).closing, 400);
    EXPECT_DOUBLE_EQ(AccountStatementWalk::walk(one, "debit", 500).closing, 600);
    EXPECT_DOUBLE_EQ(AccountStatementWalk::walk({QVariantMap{{"debit", "12.5"}}}, QString(), 0).closing, 12.5);
    EXPECT_DOUBLE_EQ(AccountStatementWalk::walk({QVariantMap{{"debit", "abc"}}}, QString(), 0).closing, 0);

    // Readers and the amount text.
    using namespace FinancialReportHelpers;
    EXPECT_DOUBLE_EQ(safeDouble(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(safeDouble(QStringLiteral("abc")), 0);
    EXPECT_DOUBLE_EQ(safeDouble(QVariant()), 0);
    EXPECT_EQ(safeInt(QStringLiteral("7")), 7);
    // A fraction in text is not cut down to 7: the whole text fails to parse as an integer and
    // gives 0.
    EXPECT_EQ(safeInt(QStringLiteral("7.5")), 0);
    // With currency on, a space follows the number. -0.004 rounds to zero and must lose its minus
    // sign, so no "-0.00" appears.
    const QList<std::tuple<double, bool, QString>> amounts{
        {1234.5, true, "1234.50 "}, {1234.5, false, "1234.50"}, {-7, true, "-7.00 "}, {0, true, "0.00 "}, {-0.004, true, "0.00 "}};
    for (const auto& [amount, currency, text] : amounts) EXPECT_EQ(formatAmount(amount, currency), text) << amount;
}

}  // namespace
