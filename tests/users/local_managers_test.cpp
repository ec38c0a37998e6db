/*
 * Runs the controllers for listing, adding and editing users against LocalManagersStore and checks
 * the myadmin table, the dialogs and the recorded navigation. Forms come from addForm or editForm,
 * are changed by the test and then submitted; most outcomes are checked right after submit, while
 * navigation may follow later and is awaited. Several tests count on ids starting at 1 and rising
 * in the order users are added. Dialogs and navigation calls are shared by the whole test, so
 * their order matters.
 */
#include "users_fixture.h"

#include "controller/managers/managers_add_controller.h"
#include "controller/managers/managers_edit_controller.h"
#include "controller/managers/managers_view_controller.h"
#include "data/data_source/local/managers_data/local_managers_store.h"
#include "data/model/managers_texts.h"
#include "core/localization/my_translation.h"

namespace {

class LocalManagersTest : public UsersTest {
protected:
    // The list as the screen opens it.
    std::unique_ptr<ManagersViewControllerImp> openList() {
        auto c = std::make_unique<ManagersViewControllerImp>(std::make_unique<LocalManagersStore>());
        // The tests read the list directly after this call, so they rely on the loading being
        // finished when onInit returns.
        c->onInit();
        return c;
    }
    static QStringList ids(const QList<ManagersModel>& list) {
        QStringList out;
        // A record without an id shows up as "?" and is not dropped, so it would upset the
        // comparison instead of passing unseen.
        for (const ManagersModel& m : list) out << m.id.value_or("?");
        return out;
    }
    std::unique_ptr<ManagersAddControllerImp> addForm(const QString& userName, const QString& name,
                                                           const QString& password = QStringLiteral("pw-12345")) {
        // The form is filled in but not submitted, which lets a test change flags, type or the
        // active switch first.
        auto c = std::make_unique<ManagersAddControllerImp>(std::make_unique<LocalManagersStore>());
        c->onInit();
        c->userName()->setText(userName);
        c->name()->setText(name);
        c->password()->setText(password);
        return c;
    }
    std::unique_ptr<ManagersEditControllerImp> editForm(const QString& id) {
        auto c = std::make_unique<ManagersEditControllerImp>(std::make_unique<LocalManagersStore>());
        // The form starts from the row as it is at this moment. A test that saves twice calls
        // editForm again so that the second form knows the first one's changes.
        c->start(ManagersModel::fromJson(row(QStringLiteral("id = ") + id)));
        return c;
    }
};

TEST_F(LocalManagersTest, SearchLooksAtDisplayNameAndIdWithoutCase) {
    for (int i = 1; i <= 21; ++i) addUser(QStringLiteral("login%1").arg(i), i == 5 ? "Adam" : QStringLiteral("Person"));
    addUser("x1y", "Nobody");  // id 22: the user name holds "1", the display name and id do not
    auto list = openList();
    ASSERT_EQ(list->statusRequest(), StatusRequest::success);
    ASSERT_EQ(list->data().size(), 22);
    list->search("1");
    // Every id with a 1 in it: 1, 10 to 19 and 21, twelve in all. Id 22 stays out although its
    // user name is "x1y".
    EXPECT_EQ(ids(list->shownData()), (QStringList{"1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "21"}));
    list->search("AD");
    EXPECT_EQ(ids(list->shownData()), QStringList{"5"});
    list->search("nobody");
    EXPECT_EQ(ids(list->shownData()), QStringList{"22"});
    list->search("x1y");
    EXPECT_TRUE(list->shownData().isEmpty());
    // An empty search lifts the filter and brings back all 22 rows.
    list->search("");
    EXPECT_EQ(list->shownData().size(), 22);
}

TEST_F(LocalManagersTest, UserNamesAreUniqueExactlyAndStoredTrimmed) {
    addUser("retired", "Old", "cashier", false);
    struct Case {
        QString typed;
        bool accepted;
        QString stored;
    };
    // In order: each case sees the rows the earlier ones added.
    const QList<Case> cases = {
        {" Sam ", true, "Sam"},
        {"Sam", false, {}},
        {"sam", true, "sam"},
        {"retired", false, {}},  // held by an inactive user
        {"Retired", true, "Retired"},
    };
    // Traced from the one "retired" row: " Sam " is stored as "Sam" (2 rows), so "Sam" clashes
    // (2); "sam" differs in case and passes (3); "retired" clashes (3); "Retired" passes (4).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Clears the dialogs of the previous case, so the title and message read below belong to
        // this one.
        dialogs->clear();
        const int before = count("SELECT COUNT(*) FROM myadmin");
        auto form = addForm(c.typed, "  Full Name ");
        form->submit();
        if (c.accepted) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM myadmin"), before + 1);
            const QVariantMap r = row(QStringLiteral("id = (SELECT MAX(id) FROM myadmin)"));
            EXPECT_EQ(r.value("user_name").toString(), c.stored);
            EXPECT_EQ(r.value("name").toString(), "Full Name");
            EXPECT_EQ(lastTitle(), txt("24"));
        } else {
            EXPECT_EQ(count("SELECT COUNT(*) FROM myadmin"), before);
            EXPECT_EQ(lastTitle(), txt("105"));
            EXPECT_EQ(lastMessage(), txt("380"));
            // Back at none, the form is ready for another try after the refusal.
            EXPECT_EQ(form->statusRequest(), StatusRequest::none);
            EXPECT_EQ(form->userName()->text(), c.typed);  // the form keeps its input
        }
    }
}

TEST_F(LocalManagersTest, AddedUserIsHashedAndTheListOpensASecondLater) {
    auto form = addForm("clerk", "Clerk", "pa ss");
    form->setFlag("can_export_data", true);
    form->submit();
    const QVariantMap r = row("user_name = 'clerk'");
    ASSERT_FALSE(r.isEmpty());
    // Two checks are needed: the first shows that the typed text was not stored as it is, the
    // second that what was stored still accepts it.
    EXPECT_NE(r.value("password").toString(), "pa ss");
    EXPECT_TRUE(PasswordHash::verify("pa ss", r.value("password").toString()));
    // Only the export flag was set by the test. The cashier type, the right to view prices and the
    // active state are the form's own defaults.
    EXPECT_EQ(r.value("user_type").toString(), "cashier");
    EXPECT_EQ(r.value("can_view_prices").toInt(), 1);
    EXPECT_EQ(r.value("can_export_data").toInt(), 1);
    EXPECT_EQ(r.value("is_active").toInt(), 1);
    // Must come before the wait: it shows that submit returns without navigating, so the success
    // message has time on screen before the list opens.
    EXPECT_TRUE(nav->calls.isEmpty());
    ASSERT_TRUE(waitFor([&] { return !nav->calls.isEmpty(); }, 3000));
    EXPECT_EQ(nav->calls.last().how, "offAll");
    EXPECT_EQ(nav->calls.last().route, "/localViewManagers");
}

TEST_F(LocalManagersTest, FieldRulesStopTheSave) {
    struct Case {
        QString userName, name, password;
    };
    // Blanks alone count as empty for both password and user name, and 51 characters is one too
    // many. The table starts empty, so a count of 0 after each case means that no case so far has
    // saved anything.
    for (const Case& c : QList<Case>{{"", "N", "p"}, {"u", "", "p"}, {"u", "N", ""}, {"u", "N", "   "},
                                     {QString(51, 'u'), "N", "p"}, {"   ", "N", "p"}}) {
        auto form = addForm(c.userName, c.name, c.password);
        form->submit();
        EXPECT_EQ(count("SELECT COUNT(*) FROM myadmin"), 0);
    }
    // The rule returns a message when the text breaks it and no value when it passes. The limit is
    // inclusive: 50 characters pass, 51 give the message ending in 50.
    EXPECT_EQ(*ManagersFormController::requiredRule(""), txt("79"));
    EXPECT_EQ(*ManagersFormController::requiredRule(QString(51, 'a')), txt("81") + " 50");
    EXPECT_FALSE(ManagersFormController::requiredRule(QString(50, 'a')).has_value());
}

TEST_F(LocalManagersTest, TypeTilesResetTheFlagsAndKeepTheActiveSwitch) {
    auto form = addForm("u", "N");
    EXPECT_EQ(form->selectedType(), "cashier");
    // Leaves cashier and comes back with an extra flag set on the way. The return must rebuild the
    // flags from the type, not add to what was ticked before.
    form->updatePermissions("accountant");
    form->setFlag("can_delete_items", true);
    form->setActive(false);
    form->updatePermissions("cashier");
    QStringList on;
    for (const QString& k : form->flagKeys())
        if (form->flag(k)) on << k;
    EXPECT_EQ(on, QStringList{"can_view_prices"});
    // The active switch is not part of what a type sets, so it survives both changes of type.
    EXPECT_FALSE(form->isActive());
    form->updatePermissions("admin");
    EXPECT_TRUE(form->flag("can_override_credit_limit"));
    // Goes from the type that has this flag to one without it, which shows that a type also takes
    // flags away.
    form->updatePermissions("stock");
    EXPECT_FALSE(form->flag("can_override_credit_limit"));
    // Changes whenever a flag is added to or removed from the form, so this number has to be kept
    // in step.
    EXPECT_EQ(form->flagKeys().size(), 13);
}

TEST_F(LocalManagersTest, EditKeepsTheHashWhenThePasswordStaysEmpty) {
    addUser("boss", "Boss", "admin");
    const QString id = addUser("clerk", "Clerk");
    // Read before the form is opened, to be compared with the stored value after a save that
    // changes only the name.
    const QString hashBefore = row("id = " + id).value("password").toString();
    auto form = editForm(id);
    form->name()->setText("Clerk Two");
    form->submit();
    EXPECT_EQ(row("id = " + id).value("name").toString(), "Clerk Two");
    EXPECT_EQ(row("id = " + id).value("password").toString(), hashBefore);
    EXPECT_EQ(lastMessage(), txt("25"));

    // Opened anew after the first save; this time a password is typed, and the stored hash has to
    // change with it.
    auto again = editForm(id);
    again->password()->setText("new one");
    again->submit();
    EXPECT_TRUE(PasswordHash::verify("new one", row("id = " + id).value("password").toString()));
}

TEST_F(LocalManagersTest, UnchangedSaveWritesNothingButATrailingBlankIsAChange) {
    const QString id = addUser("clerk", "Clerk");
    auto form = editForm(id);
    // Comparing the row's contents could not tell a skipped write from one that stored the same
    // values again; the change counter can.
    const int changes = totalChanges();
    form->submit();
    EXPECT_EQ(totalChanges(), changes);
    EXPECT_EQ(lastTitle(), txt("24"));
    EXPECT_EQ(lastMessage(), txt("35"));
    ASSERT_TRUE(waitFor([&] { return !nav->calls.isEmpty(); }));
    // An unchanged save still leaves the form for the list, by "off", where adding a user goes by
    // "offAll".
    EXPECT_EQ(nav->calls.last().how, "off");
    EXPECT_EQ(nav->calls.last().route, "/localViewManagers");

    auto blank = editForm(id);
    // The typed text is compared before trimming, so "Clerk " counts as a change and costs one
    // write, although the stored name ends up as "Clerk" again.
    blank->name()->setText("Clerk ");
    blank->submit();
    EXPECT_EQ(totalChanges(), changes + 1);
    EXPECT_EQ(row("id = " + id).value("name").toString(), "Clerk");
    EXPECT_EQ(lastMessage(), txt("25"));
}

TEST_F(LocalManagersTest, RenameOntoATakenNameIsRefused) {
    // The name's holder is inactive and still blocks it, just as when a user is added.
    addUser("taken", "Other", "cashier", false);
    const QString id = addUser("clerk", "Clerk");
    auto form = editForm(id);
    form->userName()->setText("taken");
    form->submit();
    EXPECT_EQ(lastTitle(), txt("105"));
    EXPECT_EQ(lastMessage(), txt("380"));
    EXPECT_EQ(form->statusRequest(), StatusRequest::none);
    EXPECT_EQ(row("id = " + id).value("user_name").toString(), "clerk");
    // Keeping one's own name is no clash.
    form->userName()->setText("clerk");
    form->name()->setText("Renamed");
    form->submit();
    EXPECT_EQ(row("id = " + id).value("name").toString(), "Renamed");
}

TEST_F(LocalManagersTest, DeactivationAsksFirstAndTheNextLoadShowsTheUserDisabled) {
    addUser("boss", "Boss", "admin");
    const QString id = addUser("clerk", "Clerk");
    auto list = openList();
    // Narrowed to the clerk on purpose: "Boss", id 1, can appear in the list afterwards only if
    // the deactivation also drops the search.
    list->search("Clerk");
    // Only asks. Nothing is written until the dialog is answered, and the answer "no" below leaves
    // the row active.
    list->requestDelete(id);
    ASSERT_EQ(dialogs->pending(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("14"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("15"));
    EXPECT_EQ(dialogs->lastRequest().confirmText, txt("16"));
    EXPECT_EQ(dialogs->lastRequest().cancelText, txt("17"));
    dialogs->answer(false);
    EXPECT_EQ(row("id = " + id).value("is_active").toInt(), 1);

    list->requestDelete(id);
    dialogs->answer(true);
    EXPECT_EQ(row("id = " + id).value("is_active").toInt(), 0);
    EXPECT_EQ(lastMessage(), txt("25"));
    EXPECT_EQ(ids(list->shownData()), QStringList{"1"});  // the whole list again, without the user
    // A fresh load reads the table again, so the deactivated user comes back, now marked inactive:
    // the row was kept, not deleted.
    list->getData();
    ASSERT_EQ(list->data().size(), 2);
    EXPECT_EQ(list->data().at(1).isActive, false);
}

TEST_F(LocalManagersTest, TheLastActiveAdministratorStays) {
    const QString boss = addUser("boss", "Boss", "admin");
    // An administrator too, but inactive, so this user must not count as the second one who would
    // allow the change.
    addUser("former", "Former", "admin", false);
    const QString clerk = addUser("clerk", "Clerk");
    struct Case {
        const char* what;
        std::function<void(ManagersEditControllerImp&)> change;
    };
    const QList<Case> refused = {
        {"into a cashier", [](ManagersEditControllerImp& f) { f.updatePermissions("cashier"); }},
        {"inactive", [](ManagersEditControllerImp& f) { f.setActive(false); }},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // A new form for each case, so the change from one refused case does not carry over into
        // the next.
        auto form = editForm(boss);
        c.change(*form);
        form->submit();
        EXPECT_EQ(lastMessage(), ManagersTexts::lastAdminMessage());
        EXPECT_EQ(row("id = " + boss).value("user_type").toString(), "admin");
        EXPECT_EQ(row("id = " + boss).value("is_active").toInt(), 1);
    }
    auto list = openList();
    // Called directly, this skips the question that requestDelete asks and goes straight to the
    // deactivation.
    list->deleteManagers(boss);
    EXPECT_EQ(lastMessage(), ManagersTexts::lastAdminMessage());
    EXPECT_EQ(row("id = " + boss).value("is_active").toInt(), 1);
    // Boss, Former and Clerk are all still listed after the refusal.
    EXPECT_EQ(list->data().size(), 3);

    // With a second active administrator both changes go through.
    auto promote = editForm(clerk);
    promote->updatePermissions("admin");
    promote->submit();
    // Stops here if the promotion failed; otherwise the deactivation below would be refused for
    // want of a second administrator and the cause would be hard to see.
    ASSERT_EQ(row("id = " + clerk).value("user_type").toString(), "admin");
    // This list was last used before the promotion, yet the change goes through, so the rule does
    // not rest on the rows the list had loaded.
    list->deleteManagers(boss);
    EXPECT_EQ(row("id = " + boss).value("is_active").toInt(), 0);
}

TEST_F(LocalManagersTest, AFailedDeactivationSaysSo) {
    auto list = openList();
    // No user was added, so id 404 matches no row. A deactivation that finds nobody has to be
    // reported as an error and not pass as success.
    list->deleteManagers("404");
    EXPECT_EQ(lastTitle(), txt("105"));
    EXPECT_EQ(lastMessage(), ManagersTexts::deleteFailedMessage());
}

TEST_F(LocalManagersTest, OnlyAdministratorsAddEditOrDeactivate) {
    const QString id = addUser("clerk", "Clerk");
    signInAs("accountant");
    auto list = openList();
    const auto denied = [&] {
        // Looks at the last dialog and then clears it, so each check needs a refusal of its own
        // and cannot pass on the one before.
        const bool was = dialogs->lastRequest().kind == DialogPresenter::Kind::PermissionDenied;
        dialogs->clear();
        return was;
    };
    list->goToAddManagers();
    EXPECT_TRUE(denied());
    list->goToEditManagers(list->data().first());
    EXPECT_TRUE(denied());
    list->deleteManagers(id);
    EXPECT_TRUE(denied());
    // None of the refused calls opened a page.
    EXPECT_TRUE(nav->calls.isEmpty());
    EXPECT_EQ(row("id = " + id).value("is_active").toInt(), 1);

    // The forms are built here without going through the list, which shows that submit checks the
    // role itself and does not rely on the buttons that lead to it.
    auto add = addForm("new", "New");
    add->submit();
    EXPECT_TRUE(denied());
    auto edit = editForm(id);
    edit->name()->setText("Changed");
    edit->submit();
    EXPECT_TRUE(denied());
    // The clerk is the only row: the refused form added none, and signing in under another role
    // does not create one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM myadmin"), 1);
    EXPECT_EQ(row("id = " + id).value("name").toString(), "Clerk");

    signInAs("admin");
    list->goToEditManagers(list->data().first());
    // Exactly one call, because the refused attempts above recorded none.
    ASSERT_EQ(nav->calls.size(), 1);
    EXPECT_EQ(nav->calls.last().route, "/localEditManagers");
    // The edit form reads its record from the route's arguments.
    ManagersEditControllerImp fromRoute{std::make_unique<LocalManagersStore>()};
    // Unlike editForm, nothing calls start here: onInit has to take the record from the navigation
    // that goToEditManagers just made, so that call must come first.
    fromRoute.onInit();
    EXPECT_EQ(fromRoute.managersModel().id, QString(id));
    EXPECT_EQ(fromRoute.userName()->text(), "clerk");
}

}  // namespace
