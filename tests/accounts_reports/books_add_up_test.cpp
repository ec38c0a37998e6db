/*
 * Posts a small shop's journal to a real database and checks that returns, discounts,
 * depreciation, drawings and input tax reduce their own sections. seedShop fills the books before
 * a controller reads them. One test follows the figures from single rows to the totals and on into
 * the text of the printed PDFs; the other reads the same books from the page's lists and banner.
 * The expected amounts are worked out by hand from the journal, not taken from the controller.
 */
#include "accounts_reports_fixture.h"

#include "screen/local_screen/accounts_reports/local_accounts_balance_sheet_view.h"
#include "support/app_window.h"
#include "support/pdf_text.h"
#include "support/window_input.h"
#include "widget/accounts_financial_reports/account_list_view.h"
#include "widget/accounts_financial_reports/report_components.h"

namespace {

// The local statements net every contra account: an account whose nature is
// opposite to its section's normal side counts as a deduction, so the sheet
// balances whenever the trial balance does.
class BooksAddUp : public AccountsReportsTest {
protected:
    // Today's small shop: capital, a sale with its return and its discount, a
    // purchase with its return, furniture with a month's depreciation, the
    // owner's drawings and input tax held in a liability of debit nature.
    void seedShop() {
        // The last entry below posts to code 2140, so the account has to exist by then. Its debit
        // nature inside a liability section is what makes it a contra account.
        data.addData({{QStringLiteral("code"), QStringLiteral("2140")},
                      {QStringLiteral("name_ar"), QStringLiteral("ضريبة المدخلات")},
                      {QStringLiteral("name_en"), QStringLiteral("Input VAT")},
                      {QStringLiteral("parent_id"), accountId(QStringLiteral("2100"))},
                      {QStringLiteral("level"), 2},
                      {QStringLiteral("account_type"), QStringLiteral("liability")},
                      {QStringLiteral("account_nature"), QStringLiteral("debit")},
                      {QStringLiteral("is_parent"), 0},
                      {QStringLiteral("is_active"), 1},
                      {QStringLiteral("opening_balance"), 0},
                      {QStringLiteral("current_balance"), 0}});
        // Today lies in the default period on whatever day the test runs. Each entry has equal
        // debit and credit, which the trial balance check relies on.
        const QString t = todayText();
        postEntry(t, {{"1111", 1000, 0}, {"3100", 0, 1000}});
        postEntry(t, {{"1111", 500, 0}, {"4100", 0, 500}});
        postEntry(t, {{"4110", 37, 0}, {"1111", 0, 37}});
        postEntry(t, {{"4150", 29.84, 0}, {"1111", 0, 29.84}});
        postEntry(t, {{"5100", 200, 0}, {"1111", 0, 200}});
        postEntry(t, {{"1111", 15, 0}, {"5110", 0, 15}});
        postEntry(t, {{"1240", 600, 0}, {"1111", 0, 600}});
        // Depreciation moves no money: 5700 and 1241 change but 1111 does not, so 53.69 is left
        // out of the cash sum worked out in the test.
        postEntry(t, {{"5700", 53.69, 0}, {"1241", 0, 53.69}});
        postEntry(t, {{"3300", 40, 0}, {"1111", 0, 40}});
        postEntry(t, {{"2140", 12, 0}, {"1111", 0, 12}});
    }
    // The row of the code among the rows and the amount it adds there.
    static std::optional<double> amountIn(const QVariantList& rows, const char* code, double (*amountOf)(const QVariantMap&)) {
        // The sign comes from amountOf, the section's own rule, so the same search serves both
        // income and balance sheet rows.
        for (const QVariant& r : rows)
            if (r.toMap().value(QStringLiteral("code")).toString() == QLatin1String(code)) return amountOf(r.toMap());
        // A missing row must differ from a row that adds 0, hence no value instead of zero.
        return std::nullopt;
    }
};

TEST_F(BooksAddUp, EachKindOfContraAccountIsADeductionInItsSection) {
    seedShop();
    AccountsFinancialReportsController* c = localController();
    ASSERT_TRUE(c);
    // The cases below keep pointers to lists inside these two figures, so both must stay alive
    // until the loop ends.
    const IncomeStatementFigures& in = c->income();
    const BalanceSheetFigures& sheet = c->balanceSheet();
    struct Case {
        const char* code;
        const char* kind;
        const QVariantList* rows;
        double (*amountOf)(const QVariantMap&);
        double amount;
    };
    // Contra accounts sit beside normal ones of the same section, so a rule that flipped a whole
    // section would fail too. 1111 and 5700 have no case here and are covered by the totals.
    const QList<Case> cases = {
        {"4100", "revenue of credit nature", &in.revenueAccounts, &IncomeStatementFigures::rowAmount, 500},
        {"4110", "revenue of debit nature (returns)", &in.revenueAccounts, &IncomeStatementFigures::rowAmount, -37},
        {"4150", "revenue of debit nature (discounts)", &in.revenueAccounts, &IncomeStatementFigures::rowAmount, -29.84},
        {"5100", "expense of debit nature", &in.expenseAccounts, &IncomeStatementFigures::rowAmount, 200},
        {"5110", "expense of credit nature (purchase returns)", &in.expenseAccounts, &IncomeStatementFigures::rowAmount, -15},
        {"1240", "asset of debit nature", &sheet.fixedAssets, &BalanceSheetFigures::rowAmount, 600},
        {"1241", "asset of credit nature (accumulated depreciation)", &sheet.fixedAssets, &BalanceSheetFigures::rowAmount, -53.69},
        {"2140", "liability of debit nature", &sheet.currentLiabilities, &BalanceSheetFigures::rowAmount, -12},
        {"3100", "equity of credit nature", &sheet.equityAccounts, &BalanceSheetFigures::rowAmount, 1000},
        {"3300", "equity of debit nature (drawings)", &sheet.equityAccounts, &BalanceSheetFigures::rowAmount, -40},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.code) + " " + k.kind);
        const std::optional<double> got = amountIn(*k.rows, k.code, k.amountOf);
        // Reading an empty optional is undefined, so a missing row ends the test here; the trace
        // names its code.
        ASSERT_TRUE(got.has_value());
        EXPECT_NEAR(*got, k.amount, 1e-9);
    }
    // The sections' totals, by hand from the journal.
    const double cash = 1000 + 500 - 37 - 29.84 - 200 + 15 - 600 - 40 - 12;
    // 433.16, the figure looked for in the printed income statement.
    const double revenue = 500 - 37 - 29.84;
    // 238.69, which leaves a net income of 433.16 - 238.69 = 194.47.
    const double expenses = 200 - 15 + 53.69;
    EXPECT_NEAR(in.totalRevenue, revenue, 1e-9);
    EXPECT_NEAR(in.totalExpenses, expenses, 1e-9);
    EXPECT_NEAR(in.netIncome, revenue - expenses, 1e-9);
    // Cash is 596.16 and the furniture nets to 546.31, together 1142.47. Adding the depreciation
    // instead of deducting it would give 107.38 too much.
    EXPECT_NEAR(sheet.totalAssets, cash + 600 - 53.69, 1e-9);
    EXPECT_NEAR(sheet.totalLiabilities, -12, 1e-9);
    // No closing entry is posted, so the period's net income has to be counted in equity: 960 +
    // 194.47 = 1154.47. With liabilities of -12 that gives 1142.47, the same as the assets.
    EXPECT_NEAR(sheet.totalEquity, 1000 - 40 + revenue - expenses, 1e-9);
    EXPECT_TRUE(c->trial().isBalanced);
    EXPECT_TRUE(sheet.isBalanced) << sheet.totalAssets << " against " << sheet.totalLiabilitiesAndEquity;

    // On paper the contra accounts read as deductions and the sheet as balanced.
    const QString income = PdfText::text(printOf(c, [c] { c->printIncomeStatement(); }).pdf);
    // printOf waits for the print to finish and expects exactly one new share, so this text
    // belongs to this print.
    EXPECT_TRUE(income.contains(QStringLiteral("-37.00")) && income.contains(QStringLiteral("-29.84")) &&
                income.contains(QStringLiteral("433.16")))
        << income.toStdString();
    const QString paper = PdfText::text(printOf(c, [c] { c->printBalanceSheet(); }).pdf);
    EXPECT_TRUE(paper.contains(QStringLiteral("-53.69"))) << paper.toStdString();
    // The Arabic words mean "not balanced"; their absence is how the paper shows that the sheet
    // balances.
    EXPECT_FALSE(paper.contains(QStringLiteral("غير متوازنة"))) << paper.toStdString();
}

TEST_F(BooksAddUp, TheSheetOnScreenShowsAccumulatedDepreciationAsADeductionAndBalances) {
    // The books are filled before the page opens, so the figures it loads already include them.
    seedShop();
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    AppWindow window;
    setLanguage(QStringLiteral("en"));
    window.open(QStringLiteral("/localAccountsBalanceSheetView"));
    auto* page = window.page<LocalAccountsBalanceSheetView>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(WindowInput::ready(window.page()));
    // The controller is looked up anew on each try because it may not be registered yet. settled
    // only says that loading has ended, not that it succeeded; the rows below decide that.
    ASSERT_TRUE(waitFor([] {
        auto* c = Services::find<AccountsFinancialReportsController>();
        return c && settled(c);
    }, 5000));
    QStringList shown;
    // Each call clears the list and reads it again, so rows from an earlier try cannot linger. A
    // row becomes text such as "1241=-53.69".
    const auto read = [&] {
        shown.clear();
        for (AccountListView* list : page->findChildren<AccountListView*>())
            for (int r = 0; r < list->model()->rowCount(); ++r) {
                const QModelIndex i = list->model()->index(r, 0);
                shown << i.data(AccountListModel::CodeRole).toString() + QLatin1Char('=') +
                             i.data(AccountListModel::AmountTextRole).toString().trimmed();
            }
        return shown.contains(QStringLiteral("1241=-53.69"));
    };
    // The result is not checked here: after a timeout, shown still holds the last rows read, and
    // the expectations print them.
    waitFor(read, 3000);
    EXPECT_TRUE(shown.contains(QStringLiteral("1241=-53.69"))) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("3300=-40.00"))) << shown.join('|').toStdString();
    auto* banner = page->findChild<BalanceStatusBanner*>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->message(), QStringLiteral("Balance Sheet is Balanced ✓"));
}

}  // namespace
