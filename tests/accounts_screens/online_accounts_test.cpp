/*
 * Checks the tree, add and edit controllers against the fake server, from the requests they send
 * to the state they end in. Replies arrive later, so the open helpers wait for the first load, and
 * after a save or delete a test waits before it looks at the result. A reply has to be registered
 * before the call that fetches it. Saves of both forms go to the add address, and an edit also
 * sends the id.
 */
#include "controller/accounts/accounts_add_controller.h"
#include "controller/accounts/accounts_edit_controller.h"
#include "controller/accounts/accounts_tree_controller.h"
#include "data/data_source/remote/accounts/online_accounts_store.h"
#include "online_accounts_fixture.h"

namespace {

class OnlineAccountsControllersTest : public OnlineAccountsTest {
protected:
    std::unique_ptr<AccountsTreeController> openTree() {
        auto c = std::make_unique<AccountsTreeController>(std::make_unique<OnlineAccountsStore>());
        c->onInit();
        // EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(waitFor([&] { return c->statusRequest() != StatusRequest::loading; }));
        return c;
    }
    std::unique_ptr<AccountsAddControllerImp> openAdd() {
        auto c = std::make_unique<AccountsAddControllerImp>(std::make_unique<OnlineAccountsStore>());
        c->onInit();
        // Waits for the accounts themselves, since the proposed code and the parent list depend on
        // them.
        EXPECT_TRUE(waitFor([&] { return !requestsTo(QStringLiteral("/accounts/view.php")).isEmpty() && !c->allAccounts().isEmpty(); }));
        return c;
    }
    // index is a position in chart, not an id: 7 opens 3000, whose id is 8.
    std::unique_ptr<AccountsEditControllerImp> openEdit(int index) {
        auto c = std::make_unique<AccountsEditControllerImp>(std::make_unique<OnlineAccountsStore>());
        c->setRecordForTest(chart().at(index).toObject().toVariantMap());
        c->loadParentAccounts();
        EXPECT_TRUE(waitFor([&] { return !c->allAccounts().isEmpty(); }));
        return c;
    }
    // Waits for the save's answer: the form leaves loading.
    bool saved(const AccountFormController& c) {
        // Call it right after the save. A form that is not loading makes it return true at once,
        // as after a refusal that sends nothing.
        return waitFor([&] { return c.statusRequest() != StatusRequest::loading; });
    }
};

TEST_F(OnlineAccountsControllersTest, LoadAppliesTheFiltersAndClearingTurnsActiveOnlyBackOnWithAReload) {
    auto c = openTree();
    ASSERT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_EQ(requestsTo(QStringLiteral("/accounts/view.php")).first().form.value(QStringLiteral("user_type")), QStringLiteral("admin"));
    // Active only from the first load: 1300 is hidden, the inactive 1200 stays for 1210, after its active sibling.
    EXPECT_EQ(drawn(c->rootAccounts()), QStringLiteral("1000(1100(1110(1111)) 1200(1210)) 3000(3100)"));
    // Index 3 is 1111, whose balance the server sends as the text 12.5.
    EXPECT_DOUBLE_EQ(c->accounts().at(3).currentBalance.value_or(0), 12.5);

    c->toggleShowFinal();
    // Final accounts in a flat list. 1300 is inactive and still appears, because the toggle
    // switches active-only off.
    EXPECT_EQ(codes(c->rootAccounts()), (QStringList{"1111", "1210", "1300", "3100"}));
    c->search(QStringLiteral("zz"));
    // Counted just before clearing, so the one extra request below is the reload.
    const int loads = int(requestsTo(QStringLiteral("/accounts/view.php")).size());
    c->clearFilters();
    EXPECT_TRUE(c->showActiveOnly());
    EXPECT_FALSE(c->showFinalOnly());
    EXPECT_EQ(c->searchQuery(), QString());
    ASSERT_TRUE(waitFor([&] { return c->statusRequest() == StatusRequest::success; }));
    EXPECT_EQ(requestsTo(QStringLiteral("/accounts/view.php")).size(), loads + 1);
    EXPECT_FALSE(codes(c->filteredAccounts()).contains(QStringLiteral("1300")));
}

TEST_F(OnlineAccountsControllersTest, LoadStatesFollowTheReply) {
    struct LoadCase {
        QJsonObject reply;
        StatusRequest status;
    };
    // A status of empty and a success with no records end differently, though both leave the tree
    // bare. In the last case the id x1 is not a number.
    const QList<LoadCase> cases = {{{{"status", "empty"}}, StatusRequest::empty},
                                   {{{"status", "success"}, {"data", QJsonArray{}}}, StatusRequest::success},
                                   {{{"status", "error"}}, StatusRequest::failure},
                                   // A record the model cannot read fails the load instead of escaping the reply handler.
                                   {{{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", "x1"}, {"code", "1000"}}}}},
                                    StatusRequest::failure}};
    for (const LoadCase& lc : cases) {
        server->replyJson("/accounts/view.php", lc.reply);
        auto c = openTree();
        EXPECT_EQ(c->statusRequest(), lc.status);
        EXPECT_TRUE(c->rootAccounts().isEmpty());
    }
}

TEST_F(OnlineAccountsControllersTest, DeleteRefusalKeepsTheTreeAndSuccessDropsTheAccount) {
    auto c = openTree();
    server->replyJson("/accounts/delete.php", {{"status", "failure"}});
    // Id 7 is 1300, which the active-only filter hides, so the checks look in accounts and not in
    // the filtered list.
    c->deleteAccount(QStringLiteral("7"));
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->shown().last().request.kind, DialogPresenter::Kind::Error);
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("فشل حذف الحساب"));
    EXPECT_EQ(c->accounts().size(), 9);
    EXPECT_EQ(requestsTo(QStringLiteral("/accounts/delete.php")).last().form.value(QStringLiteral("id")), QStringLiteral("7"));

    server->replyJson("/accounts/delete.php", {{"status", "success"}});
    c->deleteAccount(QStringLiteral("7"));
    // The refusal's dialog is still counted, so the second answer is there once the count passes
    // 1.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 1; }));
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("تم حذف الحساب بنجاح"));
    EXPECT_FALSE(codes(c->accounts()).contains(QStringLiteral("1300")));
}

TEST_F(OnlineAccountsControllersTest, AddSendsTheFormWithoutABranchInTheCandidatesAndKeepsTheFormUnlessSuccess) {
    // With the switch off the form sends journal_auto as 0, checked further down.
    prefs().setBool(QStringLiteral("journal_auto_opening_balance"), false);
    auto c = openAdd();
    EXPECT_FALSE(requestsTo(QStringLiteral("/accounts/view.php")).first().form.contains(QStringLiteral("branch_id")));
    // The top codes are 1000 and 3000, and the proposal goes past the highest one instead of
    // filling the gap at 2000.
    EXPECT_EQ(c->code.text(), QStringLiteral("4000"));
    // Main accounts only, and the inactive 1200 is among them.
    EXPECT_EQ(codes(c->parentAccounts()), (QStringList{"1000", "1100", "1110", "1200", "3000"}));
    c->onParentChanged(2);
    // Id 2 is 1100 at level 1 with the child 1110, so the next code is 1120 at level 2.
    EXPECT_EQ(c->code.text(), QStringLiteral("1120"));
    EXPECT_EQ(c->level(), 2);
    c->nameAr.setText(QStringLiteral("بنك"));
    c->nameEn.setText(QStringLiteral("Bank"));

    // A server message is shown as it came; without one the form's own text appears. A status
    // other than success, such as pending, counts as a refusal.
    struct Refused {
        QJsonObject reply;
        const char* shown;
    };
    const QList<Refused> refusals = {{{{"status", "error"}}, "فشل إضافة الحساب"},
                                     {{{"status", "error"}, {"message", "الرمز مستخدم"}}, "الرمز مستخدم"},
                                     {{{"status", "pending"}}, "فشل إضافة الحساب"}};
    for (const Refused& r : refusals) {
        server->replyJson("/accounts/add.php", r.reply);
        c->addAccount();
        ASSERT_TRUE(saved(*c));
        EXPECT_EQ(c->statusRequest(), StatusRequest::none);
        EXPECT_EQ(dialogs->shown().last().request.kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(dialogs->shown().last().request.message, QString::fromUtf8(r.shown));
        EXPECT_EQ(c->nameEn.text(), QStringLiteral("Bank"));
    }
    const FakeCompanyServer::Request sent = requestsTo(QStringLiteral("/accounts/add.php")).last();
    EXPECT_EQ(sent.form.value(QStringLiteral("opening_balance")), QStringLiteral("0"));
    EXPECT_EQ(sent.form.value(QStringLiteral("journal_auto")), QStringLiteral("0"));
    EXPECT_EQ(sent.form.value(QStringLiteral("parent_id")), QStringLiteral("2"));
    EXPECT_EQ(sent.form.value(QStringLiteral("level")), QStringLiteral("2"));
    EXPECT_EQ(sent.form.value(QStringLiteral("user_id")), QStringLiteral("9"));

    server->replyJson("/accounts/add.php", {{"status", "success"}});
    // The same form is sent again, which works because a refusal left its fields in place.
    c->addAccount();
    ASSERT_TRUE(saved(*c));
    EXPECT_EQ(c->statusRequest(), StatusRequest::success);
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("تم إضافة الحساب بنجاح"));
}

TEST_F(OnlineAccountsControllersTest, EditSendsATopParentAsEmptyAndNothingWithoutAChange) {
    auto top = openEdit(7);  // 3000
    // 3100 stands below 3000, so it cannot become its parent.
    EXPECT_FALSE(codes(top->parentAccounts()).contains(QStringLiteral("3100")));
    top->editAccount();
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("لا توجد تغييرات"));
    EXPECT_TRUE(requestsTo(QStringLiteral("/accounts/add.php")).isEmpty());

    top->nameEn.setText(QStringLiteral("Owners' Equity"));
    server->replyJson("/accounts/add.php", {{"status", "error"}});
    top->editAccount();
    ASSERT_TRUE(saved(*top));
    EXPECT_EQ(top->statusRequest(), StatusRequest::none);
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("فشل تعديل الحساب"));
    const FakeCompanyServer::Request sent = requestsTo(QStringLiteral("/accounts/add.php")).last();
    EXPECT_EQ(sent.form.value(QStringLiteral("id")), QStringLiteral("8"));
    // value also gives an empty string for a missing key, so contains is needed to prove the field
    // was sent.
    EXPECT_TRUE(sent.form.contains(QStringLiteral("parent_id")));
    EXPECT_EQ(sent.form.value(QStringLiteral("parent_id")), QString());
    EXPECT_FALSE(sent.form.contains(QStringLiteral("journal_auto")));

    server->replyJson("/accounts/add.php", {{"status", "success"}});
    // No new edit is needed: after the refusal the form still counts as changed.
    top->editAccount();
    ASSERT_TRUE(saved(*top));
    EXPECT_EQ(top->statusRequest(), StatusRequest::success);
    EXPECT_EQ(dialogs->shown().last().request.message, QStringLiteral("تم تعديل الحساب بنجاح"));
}

}  // namespace
