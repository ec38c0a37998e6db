/*
 * Builds the display parts of the statements directly from hand-made values and reads back their
 * texts, colours and buttons. No controller or seeded journal is involved: the views get a null
 * controller and their figures as plain structs. Child labels are found by object name, so
 * renaming one in a widget breaks the lookups here. The interface is set to English first, because
 * the expected captions are English.
 */
#include "accounts_reports_fixture.h"

#include "widget/accounts_financial_reports/account_list_view.h"
#include "widget/accounts_financial_reports/balance_sheet_base_view.h"
#include "widget/accounts_financial_reports/income_statement_base_view.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/accounts_financial_reports/statement_body.h"

#include "core/constant/kit_palette.h"
#include "dynamic_currency_image/country_currency.h"

#include <QLabel>
#include <QTableView>
#include <QPushButton>

namespace {

// The statements' display parts, given their values as the screens give them.
class ReportComponentsTest : public AccountsReportsTest {
protected:
    void SetUp() override {
        AccountsReportsTest::SetUp();
        setLanguage(QStringLiteral("en"));
    }
    // Returns the texts of all labels with this object name, at any depth. An empty list means the
    // part was not built, which the tests use to prove that a card or chip is absent.
    static QStringList labels(QWidget* w, const QString& name) {
        QStringList out;
        for (QLabel* l : w->findChildren<QLabel*>(name)) out << l->text();
        return out;
    }
};

TEST_F(ReportComponentsTest, BannerShowsTheDifferenceOnlyWhenUnbalanced) {
    BalanceStatusBanner balanced(true, 1000, 1000, "Debit", "Credit", "ok", "bad");
    EXPECT_EQ(balanced.chipAmounts(), (QStringList{"1000.00 ", "1000.00 "}));
    EXPECT_EQ(balanced.message(), QStringLiteral("ok"));
    // The third chip is the size of the gap without a sign: 1000 against 1200 gives 200.00. A
    // balanced banner has just the two side amounts.
    BalanceStatusBanner unbalanced(false, 1000, 1200, "Debit", "Credit", "ok", "bad");
    EXPECT_EQ(unbalanced.chipAmounts(), (QStringList{"1000.00 ", "1200.00 ", "200.00 "}));
    EXPECT_EQ(unbalanced.message(), QStringLiteral("bad"));
    // A negative amount turns red whatever colour is passed in; zero keeps the given colour.
    EXPECT_EQ(AccountListTile::amountColor(-50, KitPalette::navy), KitPalette::red);
    EXPECT_EQ(AccountListTile::amountColor(0, KitPalette::navy), KitPalette::navy);
    ReportTotalRow grand("Total", 5, KitPalette::navy, true);
    EXPECT_TRUE(grand.amountLabel()->styleSheet().contains(QStringLiteral("font-size:17px")));
    // Without a callback no retry button is made, so retryButton() is null and callers must check
    // before using it.
    ReportEmptyState noRetry(QStringLiteral("none"));
    EXPECT_EQ(noRetry.retryButton(), nullptr);
    int retried = 0;
    // The callback holds a reference to retried, which is declared earlier and so outlives the
    // widget. click() runs it at once, with no event loop needed.
    ReportEmptyState withRetry(QStringLiteral("failed"), [&retried] { ++retried; });
    withRetry.retryButton()->click();
    EXPECT_EQ(retried, 1);
    EXPECT_EQ(withRetry.retryButton()->text(), QStringLiteral("Retry"));
}

TEST_F(ReportComponentsTest, IncomeStatementProfitLossAndMargin) {
    struct Case {
        double revenue;
        double expenses;
        QString caption;
        QString banner;
        QString net;
        QString margin;
    };
    // Margin is net over revenue: 250 / 1000 = 25.0% and -200 / 1000 = -20.0%. With no revenue
    // there is nothing to divide by, so the chip is left out. A net of exactly 0 counts as a
    // profit. The banner shows the amount without a sign, since its caption already says loss,
    // while the total row keeps the minus.
    const QList<Case> cases{{1000, 750, "Net Profit", "250.00 ", "250.00 ", "Profit Margin: 25.0%"},
                            {1000, 1200, "Net Loss", "200.00 ", "-200.00 ", "Profit Margin: -20.0%"},
                            {0, 300, "Net Loss", "300.00 ", "-300.00 ", ""},
                            {500, 500, "Net Profit", "0.00 ", "0.00 ", "Profit Margin: 0.0%"}};
    for (const Case& k : cases) {
        // The expense list stays empty even when totalExpenses is 750, so the view has to show the
        // totals it is given and not add up its rows.
        IncomeStatementBaseView view(
            {.figures = {.revenueAccounts = {QVariantMap{{"code", "4100"}, {"name_ar", "مبيعات"}, {"current_balance", k.revenue}}},
                         .expenseAccounts = {},
                         .totalRevenue = k.revenue,
                         .totalExpenses = k.expenses,
                         .netIncome = k.revenue - k.expenses}},
            nullptr);
        auto* banner = view.findChild<NetIncomeBanner*>();
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->caption(), k.caption) << k.expenses;
        EXPECT_EQ(banner->amountText(), k.banner);
        // The net is the last of the total rows, after those of the cards, so the order of the
        // rows matters to this check.
        EXPECT_EQ(labels(&view, "totalAmount").last(), k.net);
        EXPECT_EQ(labels(&view, "profitMarginChip"), k.margin.isEmpty() ? QStringList{} : QStringList{k.margin});
        // The empty text depends on the list having no rows, not on the total being 0.
        EXPECT_EQ(labels(&view, "accountsCardEmpty"), QStringList{"No expenses"});
    }
}

TEST_F(ReportComponentsTest, BalanceSheetCardsAndEquity) {
    auto acc = [](const char* code, double balance) {
        return QVariantMap{{"code", code}, {"name_ar", QStringLiteral("ح")}, {"current_balance", balance}};
    };
    // Assets are 1500 against 700 + 750 = 1450, so the banner must report a difference of 50. The
    // net of 0 is captioned as a profit, as in the income statement.
    BalanceSheetFigures f = BalanceSheetFigures::of({acc("1111", 1500)}, {acc("2110", 700)}, {acc("3100", 750)}, 0);
    BalanceSheetBaseView noLongTerm({.figures = f}, nullptr);
    QStringList titles = labels(&noLongTerm, "cardTitle");
    // With no such accounts the long-term liabilities card is dropped altogether, while the fixed
    // assets card stays and says it is empty.
    EXPECT_FALSE(titles.contains(QStringLiteral("Long-term Liabilities")));
    EXPECT_TRUE(titles.contains(QStringLiteral("Fixed Assets")));
    EXPECT_EQ(labels(&noLongTerm, "cardEmpty"), QStringList{"No fixed assets"});
    EXPECT_EQ(labels(&noLongTerm, "equityNetCaption"), QStringList{"Net Profit for the Period"});
    auto* banner = noLongTerm.findChild<BalanceStatusBanner*>();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->message(), QStringLiteral("Balance Sheet is Unbalanced ⚠️"));
    EXPECT_EQ(banner->chipAmounts().last(), QStringLiteral("50.00 "));

    // The loss is taken off equity: 700 + 850 - 50 = 1500, equal to the assets. Code 2310 makes
    // the long-term card appear.
    f = BalanceSheetFigures::of({acc("1111", 1500)}, {acc("2310", 700)}, {acc("3100", 850)}, -50);
    BalanceSheetBaseView withLongTerm({.figures = f}, nullptr);
    EXPECT_TRUE(labels(&withLongTerm, "cardTitle").contains(QStringLiteral("Long-term Liabilities")));
    EXPECT_EQ(labels(&withLongTerm, "equityNetCaption"), QStringList{"Net Loss for the Period"});
    EXPECT_EQ(labels(&withLongTerm, "equityNetAmount"), QStringList{"-50.00 "});
    EXPECT_EQ(withLongTerm.findChild<BalanceStatusBanner*>()->message(), QStringLiteral("Balance Sheet is Balanced ✓"));

    // Loading wins when both flags are set, so a retry after a failure shows the loading message.
    BalanceSheetBaseView loading({.figures = f, .state = {.loading = true, .failed = true}}, nullptr);
    EXPECT_EQ(labels(&loading, "loadingMessage"), QStringList{"Loading balance sheet..."});
}

TEST_F(ReportComponentsTest, LedgerBodyHeaderAndCurrency) {
    // The avatar takes at most the first two characters of the code, and "##" stands in when there
    // is no code.
    EXPECT_EQ(StatementBody::avatarText("5"), QStringLiteral("5"));
    EXPECT_EQ(StatementBody::avatarText("1120"), QStringLiteral("11"));
    EXPECT_EQ(StatementBody::avatarText(""), QStringLiteral("##"));
    EXPECT_EQ(fmtStr(-12.5, false), QStringLiteral("-12.50"));
    // The chosen currency's symbol, not the riyal's whatever the choice.
    const CountryCurrency* other = nullptr;
    // Picks a currency whose symbol differs from the default one; with an equal symbol the check
    // below would pass even if the choice were ignored.
    for (const CountryCurrency& c : CountryCurrency::all())
        if (c.currencySymbol != CountryCurrency::defaultRecord().currencySymbol) other = &c;
    ASSERT_TRUE(other);
    // The choice is stored before fmtStr is called, and the call must pick it up from the
    // preferences without any reload.
    prefs().setString(QStringLiteral("selected_country"), other->toJsonText());
    EXPECT_EQ(fmtStr(3), QStringLiteral("3.00 ") + other->currencySymbol);

    // One line with neither debit nor credit and a balance of -5, to show how zero and negative
    // amounts are drawn.
    StatementBody body({{"account", QVariantMap{{"code", "2191"}, {"name_ar", "قرض"}, {"account_type", "x"}}},
                        {"transactions", QVariantList{QVariantMap{{"entry_description", "rent"}, {"debit", 0}, {"credit", 0},
                                                                  {"running_balance", -5}}}},
                        {"summary", QVariantMap{{"closing_balance", -5}, {"transaction_count", 1}}}});
    ASSERT_TRUE(body.table());
    const QAbstractItemModel* m = body.table()->model();
    EXPECT_EQ(m->index(0, LedgerLinesModel::Description).data().toString(), QStringLiteral("rent"));
    // A zero amount is shown as a dash, so an empty side of a line doesn't read as a figure.
    EXPECT_EQ(m->index(0, LedgerLinesModel::Debit).data().toString(), QStringLiteral("—"));
    EXPECT_EQ(m->index(0, LedgerLinesModel::Balance).data().toString(), QStringLiteral("-5.00"));
    EXPECT_EQ(m->index(0, LedgerLinesModel::Balance).data(Qt::ForegroundRole).value<QColor>(), KitPalette::red);
    // The model adds a total row after the ledger lines, so with one line it sits at row 1. Code
    // that counts lines by rowCount() has to allow for it.
    EXPECT_EQ(m->index(1, LedgerLinesModel::EntryNumber).data().toString(), QStringLiteral("Total"));
}

}  // namespace
