/*
 * Runs the same controllers with the online store against the fake server, checking the form
 * fields that are sent and the state or dialog an answer leads to. Answers arrive through the
 * event loop, so a call is followed by a wait on a status, a dialog count or a request count
 * before the checks. The fixture's centers draw as C-1(C-2(C-7) C-3) C-4, with C-4 the one
 * inactive center.
 */
#include "data/data_source/remote/cost_centers/online_cost_centers_store.h"
#include "controller/cost_centers/cost_center_form_controller.h"
#include "controller/cost_centers/cost_centers_view_controller.h"
#include "online_cost_centers_fixture.h"
#include "support/client_replies.h"

#include <QTest>

namespace {

const QString kView = QStringLiteral("/cost_centers/view.php");

TEST_F(OnlineCostCentersTest, TreeLoadSendsUserTypeAndBranchAndEndsInItsState) {
    CostCentersViewControllerImp c{std::make_unique<OnlineCostCentersStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(drawn(c.rootCostCenters()), QStringLiteral("C-1(C-2(C-7) C-3) C-4"));
    // The server sends the branch as the number 3 and the model holds it as text.
    EXPECT_EQ(c.costCenters().first().branch_id, QStringLiteral("3"));
    QList<FakeCompanyServer::Request> sent = requestsTo(kView);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].form.value(QStringLiteral("user_type")), QStringLiteral("admin"));
    EXPECT_EQ(sent[0].form.value(QStringLiteral("branch_id")), QStringLiteral("3"));
    // The switch filters the rows already loaded, so the tree is checked with no wait. The second
    // toggle returns to the full view before the reply cases start.
    c.toggleShowInactive();
    EXPECT_EQ(drawn(c.rootCostCenters()), QStringLiteral("C-4"));
    c.toggleShowInactive();

    struct Case {
        const char* what;
        std::function<void()> script;
        StatusRequest status;
    };
    // The same five centers, but with the first id as the text "1" in place of the number 1. One
    // such row is enough to make the whole load a failure.
    QJsonArray textIds = centers();
    QJsonObject first = textIds[0].toObject();
    first.insert(QStringLiteral("id"), QStringLiteral("1"));
    textIds[0] = first;
    const QList<Case> cases = {
        {"ids as text", [&] { server->replyJson(kView, {{"status", "success"}, {"data", textIds}}); }, StatusRequest::failure},
        {"empty", [&] { server->replyJson(kView, {{"status", "empty"}}); }, StatusRequest::empty},
        {"HTTP 500", [&] { server->replyStatus(kView, 500); }, StatusRequest::serverFailure},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.script();
        c.getData();
        // The wait relies on getData having moved the status to loading by the time it returns;
        // otherwise the state left by the previous case would end it early.
        ASSERT_TRUE(waitFor([&] { return c.statusRequest() != StatusRequest::loading; }));
        EXPECT_EQ(c.statusRequest(), k.status);
        // The tree must be emptied in each of these states, so that rows from the earlier load are
        // not shown beside an error.
        EXPECT_TRUE(c.rootCostCenters().isEmpty());
    }

    // All branches and no user type stored: both fields go empty.
    prefs().remove(QStringLiteral("userType"));
    // Earlier requests are dropped so that the first one found below belongs to the branch change.
    server->clearRequests();
    c.filterByBranch(QStringLiteral("all"));
    ASSERT_TRUE(waitFor([&] { return !requestsTo(kView).isEmpty(); }));
    sent = requestsTo(kView);
    EXPECT_EQ(sent[0].form.value(QStringLiteral("user_type")), QString());
    // The presence of the field is checked apart from its value, because looking up a missing key
    // gives an empty string as well.
    EXPECT_TRUE(sent[0].form.contains(QStringLiteral("branch_id")));
    EXPECT_EQ(sent[0].form.value(QStringLiteral("branch_id")), QString());
}

TEST_F(OnlineCostCentersTest, DeletePostsTheIdAndEveryAnswerLeavesTheTreeUsable) {
    CostCentersViewControllerImp c{std::make_unique<OnlineCostCentersStore>()};
    c.onInit();
    ASSERT_TRUE(waitFor([&] { return c.statusRequest() == StatusRequest::success; }));
    setLanguage(QStringLiteral("en"));
    dialogs->setAutoAnswer(true);
    const QString path = QStringLiteral("/cost_centers/delete.php");
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* message;
    };
    // The successful delete stands last, since the three failures before it need C-7 still in the
    // tree. A refusal without a message and a missing answer end in the same fallback text.
    const QList<Case> cases = {
        {"refusal with message", [&] { server->replyJson(path, {{"status", "fail"}, {"message", "in use"}}); }, "in use"},
        {"refusal without", [&] { server->replyJson(path, {{"status", "fail"}}); }, "Failed to delete cost center"},
        {"no answer",
         [&] {
             // A short timeout turns the silence into a failure after 300 ms, well inside the wait
             // of 5 seconds below.
             Crud::get()->setTimeoutMs(300);
             server->replyNever(path);
         },
         "Failed to delete cost center"},
        {"deleted", [&] { server->replyJson(path, {{"status", "success"}}); }, "Cost center deleted successfully"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.script();
        server->clearRequests();
        dialogs->clear();
        c.deleteCostCenter(QStringLiteral("7"));
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 2; }, 5000));
        // The online question has its own English title; the local store asks with "Confirm
        // Delete".
        EXPECT_EQ(dialogs->shown().first().request.title, QStringLiteral("Confirm Deletion"));
        EXPECT_EQ(lastMessage(), QString::fromUtf8(k.message));
        // The status must stay at success after failures too, since a delete that did not work is
        // no reason to take the tree away.
        EXPECT_EQ(c.statusRequest(), StatusRequest::success);
        ASSERT_EQ(requestsTo(path).size(), 1);
        EXPECT_EQ(requestsTo(path)[0].form, (QMap<QString, QString>{{QStringLiteral("id"), QStringLiteral("7")}}));
    }
    // The server's list still contains C-7, so a reload would have brought it back. Its absence
    // shows that the row was taken out of the controller's own list.
    EXPECT_EQ(drawn(c.rootCostCenters()), QStringLiteral("C-1(C-2 C-3) C-4"));
}

TEST_F(OnlineCostCentersTest, AddSendsTheFormOnceAndParentsComeFromTheActiveList) {
    prefs().remove(QStringLiteral("userType"));
    CostCentersAddControllerImp add{std::make_unique<OnlineCostCentersStore>()};
    add.onInit();
    // The parents and the branches come from separate requests, and the save below needs both. The
    // fake server sends the same five centers whatever it is asked, so the inactive C-4 counts
    // here; asking for active ones is the task of the request.
    ASSERT_TRUE(waitFor([&] { return add.parentCostCenters().size() == 5 && add.branches().isBranchesLoaded(); }));
    // The parent list: "admin" when no type is stored, is_active, no branch yet.
    const auto parentsRequest = requestsTo(kView).first();
    EXPECT_EQ(parentsRequest.form.value(QStringLiteral("user_type")), QStringLiteral("admin"));
    EXPECT_EQ(parentsRequest.form.value(QStringLiteral("is_active")), QStringLiteral("1"));
    EXPECT_FALSE(parentsRequest.form.contains(QStringLiteral("branch_id")));

    add.code.setText(QStringLiteral("C-8"));
    add.nameAr.setText(QStringLiteral("فرع"));
    add.setSelectedParentId(2);
    const QString path = QStringLiteral("/cost_centers/add.php");
    // The reply is held so that the second call meets a save still in flight and has to be
    // ignored.
    server->hold(path);
    add.addCostCenter();
    add.addCostCenter();
    ASSERT_TRUE(waitFor([&] { return requestsTo(path).size() == 1; }));
    EXPECT_TRUE(add.isSaving());
    server->release(path);
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم إضافة المركز التكاليفي بنجاح"));
    EXPECT_EQ(requestsTo(path).size(), 1);
    // The whole form is compared, so an extra field would fail too. C-2 has level 1, hence level 2
    // for its child; the blank English name is sent as the Arabic one, and other blank texts go as
    // empty fields.
    EXPECT_EQ(requestsTo(path)[0].form,
              (QMap<QString, QString>{{"branch_id", "3"}, {"code", "C-8"}, {"name_ar", "فرع"}, {"name_en", "فرع"},
                                      {"parent_id", "2"}, {"level", "2"}, {"manager_name", ""}, {"is_active", "1"},
                                      {"description", ""}}));

    // A refusal shows the server's message, or the fallback.
    for (const auto& [reply, text] : QList<std::pair<QJsonObject, QString>>{
             {{{"status", "fail"}, {"message", "code taken"}}, QStringLiteral("code taken")},
             {{{"status", "fail"}}, QStringLiteral("فشل إضافة المركز")}}) {
        server->replyJson(path, reply);
        dialogs->clear();
        // The form keeps its values after the success above, so it can be sent again as it is. The
        // saving flag must be down by then, or this call would be dropped like the second one
        // earlier.
        add.addCostCenter();
        ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
        EXPECT_EQ(lastMessage(), text);
        EXPECT_FALSE(add.isSaving());
    }
    // Blank required fields send nothing.
    add.code.setText(QString());
    server->clearRequests();
    add.addCostCenter();
    // An absent request proves something only once nothing is under way, so the check waits until
    // the controller has no call in flight.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&add); }));
    EXPECT_TRUE(requestsTo(path).isEmpty());
}

TEST_F(OnlineCostCentersTest, EditLeavesOutTheCenterAndItsSubtreeAndKeepsAnUnlistedParent) {
    CostCentersEditControllerImp edit{std::make_unique<OnlineCostCentersStore>()};
    CostCenterModel c2 = CostCenterModel::fromJson(onlineCenter(2, "C-2", "Sales", 1, 1, 1).toVariantMap());
    // The center is set before onInit starts the loading, so the list that arrives can be cut down
    // by its subtree.
    edit.setCostCenter(c2);
    edit.onInit();
    ASSERT_TRUE(waitFor([&] { return !edit.isLoadingParents(); }));
    QStringList offered;
    for (const CostCenterModel& p : edit.parentCostCenters()) offered << p.code;
    // C-2 is left out together with C-7 below it. The inactive C-4 stays, because the list is
    // offered as the server sent it, less that subtree.
    EXPECT_EQ(offered, QStringList({"C-1", "C-3", "C-4"}));

    // A stored parent the list does not hold (made inactive) stays, with level "0".
    CostCenterModel c7 = CostCenterModel::fromJson(onlineCenter(7, "C-7", "Retail", 99, 2, 1).toVariantMap());
    // Parent 99 is not among the server's centers. The local edit drops such a parent and saves a
    // root; the online one must keep it.
    CostCentersEditControllerImp second{std::make_unique<OnlineCostCentersStore>()};
    second.setCostCenter(c7);
    second.onInit();
    ASSERT_TRUE(waitFor([&] { return !second.isLoadingParents(); }));
    second.setIsActive(false);
    second.managerName.setText(QStringLiteral("سعد"));
    const QString path = QStringLiteral("/cost_centers/edit.php");
    second.editCostCenter();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(lastMessage(), QStringLiteral("تم تعديل المركز التكاليفي بنجاح"));
    ASSERT_EQ(requestsTo(path).size(), 1);
    // Parent 99 goes back unchanged, but its level is not known, so the level is sent as 0
    // although the center held 2. The form carries the id and no branch_id, unlike the one for
    // adding.
    EXPECT_EQ(requestsTo(path)[0].form,
              (QMap<QString, QString>{{"id", "7"}, {"code", "C-7"}, {"name_ar", "م C-7"}, {"name_en", "Retail"},
                                      {"parent_id", "99"}, {"level", "0"}, {"manager_name", "سعد"}, {"is_active", "0"},
                                      {"description", ""}}));
}

}  // namespace
