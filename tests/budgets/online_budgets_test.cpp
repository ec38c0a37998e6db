/*
 * Runs the budget list, add, edit and analysis controllers over an online store against a scripted
 * company server. A test sets the reply for a path, calls the controller, then waits until its
 * status, data or last dialog message shows that the answer has been handled. It then checks two
 * sides: what the controller kept or said, and which form fields reached the server. Replies have
 * to be scripted before the call that needs them, and recorded dialogs are cleared before a step
 * whose message is awaited.
 */
#include "data/data_source/remote/budgets/online_budgets_store.h"
#include "core/functions/app_clock.h"
#include "budgets_fixture.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "controller/budgets/budget_form_controller.h"
#include "controller/budgets/budgets_view_controller.h"

namespace {

class OnlineBudgetsTest : public BudgetsTest {
protected:
    // The base set-up runs first, so startServer() works on a fixture that is already built.
    void SetUp() override {
        BudgetsTest::SetUp();
        startServer();
    }
    // Used for replies given as raw bodies, where a table row pairs an HTTP code with its text.
    static QByteArray json(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }
};

TEST_F(OnlineBudgetsTest, ListLoadsFillTheRegisterAndSendTheYear) {
    // budgets is the number of entries the list must hold after the load, not the number sent.
    struct Case {
        FakeCompanyServer::Reply reply;
        StatusRequest status;
        int budgets;
    };
    const QJsonObject two{{"status", "success"}, {"data", QJsonArray{onlineBudget(5, "draft"), onlineBudget(4, "approved")}}};
    // HTTP 200 alone doesn't decide the outcome: an empty data array is still success, while the
    // word "empty" in the body gives the empty status. The fourth row sends a budget that has
    // nothing but a text id, and the whole load fails instead of giving a shorter list. A 500 is
    // judged by its code, as its body isn't JSON.
    const Case cases[] = {
        {{200, json(two)}, StatusRequest::success, 2},
        {{200, json({{"status", "success"}, {"data", QJsonArray{}}})}, StatusRequest::success, 0},
        {{200, json({{"status", "empty"}, {"message", "none"}})}, StatusRequest::empty, 0},
        {{200, json({{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "5"}}}}})}, StatusRequest::failure, 0},
        {{500, "oops"}, StatusRequest::serverFailure, 0},
    };
    for (const Case& c : cases) {
        server->setReply(QStringLiteral("/budgets/view.php"), c.reply);
        // A new controller for each row keeps one result out of the next: the second row expects 0
        // budgets right after the first loaded 2.
        BudgetsViewControllerImp list{std::make_unique<OnlineBudgetsStore>()};
        list.onInit();
        // Both none and loading count as unfinished, so the wait can't end before the load has
        // begun.
        ASSERT_TRUE(waitFor([&] { return list.statusRequest() != StatusRequest::loading && list.statusRequest() != StatusRequest::none; }));
        EXPECT_EQ(list.statusRequest(), c.status);
        EXPECT_EQ(list.budgets().size(), c.budgets);
    }
    // This is the request of the last row, the one answered with 500. The form is the same
    // whatever the answer, so one request is enough to check.
    const auto sent = requestsTo(QStringLiteral("/budgets/view.php")).last().form;
    EXPECT_EQ(sent.value("user_type"), QStringLiteral("accountant"));
    EXPECT_EQ(sent.value("branch_id"), QStringLiteral("3"));
    EXPECT_EQ(sent.value("budget_year"), QString::number(AppClock::today().year()));
}

TEST_F(OnlineBudgetsTest, ApproveAndDeleteAskThenPost) {
    server->replyJson("/budgets/view.php", {{"status", "success"}, {"data", QJsonArray{onlineBudget(5, "draft")}}});
    // The refusal carries no message, so the text awaited below has to come from the program
    // itself.
    server->replyJson("/budgets/approve.php", {{"status", "error"}});
    server->replyJson("/budgets/delete.php", {{"status", "success"}});
    BudgetsViewControllerImp list{std::make_unique<OnlineBudgetsStore>()};
    list.onInit();
    // The list has to be loaded first, because the deletion below is judged by this one budget
    // going away.
    ASSERT_TRUE(waitFor([&] { return list.budgets().size() == 1; }));
    // Questions are answered with yes on their own, so both actions get past their confirmation
    // and on to the request.
    dialogs->setAutoAnswer(true);
    dialogs->clear();
    list.approveBudget(5);
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("فشل اعتماد الموازنة"); }));
    // A refused approval is told in the dialog only; the list keeps its success status and stays
    // usable.
    EXPECT_EQ(list.statusRequest(), StatusRequest::success);
    const auto approve = requestsTo(QStringLiteral("/budgets/approve.php")).last().form;
    EXPECT_EQ(approve.value("budget_id"), QStringLiteral("5"));
    EXPECT_EQ(approve.value("user_id"), QStringLiteral("7"));
    // Deleting takes the id as text and sends it as "id", while approving takes a number and sends
    // "budget_id".
    list.deleteBudget(QStringLiteral("5"));
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("تم حذف الموازنة بنجاح"); }));
    // The view reply still holds budget 5, so a reload would bring it back: the entry is taken out
    // of the list in memory.
    EXPECT_TRUE(list.budgets().isEmpty());
    EXPECT_EQ(list.statusRequest(), StatusRequest::success);
    EXPECT_EQ(requestsTo(QStringLiteral("/budgets/delete.php")).last().form.value("id"), QStringLiteral("5"));

    // No answer at all: the failure, said in the dialog.
    server->replyNever(QStringLiteral("/budgets/approve.php"));
    // The call gives up after 300 ms, well inside the 5000 ms allowed to the wait below.
    Services::find<Crud>()->setTimeoutMs(300);
    // Budget 6 isn't in the list, which is empty by now; the approval is still expected to run
    // into its failure.
    list.approveBudget(6);
    ASSERT_TRUE(waitFor([&] { return list.statusRequest() == StatusRequest::failure; }, 5000));
}

TEST_F(OnlineBudgetsTest, AddSendsHeaderThenEachLineAndNamesRefusedOnes) {
    server->replyJson("/accounts/view_final.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 41}, {"code", "4100"}, {"name_ar", "مبيعات"}},
                                           QJsonObject{{"id", 53}, {"code", "5300"}, {"name_ar", "إيجار"}}}}});
    server->replyJson("/cost_centers/view.php", {{"status", "success"}, {"data", QJsonArray{}}});
    // The id given here, 88, must come back as budget_id on the lines, so the header has to be
    // answered before a line is sent.
    server->replyJson("/budgets/add.php", {{"status", "success"}, {"budget_id", "88"}});
    // Both lines go to the same path but need different answers, so the reply is chosen by
    // account_id: 53 is refused, others are accepted. Returning nullopt leaves other paths to
    // their scripted replies.
    server->setResolver([](const FakeCompanyServer::Request& r) -> std::optional<FakeCompanyServer::Reply> {
        if (r.path != QLatin1String("/budgets/lines_add.php")) return std::nullopt;
        const bool refuse = r.form.value("account_id") == QLatin1String("53");
        return FakeCompanyServer::Reply{200, refuse ? "{\"status\":\"fail\"}" : "{\"status\":\"success\"}"};
    });
    BudgetsAddControllerImp c{std::make_unique<OnlineBudgetsStore>()};
    c.onInit();
    // The refused line is named by its account code, 5300, which comes from this list, so the
    // accounts have to arrive before the save.
    ASSERT_TRUE(waitFor([&] { return c.accounts().size() == 2; }));
    c.budgetName.setText(QStringLiteral("خطة"));
    // Three lines are added but the middle one never gets an account. It is left out of the save,
    // which is why two line requests are expected below.
    c.addBudgetLine();
    c.addBudgetLine();
    c.addBudgetLine();
    c.setLineAccount(0, 41);
    c.setLineAmountText(0, QStringLiteral("1500"));
    c.setLineAccount(2, 53);
    // The server listed no cost centres, yet 9 is sent as set: the id isn't checked against the
    // list.
    c.setLineCostCenter(2, 9);
    dialogs->clear();
    c.addBudget();
    c.addBudget();  // a second press while the save runs does nothing
    // Two messages are due: success for the header, then one naming the lines that were refused.
    ASSERT_TRUE(waitFor([&] { return messages().size() >= 2; }, 5000)) << messages().join('|').toStdString();
    EXPECT_EQ(messages()[0], QStringLiteral("تم إضافة الموازنة بنجاح"));
    EXPECT_TRUE(messages()[1].contains(QStringLiteral("5300"))) << messages()[1].toStdString();
    EXPECT_EQ(server->count(QStringLiteral("/budgets/add.php")), 1);
    const auto header = requestsTo(QStringLiteral("/budgets/add.php")).first().form;
    EXPECT_EQ(header.value("created_by"), QStringLiteral("7"));
    EXPECT_EQ(header.value("budget_year"), QString::number(AppClock::today().year()));
    const auto lines = requestsTo(QStringLiteral("/budgets/lines_add.php"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].form.value("budget_id"), QStringLiteral("88"));
    // The typed "1500" has become a number on its way and is written with a decimal.
    EXPECT_EQ(lines[0].form.value("budgeted_amount"), QStringLiteral("1500.0"));
    EXPECT_EQ(lines[0].form.value("cost_center_id"), QString());
    // value() gives an empty string for a missing key too, so contains() is what proves that notes
    // is sent even when blank.
    EXPECT_TRUE(lines[0].form.contains("notes"));
    EXPECT_EQ(lines[0].form.value("notes"), QString());
    EXPECT_EQ(lines[1].form.value("cost_center_id"), QStringLiteral("9"));
    // The refused line doesn't hold the user on the form: the header was saved, so the controller
    // moves on to the list.
    EXPECT_EQ(nav->routes, QStringList{"/online-budgets-view"});
}

TEST_F(OnlineBudgetsTest, RefusedAddAndEditShowTheServersWords) {
    server->replyJson("/budgets/add.php", {{"status", "fail"}});
    BudgetsAddControllerImp c{std::make_unique<OnlineBudgetsStore>()};
    c.onInit();
    c.budgetName.setText(QStringLiteral("خطة"));
    // The line stays without an account, and that doesn't keep the header from being posted.
    c.addBudgetLine();
    dialogs->clear();
    c.addBudget();
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("فشل إضافة الموازنة"); }));
    // The same controller saves again: after a refusal it is free for another press, and a message
    // from the server replaces the program's own text.
    server->replyJson("/budgets/add.php", {{"status", "fail"}, {"message", "السنة مقفلة"}});
    c.addBudget();
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("السنة مقفلة"); }));
    EXPECT_TRUE(nav->routes.isEmpty());

    server->replyJson("/budgets/edit.php", {{"status", "fail"}});
    // The edit controller takes its budget from the route arguments, so they must be in place
    // before onInit() fills the fields.
    nav->args = QVariantMap{{"budget", BudgetModel::fromJson(onlineBudget(5, "draft").toVariantMap()).toJson()}};
    BudgetsEditControllerImp e{std::make_unique<OnlineBudgetsStore>()};
    e.onInit();
    EXPECT_EQ(e.budgetName.text(), QStringLiteral("موازنة 5"));
    e.editBudget();
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("فشل تعديل الموازنة"); }));
    const auto sent = requestsTo(QStringLiteral("/budgets/edit.php")).last().form;
    EXPECT_EQ(sent.value("id"), QStringLiteral("5"));
    EXPECT_FALSE(sent.contains("branch_id"));
}

TEST_F(OnlineBudgetsTest, AnalysisTakesTheServersLinesAndTotals) {
    prefs().setString(QStringLiteral("branch_id"), QStringLiteral("3"));
    // Amounts arrive as text or as numbers, and both are read. The unreadable variance "x" becomes
    // 0 without failing the load, and it isn't worked out from the others, which would give 200 -
    // 150.5 = 49.5.
    server->replyJson("/budgets/vs_actual.php",
                      {{"status", "success"},
                       {"data", QJsonObject{{"lines", QJsonArray{QJsonObject{{"account_code", "4100"}, {"budgeted_amount", "200"},
                                                                             {"actual_amount", 150}}}},
                                            {"totals", QJsonObject{{"total_budgeted", "200"}, {"total_actual", "150.5"},
                                                                   {"total_variance", "x"}}}}}});
    nav->args = QVariantMap{{"budget", BudgetModel::fromJson(onlineBudget(5, "approved", "quarterly").toVariantMap()).toJson()}};
    BudgetAnalysisControllerImp c{std::make_unique<OnlineBudgetsStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    // No period was chosen yet, so this is the one the controller picks by itself for a quarterly
    // budget.
    EXPECT_EQ(requestsTo(QStringLiteral("/budgets/vs_actual.php")).last().form.value("period"), QStringLiteral("2026-Q1"));
    EXPECT_DOUBLE_EQ(c.totals().budgeted, 200);
    EXPECT_DOUBLE_EQ(c.totals().actual, 150.5);
    EXPECT_DOUBLE_EQ(c.totals().variance, 0);
    EXPECT_EQ(c.printedBranchName(), QStringLiteral("الرياض"));

    // Another status: empty, the lines stay.
    server->replyJson("/budgets/vs_actual.php", {{"status", "empty"}});
    c.changePeriod(QStringLiteral("2026-Q2"));
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::empty; }));
    EXPECT_EQ(c.lines().size(), 1);

    server->replyJson("/budgets/update_actuals.php", {{"status", "fail"}});
    dialogs->clear();
    c.updateActualAmounts();
    ASSERT_TRUE(waitFor([&] { return lastMessage() == QStringLiteral("فشل التحديث"); }));
    // A refusal inside a 200 answer is a matter for the dialog: the status goes to success, though
    // it was empty before the call.
    EXPECT_EQ(c.statusRequest(), StatusRequest::success);
    server->replyStatus(QStringLiteral("/budgets/update_actuals.php"), 500);
    // Without this the refusal's message would still be counted by the check that a 500 changes
    // the status and opens no dialog.
    dialogs->clear();
    c.updateActualAmounts();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::serverFailure; }));
    EXPECT_EQ(dialogs->count(), 0);
}

}  // namespace
