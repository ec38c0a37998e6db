/*
 * Drives the statements in online mode against a local fake server and checks both what is sent
 * and what is made of the reply. A single set of trial balance rows feeds all three statements, so
 * the income statement and balance sheet are derived on the client. Replies are set on the server
 * before the load that should use them, and recorded requests are cleared before counting those of
 * a later step. Account statements come from an endpoint of their own, with running balances
 * worked out from the server's opening balance.
 */
#include "accounts_reports_fixture.h"

#include <QUrlQuery>

namespace {

// The online statements against a loopback company server.
class OnlineStatementsTest : public AccountsReportsTest {
protected:
    // startOnline() comes before the reply is set, as the later steps talk to the server it
    // prepares. The rows are unbalanced, with debits of 2220 against credits of 1470, so figures
    // taken from the wrong column show up. The "memo" row has a type that belongs to none of the
    // statements and amounts of 0.
    void SetUp() override {
        AccountsReportsTest::SetUp();
        startOnline();
        // Amounts as JSON numbers and as text.
        replyTrialRows(QJsonArray{serverRow("1111", "asset", 1500, 0, 1500), serverRow("1210", "asset", "400.00", 0, "400.00"),
                                  serverRow("2110", "liability", 0, "700", "700"), serverRow("3100", "equity", 0, 270, 270),
                                  serverRow("4100", "revenue", 20, "500", 480), serverRow("5300", "expense", "300", 0, 300),
                                  serverRow("9999", "memo", 0, 0, 0)});
    }
    // Gives one entry per request, in the order received, so comparing the list checks the number
    // of requests and their branches together. An empty entry means that no branch was named.
    static QStringList sentBranches(const QList<FakeCompanyServer::Request>& requests) {
        QStringList out;
        for (const auto& r : requests) out << r.form.value(QStringLiteral("branch_id"));
        return out;
    }
};

TEST_F(OnlineStatementsTest, AdministratorLoadsAllBranchesThenOneAndDerivesTheStatements) {
    // The company record arrives with stray text before its JSON.
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"}, {"logo", "l.png"}}}}},
                      "<br />Notice: x\n");
    auto* c = onlineController();
    const auto sent = requestsTo(QStringLiteral("/reports/trial_balance.php"));
    ASSERT_EQ(sent.size(), 3) << "one request per statement";
    // An administrator starts with all branches, which is sent as an empty branch_id.
    EXPECT_EQ(sentBranches(sent), (QStringList{"", "", ""}));
    EXPECT_EQ(sent.first().form.value("user_type"), QStringLiteral("admin"));
    EXPECT_EQ(sent.first().form.value("start_date"), monthStart());
    EXPECT_EQ(sent.first().form.value("end_date"), todayText());

    EXPECT_EQ(c->trialStatus(), StatusRequest::success);
    EXPECT_DOUBLE_EQ(c->trial().totalDebit, 1500 + 400 + 20 + 300);
    EXPECT_DOUBLE_EQ(c->trial().totalCredit, 700 + 270 + 500);
    EXPECT_DOUBLE_EQ(IncomeStatementFigures::rowAmount(c->income().revenueAccounts.first().toMap()), 480);
    EXPECT_DOUBLE_EQ(c->income().totalExpenses, 300);
    // Net income is 480 - 300 = 180, where 480 is the revenue row's credit of 500 less its debit
    // of 20.
    EXPECT_DOUBLE_EQ(c->income().netIncome, 180);
    const BalanceSheetFigures& b = c->balanceSheet();
    EXPECT_EQ(codesOf(b.fixedAssets), QStringList{"1210"});
    // Assets are 1500 + 400 = 1900, the 400 having arrived as text. Liabilities of 700 and equity
    // of 450 make 1150, hence the unbalanced sheet.
    EXPECT_DOUBLE_EQ(b.totalAssets, 1900);
    EXPECT_DOUBLE_EQ(b.totalEquity, 270 + 180) << "equity holds the same load's net income";
    EXPECT_FALSE(b.isBalanced);
    // The company reply must be in before the requests are cleared; a late first request would
    // otherwise be counted with those of the branch change.
    ASSERT_TRUE(waitFor([c] { return c->companyKept(); }, 3000));

    // One branch: every later request names it, and the title says so.
    server->clearRequests();
    // Changing the branch starts the reload by itself, so the test just waits for it to settle.
    c->applyBranchFilter(QStringLiteral("3"));
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
    EXPECT_EQ(sentBranches(requestsTo(QStringLiteral("/reports/trial_balance.php"))), (QStringList{"3", "3", "3"}));
    EXPECT_EQ(requestsTo(QStringLiteral("/company_info/viewcompanyinfo.php")).size(), 1) << "the company is read again";
    EXPECT_EQ(c->printBranchName(), QStringLiteral("الرئيسي"));
    const ReportShareRecorder::Shared sheet = printOf(c, [c] { c->printBalanceSheet(); });
    const QString text = PdfText::text(sheet.pdf);
    // The badge is found by the Arabic word for branch, and that same line of the document has to
    // carry the branch's name.
    const QString badge = PdfText::lineWith(text, QStringLiteral("فرع"));
    EXPECT_TRUE(badge.contains(QStringLiteral("الرئيسي"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("شركة الواحة")));
    EXPECT_EQ(requestsTo(QStringLiteral("/upload/logo/l.png")).size(), 1) << "the logo is fetched for the header";

    // "all" lifts the filter. The branch name is then absent (nullopt) rather than an empty text.
    c->applyBranchFilter(QStringLiteral("all"));
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
    EXPECT_EQ(c->printBranchName(), std::nullopt);
}

TEST_F(OnlineStatementsTest, AnyOtherUserAsksForTheirOwnBranch) {
    // The role is set both on the signed-in user and in the preferences, and before the controller
    // is obtained, since its first load already sends the branch.
    setManager(QStringLiteral("cashier"));
    prefs().setString(QStringLiteral("userType"), QStringLiteral("cashier"));
    auto* c = onlineController();
    EXPECT_FALSE(c->branches().canViewAllBranches());
    EXPECT_EQ(sentBranches(requestsTo(QStringLiteral("/reports/trial_balance.php"))), (QStringList{"3", "3", "3"}));
}

TEST_F(OnlineStatementsTest, EmptyReplyFailsAllThreeAndSuccessWithoutAccountsIsEmpty) {
    // Replaces the rows from SetUp before the first load. A status of "empty" is treated as a
    // failed request for all three statements, unlike a success that brings no accounts.
    server->replyJson("/reports/trial_balance.php", {{"status", "empty"}});
    auto* c = onlineController();
    EXPECT_EQ(c->trialStatus(), StatusRequest::failure);
    EXPECT_EQ(c->incomeStatus(), StatusRequest::failure);
    EXPECT_EQ(c->balanceStatus(), StatusRequest::failure);

    // A success with an empty data object gives the same states as a local chart without accounts:
    // two statements are empty, while the sheet succeeds with both sides at 0.
    server->replyJson("/reports/trial_balance.php", {{"status", "success"}, {"data", QJsonObject{}}});
    c->_loadAll();
    ASSERT_TRUE(waitFor([c] { return settled(c); }, 5000));
    EXPECT_EQ(c->trialStatus(), StatusRequest::empty);
    EXPECT_EQ(c->incomeStatus(), StatusRequest::empty);
    EXPECT_EQ(c->balanceStatus(), StatusRequest::success);
    EXPECT_TRUE(c->balanceSheet().isBalanced);
}

TEST_F(OnlineStatementsTest, AccountStatementRunsFromTheServersOpeningAndKeepsItsSummary) {
    // The lines come without a running balance, so it has to be worked out here. The account is of
    // credit nature and opens at 500: a debit of 100 gives 400, then a credit of 30 gives 430,
    // which agrees with the server's closing balance. Some amounts are text on purpose.
    server->replyJson("/reports/account_statement.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"account", QJsonObject{{"id", 11}, {"code", "2191"}, {"name_ar", "قرض"},
                                                                    {"name_en", "Loan"}, {"account_nature", "credit"}}},
                                            {"transactions", QJsonArray{QJsonObject{{"entry_date", "2026-12-02"}, {"debit", "100"}, {"credit", 0}},
                                                                        QJsonObject{{"entry_date", "2026-12-03"}, {"debit", 0}, {"credit", 30}}}},
                                            {"summary", QJsonObject{{"opening_balance", "500"}, {"total_debit", 100},
                                                                    {"total_credit", "30"}, {"closing_balance", 430},
                                                                    {"transaction_count", "2"}}}}}});
    auto* c = onlineController();
    const ReadStatement read = readStatement(c, 11, c->startDate(), c->endDate());
    ASSERT_TRUE(read.error.isEmpty());
    const auto sent = requestsTo(QStringLiteral("/reports/account_statement.php"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().form.value("account_id"), QStringLiteral("11"));
    EXPECT_EQ(sent.first().form.value("branch_id"), QString());
    EXPECT_EQ(sent.first().form.value("start_date"), monthStart());
    const QVariantList lines = read.statement.value("transactions").toList();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines.at(0).toMap().value("running_balance").toDouble(), 400);
    EXPECT_DOUBLE_EQ(lines.at(1).toMap().value("running_balance").toDouble(), 430);
    const QVariantMap summary = read.statement.value("summary").toMap();
    EXPECT_DOUBLE_EQ(summary.value("total_credit").toDouble(), 30);
    EXPECT_EQ(summary.value("transaction_count").toLongLong(), 2);

    // After a good read, a failed one must return an error and an empty statement, not the lines
    // read before.
    server->replyJson("/reports/account_statement.php", {{"status", "failure"}});
    const ReadStatement failed = readStatement(c, 11, c->startDate(), c->endDate());
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(failed.statement.isEmpty());
}

}  // namespace
