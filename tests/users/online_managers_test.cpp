/*
 * Runs the managers list, add and edit controllers against a fake company server and checks both
 * ends: the form fields that arrive there, and the dialogs, navigation and status that follow. The
 * fixture scripts the branch and user lists before each test, while a test scripts its own add,
 * edit or delete answer before it triggers the call. Every controller gets its own
 * OnlineManagersStore, so what one does reaches another only through shared services and the
 * server's scripted answers. Replies arrive asynchronously, so results are awaited with waitFor on
 * a status, a request count or a dialog before they are read.
 */
#include "users_fixture.h"

#include "data/model/managers_texts.h"
#include "controller/managers/managers_add_controller.h"
#include "controller/managers/managers_edit_controller.h"
#include "controller/managers/managers_view_controller.h"
#include "data/data_source/remote/managers_data/online_managers_store.h"
#include "core/localization/my_translation.h"
#include "support/client_replies.h"

#include <QTest>

#include <QUrlQuery>

namespace {

const QString kView = QStringLiteral("/managers/viewmanagers.php");
const QString kAdd = QStringLiteral("/managers/addmanagers.php");
const QString kEdit = QStringLiteral("/managers/editmanagers.php");
const QString kDelete = QStringLiteral("/managers/deletemanagers.php");
const QString kBranches = QStringLiteral("/branches/viewbranches.php");

class OnlineManagersTest : public UsersTest {
protected:
    // The form fields of a request in the order they went out.
    static QStringList sentOrder(const FakeCompanyServer::Request& r) {
        // queryItems() returns the pairs in body order and keeps repeated keys, so a field sent
        // twice would appear twice here and break an equality check on the list.
        QStringList keys;
        for (const auto& item : QUrlQuery(QString::fromUtf8(r.body)).queryItems()) keys << item.first;
        return keys;
    }
    void SetUp() override {
        // The base SetUp has to run first because startServer passes on the preferences. The
        // server pointer is null until startServer has run, so replies can be scripted only after
        // it.
        UsersTest::SetUp();
        startServer();
        // One id is a number and the other a text, and each branch has a name in one language
        // only, so the branch loader meets both shapes in every test.
        server->replyJson(kBranches, {{"status", "success"},
                                      {"data", QJsonArray{QJsonObject{{"id", 2}, {"name_ar", "الشمال"}},
                                                          QJsonObject{{"id", "3"}, {"name_en", "South"}}}}});
        server->replyJson(kView, {{"status", "success"}, {"data", users()}});
    }
    // The id may be a number or a text: user(7, "cashier") gives the user name "u7", branch 2 and
    // is_active as the text "1". The password contains "argon2", which a test below searches for
    // in the outgoing body.
    static QJsonObject user(const QJsonValue& id, const QString& type, bool active = true) {
        return {{"id", id},           {"user_name", QString("u%1").arg(id.toVariant().toString())},
                {"name", "Someone"},  {"password", "$argon2id$v=19$secret-hash"},
                {"user_type", type},  {"branch_id", 2},
                {"is_active", active ? "1" : "0"}};
    }
    // The order matters: tests take index 0 as administrator 1 and index 1 as cashier 7. User 1 is
    // the only active administrator, which the last-administrator test depends on.
    static QJsonArray users() { return {user(1, "admin"), user(7, "cashier")}; }

    std::unique_ptr<ManagersAddControllerImp> addForm() {
        auto c = std::make_unique<ManagersAddControllerImp>(std::make_unique<OnlineManagersStore>());
        c->onInit();
        // onInit starts the branch load, and the wait keeps a test from submitting before the
        // branches are there. EXPECT is used because a fatal ASSERT needs a function returning
        // void, and this one returns the controller.
        EXPECT_TRUE(waitFor([&] { return !c->branches().isEmpty(); }));
        // The outer blanks are part of the test data: the user name is expected to arrive as
        // "newbie", while the password keeps its blanks.
        c->userName()->setText("  newbie ");
        c->name()->setText("New Person");
        c->password()->setText(" p w ");
        return c;
    }
    // Returns as soon as loading ends, whether it succeeded or failed, so a caller has to check
    // the status or the size before it indexes data().
    std::unique_ptr<ManagersViewControllerImp> openList() {
        auto c = std::make_unique<ManagersViewControllerImp>(std::make_unique<OnlineManagersStore>());
        c->onInit();
        EXPECT_TRUE(waitFor([&] { return !c->isLoading(); }));
        return c;
    }
    std::unique_ptr<ManagersEditControllerImp> editForm(const ManagersModel& record) {
        auto c = std::make_unique<ManagersEditControllerImp>(std::make_unique<OnlineManagersStore>());
        c->start(record);
        EXPECT_TRUE(waitFor([&] { return c->branchesMixin().isBranchesLoaded(); }));
        return c;
    }
    // Each match overwrites the one before, so the last request in requests() order wins. Without
    // a match a default-constructed Request comes back, and a check that a field is absent would
    // pass on it; wait for the request count first.
    FakeCompanyServer::Request lastTo(const QString& path) {
        FakeCompanyServer::Request out;
        for (const auto& r : server->requests())
            if (r.path == path) out = r;
        return out;
    }
};

TEST_F(OnlineManagersTest, WithoutBranchSaveStopsAtTheBranchBeforeAnyFieldRule) {
    auto form = addForm();
    form->userName()->setText("");  // a field rule would refuse this too
    EXPECT_TRUE(form->showsBranchCard());
    form->submit();
    // Read without waiting: the refusal has to be on screen by the time submit returns, before a
    // request could go out.
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(lastTitle(), txt("105"));
    EXPECT_EQ(lastMessage(), txt("1355"));
    EXPECT_EQ(server->count(kAdd), 0);
    form->setBranchId(QString(""));  // the empty text is no branch either
    form->submit();
    EXPECT_EQ(lastMessage(), txt("1355"));
    EXPECT_EQ(server->count(kAdd), 0);
}

TEST_F(OnlineManagersTest, AllBranchTypesHideTheCardYetSendTheBranchChosenBefore) {
    server->replyJson(kAdd, {{"status", "success"}});
    // chosen is the branch held before the type is picked, with nullopt for no choice. sent is the
    // branch_id expected on the server, where no choice becomes an empty text.
    struct Case {
        QString type;
        std::optional<QString> chosen;
        QString sent;
    };
    for (const Case& c : QList<Case>{{"admin", QString("2"), "2"}, {"stock", QString("3"), "3"}, {"admin", std::nullopt, ""}}) {
        SCOPED_TRACE(c.type.toStdString());
        auto form = addForm();
        // The branch is set before the type, so updatePermissions has a chance to drop it; the
        // check on branchId() below shows that it is only hidden, not cleared.
        form->setBranchId(c.chosen);
        form->updatePermissions(c.type);
        EXPECT_FALSE(form->showsBranchCard());
        EXPECT_EQ(form->branchId(), c.chosen);
        // The third case has no branch and still goes out, unlike in the test above, because these
        // types cover all branches.
        form->submit();
        ASSERT_TRUE(waitFor([&] { return form->statusRequest() != StatusRequest::loading; }));
        const auto sent = lastTo(kAdd);
        EXPECT_EQ(sent.form.value("branch_id"), c.sent);
        EXPECT_EQ(sent.form.value("usertype"), c.type);
        EXPECT_EQ(sent.form.value("can_view_all_branches"), "1");
        EXPECT_EQ(sent.form.value("username"), "newbie");
        EXPECT_EQ(sent.form.value("name"), "New Person");
        EXPECT_EQ(sent.form.value("password"), " p w ");  // exactly as typed
        EXPECT_EQ(sent.form.value("is_active"), "1");
        // The 21 fields are five leading ones, the 15 entries of flagKeys() and is_active. A new
        // permission flag raises this number.
        EXPECT_EQ(sent.form.size(), 21);
        const QStringList expected =
            QStringList{"username", "name", "password", "usertype", "branch_id"} + ManagersModel::flagKeys() + QStringList{"is_active"};
        EXPECT_EQ(sentOrder(sent), expected);
    }
}

TEST_F(OnlineManagersTest, AFailMessageShowsWordForWord) {
    // Arabic, a long dash and angle quotes are mixed here, so a lost encoding or a rewording on
    // the way to the dialog would show.
    server->replyJson(kAdd, {{"status", "fail"}, {"message", "اسم المستخدم مستخدم — try «another»"}});
    auto form = addForm();
    form->setBranchId(QString("2"));
    form->submit();
    ASSERT_TRUE(waitFor([&] { return form->statusRequest() != StatusRequest::loading; }));
    // A "fail" answer is a refusal the user can correct, so the status returns to none and the
    // typed text stays, blanks included. The "error" answer further down ends in failure instead.
    EXPECT_EQ(form->statusRequest(), StatusRequest::none);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(lastTitle(), txt("105"));
    EXPECT_EQ(lastMessage(), "اسم المستخدم مستخدم — try «another»");
    EXPECT_EQ(form->userName()->text(), "  newbie ");

    server->replyJson(kAdd, {{"status", "error"}});
    form->submit();
    // This depends on submit having set loading before it returns; a status still at none from the
    // first attempt would end the wait at once.
    ASSERT_TRUE(waitFor([&] { return form->statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(form->statusRequest(), StatusRequest::failure);
}

TEST_F(OnlineManagersTest, ServerUsersLoseTheirPasswordHashes) {
    auto list = openList();
    ASSERT_EQ(list->statusRequest(), StatusRequest::success);
    ASSERT_EQ(list->data().size(), 2);
    for (const ManagersModel& m : list->data()) {
        EXPECT_FALSE(m.password.has_value());
        EXPECT_TRUE(m.toJson().value("password").isNull());
    }
    // An unchanged password is never sent back.
    server->replyJson(kEdit, {{"status", "success"}});
    auto form = editForm(list->data().at(1));
    // Some field has to change, since an edit without changes sends nothing.
    form->name()->setText("Renamed");
    form->submit();
    // Once the count is 1, lastTo returns a real request, so the two absence checks below cannot
    // pass on an empty one.
    ASSERT_TRUE(waitFor([&] { return server->count(kEdit) == 1; }));
    EXPECT_FALSE(lastTo(kEdit).form.contains("password"));
    EXPECT_FALSE(QString::fromUtf8(lastTo(kEdit).body).contains("argon2"));
}

TEST_F(OnlineManagersTest, EditSendsThePasswordOnlyWhenTyped) {
    server->replyJson(kEdit, {{"status", "success"}});
    auto list = openList();
    const ManagersModel clerk = list->data().at(1);
    auto form = editForm(clerk);
    // The server sent branch_id as the number 2; the form holds it as text.
    EXPECT_EQ(form->branchId(), QString("2"));
    form->password()->setText("fresh");
    form->submit();
    ASSERT_TRUE(waitFor([&] { return server->count(kEdit) == 1; }));
    const auto sent = lastTo(kEdit);
    EXPECT_EQ(sent.form.value("id"), "7");
    EXPECT_EQ(sent.form.value("password"), "fresh");
    EXPECT_EQ(sent.form.value("branch_id"), "2");
    // The same order as for an add, with id in front. The password has its place after the name
    // only when one was typed.
    const QStringList expected = QStringList{"id", "username", "name", "password", "usertype", "branch_id"} +
                                 ManagersModel::flagKeys() + QStringList{"is_active"};
    EXPECT_EQ(sentOrder(sent), expected);
    // The list opens, loads, and only then says so.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(lastMessage(), txt("25"));
    // Fatal on purpose: last() on an empty list is undefined.
    ASSERT_FALSE(nav->calls.isEmpty());
    EXPECT_EQ(nav->calls.last().how, "offAll");
    EXPECT_EQ(nav->calls.last().route, "/onlineViewManagers");
}

TEST_F(OnlineManagersTest, UnchangedEditSendsNothingAndANewBranchIsAChange) {
    auto list = openList();
    auto form = editForm(list->data().at(1));
    form->submit();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_EQ(lastTitle(), txt("24"));
    EXPECT_EQ(lastMessage(), txt("35"));
    // A count of zero right after submit could also mean a request still on its way, so the test
    // waits until nothing is in flight.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(form.get()); }));
    EXPECT_EQ(server->count(kEdit), 0);

    server->replyJson(kEdit, {{"status", "success"}});
    // The record came with branch 2, so 3 alone makes the form differ; name, type and flags stay
    // untouched.
    form->setBranchId(QString("3"));
    form->submit();
    ASSERT_TRUE(waitFor([&] { return server->count(kEdit) == 1; }));
    EXPECT_EQ(lastTo(kEdit).form.value("branch_id"), "3");
}

TEST_F(OnlineManagersTest, TheLastActiveAdministratorStays) {
    auto list = openList();
    // User 1 is the only administrator in the loaded list, and the refusal is expected by the time
    // the call returns.
    list->deleteManagers("1");
    EXPECT_EQ(lastMessage(), ManagersTexts::lastAdminMessage());
    EXPECT_EQ(server->count(kDelete), 0);

    auto form = editForm(list->data().at(0));
    form->updatePermissions("cashier");
    // With a branch set, a missing branch cannot be what stops the submit, which leaves the
    // last-administrator rule.
    form->setBranchId(QString("2"));
    form->submit();
    ASSERT_TRUE(waitFor([&] { return form->statusRequest() != StatusRequest::loading; }));
    EXPECT_EQ(lastMessage(), ManagersTexts::lastAdminMessage());
    EXPECT_EQ(server->count(kEdit), 0);

    // Another active administrator on the server: the change goes through.
    server->replyJson(kView, {{"status", "success"}, {"data", QJsonArray{user(1, "admin"), user(9, "admin")}}});
    server->replyJson(kEdit, {{"status", "success"}});
    // The form itself has not changed since its refusal. It passes now because submit looks at the
    // users the server lists at that moment, where user 9 is a second active administrator.
    form->submit();
    ASSERT_TRUE(waitFor([&] { return server->count(kEdit) == 1; }));
}

TEST_F(OnlineManagersTest, DeleteRemovesOnSuccessAndAFailedDeleteSaysSo) {
    auto list = openList();
    // Neither user matches this text, so a filter is still set when the delete succeeds; the check
    // on shownData() at the end shows that it no longer applies.
    list->search("zzz");
    server->replyJson(kDelete, {{"status", "fail"}, {"message", "in use"}});
    list->deleteManagers("7");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(lastTitle(), txt("105"));
    // The dialog joins a fixed text and the server's reason, so each part is checked by itself.
    EXPECT_TRUE(lastMessage().startsWith(ManagersTexts::deleteFailedMessage()));
    EXPECT_TRUE(lastMessage().contains("in use"));
    EXPECT_EQ(list->data().size(), 2);
    EXPECT_EQ(lastTo(kDelete).form.value("id"), "7");

    // Without this the next wait would be satisfied by the dialog of the failed delete.
    dialogs->clear();
    server->replyJson(kDelete, {{"status", "success"}});
    list->deleteManagers("7");
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(lastMessage(), txt("25"));
    // The server's scripted list still holds both users, so the row was taken out locally and not
    // by a reload.
    ASSERT_EQ(list->shownData().size(), 1);  // the whole list again
    EXPECT_EQ(list->shownData().first().id, QString("1"));
}

TEST_F(OnlineManagersTest, ListStatesAndOnlyTheNewestLoadShows) {
    // script sets the server's answer and has to run before the list opens; what only labels the
    // failure output.
    struct Case {
        const char* what;
        std::function<void()> script;
        StatusRequest expected;
    };
    const QList<Case> cases = {
        {"refused", [&] { server->replyJson(kView, {{"status", "fail"}}); }, StatusRequest::failure},
        {"server error", [&] { server->replyStatus(kView, 500); }, StatusRequest::serverFailure},
        {"data not a list", [&] { server->replyJson(kView, {{"status", "success"}, {"data", 5}}); }, StatusRequest::failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script();
        auto list = openList();
        EXPECT_EQ(list->statusRequest(), c.expected);
        EXPECT_TRUE(list->shownData().isEmpty());
    }
    // A first load that never answers, overtaken by a second that does.
    server->replyNever(kView);
    ManagersViewControllerImp list{std::make_unique<OnlineManagersStore>()};
    list.getData();
    // Three loads from the loop plus this one make 4, so another case in the loop raises the
    // number. The wait also ensures that the request has arrived under the "never" script before
    // the script changes.
    ASSERT_TRUE(waitFor([&] { return server->count(kView) == 4; }));
    server->replyJson(kView, {{"status", "success"}, {"data", users()}});
    list.getData();
    ASSERT_TRUE(waitFor([&] { return list.statusRequest() == StatusRequest::success; }));
    // The first request ends by its time limit meanwhile.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(&list); }, 8000));
    // The older request has ended without an answer by now, and its late end must not replace the
    // newer success or its two rows.
    EXPECT_EQ(list.statusRequest(), StatusRequest::success);
    EXPECT_EQ(list.data().size(), 2);
}

TEST_F(OnlineManagersTest, OnlyAdministratorsAddOrSave) {
    signInAs("cashier", "7");
    auto form = addForm();
    // A branch is set so that the refusal can only come from the user type, not from a missing
    // branch.
    form->setBranchId(QString("2"));
    form->submit();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    auto list = openList();
    dialogs->clear();
    list->goToAddManagers();
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
    list->deleteManagers("7");
    // Both controllers are drained first, so that the zero counts below cannot miss a request
    // still on its way.
    ASSERT_TRUE(waitFor([&] { return ClientReplies::noneInFlight(list.get()) && ClientReplies::noneInFlight(form.get()); }));
    EXPECT_EQ(server->count(kAdd) + server->count(kDelete), 0);
    EXPECT_TRUE(nav->calls.isEmpty());
}

}  // namespace
