/*
 * Opens the real user-management pages, clicks and types in them, and checks what reaches the
 * tables, the database and the dialogs. Navigation goes through realNav, since the recording
 * navigator of the base fixture opens no pages. page<W>() is null when the current page has
 * another type, so it also tells which page is on top. After a click, settle() runs before the
 * widgets are read. Permission chips and branch texts are checked without a page, on cells built
 * straight from a ManagersModel.
 */
#include "screens_fixture.h"

#include "controller/managers/managers_view_controller.h"
#include "controller/managers/admin_route_guard.h"
#include "core/localization/my_translation.h"
#include "screen/local_screen/local_managers/local_managers_add.h"
#include "screen/local_screen/local_managers/local_managers_view.h"
#include "screen/online_screen/online_managers/online_managers_add.h"
#include "widget/general/custom_table_view_screen.h"
#include "widget/general/custom_text_form.h"
#include "widget/general/dropdown_field.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_button.h"
#include "widget/managers/managers_form_body.h"
#include "widget/managers/managers_list_content.h"
#include "widget/managers/managers_table_rows.h"
#include "widget/managers/permission_card.h"
#include "widget/managers/toggle_switch.h"
#include "widget/managers/user_type_tiles.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Keeps the order of the actions, so comparing the result checks the order of the chips as well.
QStringList chipTexts(const TableCell& cell) {
    QStringList out;
    for (const TableAction& a : cell.actions) out << a.text;
    return out;
}

TEST_F(UsersScreensTest, AddAUserThenFindAndDeactivateIt) {
    // Written straight to the database before the page opens, which gives the list its single row.
    addUser("boss", "Boss", "admin");
    realNav->offAllNamed("/localViewManagers");
    auto* list = page<LocalManagersView>();
    ASSERT_NE(list, nullptr);
    CustomTableViewScreen* screen = list->content()->list();
    EXPECT_EQ(screen->searchField()->placeholderText(), txt("60"));
    EXPECT_EQ(screen->addButton()->text(), txt("26"));
    EXPECT_EQ(screen->table()->rowCount(), 1);

    QTest::mouseClick(screen->addButton(), Qt::LeftButton);
    settle();
    auto* add = page<LocalManagersAdd>();
    ASSERT_NE(add, nullptr);
    ManagersFormBody* form = add->body();
    QTest::keyClicks(form->userNameField()->lineEdit(), "clerk");
    QTest::keyClicks(form->nameField()->lineEdit(), "Clerk Person");
    QTest::keyClicks(form->passwordField()->lineEdit(), "s3cret");
    EXPECT_EQ(form->passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
    QTest::mouseClick(form->tiles()->tile("accountant"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->tiles()->tile("accountant")->isChosen());
    ToggleSwitch* deleteItems = form->permissionCard()->switchOf("can_delete_items");
    ASSERT_NE(deleteItems, nullptr);
    EXPECT_FALSE(deleteItems->isChecked());
    QTest::mouseClick(deleteItems, Qt::LeftButton);
    settle();
    // The switch is looked up again instead of read through deleteItems, so the check holds even
    // if the card has replaced its switches.
    EXPECT_TRUE(form->permissionCard()->switchOf("can_delete_items")->isChecked());
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(lastMessage(), txt("25"));
    const QVariantMap saved = row("user_name = 'clerk'");
    EXPECT_EQ(saved.value("user_type").toString(), "accountant");
    EXPECT_EQ(saved.value("can_delete_items").toInt(), 1);
    // The test never touched this switch: the permission came with the accountant type, while
    // can_delete_items was set by hand. Both have to survive the save.
    EXPECT_EQ(saved.value("can_view_reports").toInt(), 1);

    // A second later the list comes back, with the new user in it.
    ASSERT_TRUE(waitFor([&] { return page<LocalManagersView>() != nullptr; }, 3000));
    // The earlier pointers belong to the page opened at the start, so list and screen are fetched
    // again from the current page.
    list = page<LocalManagersView>();
    EXPECT_EQ(realNav->stack(), QStringList{"/localViewManagers"});
    screen = list->content()->list();
    QTest::keyClicks(screen->searchField(), "clerk");
    CustomDataTable* table = screen->table();
    // Two users exist by now; the search leaves only the clerk, so row 0 is the right one to
    // delete.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->cellText(0, 3), "Clerk Person");
    EXPECT_EQ(table->cellText(0, 5), txt("723"));

    dialogs->clear();
    clickAction(table, 0, 7);  // delete
    // The click only asks. The deactivation follows once the question is answered with true.
    ASSERT_EQ(dialogs->pending(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, txt("15"));
    dialogs->answer(true);
    settle();
    // Deleting here keeps the row and sets is_active to 0.
    EXPECT_EQ(row("user_name = 'clerk'").value("is_active").toInt(), 0);

    // At the next load the user shows as disabled, its delete button off.
    realNav->offAllNamed("/localViewManagers");
    table = page<LocalManagersView>()->content()->list()->table();
    // The reopened page has no search text, so both users are listed: boss in row 0 and the
    // disabled clerk in row 1.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->cellText(1, 5), txt("350"));
    EXPECT_FALSE(table->rowAt(1)->cells.at(7).actions.first().enabled);
    EXPECT_TRUE(table->rowAt(0)->cells.at(7).actions.first().enabled);
}

TEST_F(UsersScreensTest, PermissionChipsShowThreeAndTheRestAsACount) {
    struct Case {
        QStringList flags;
        QStringList chips;
    };
    // The expected chips are written out in English, so the language has to be fixed before the
    // cells are built.
    setLanguage("en");
    // At most three permissions get a chip and the rest become a count: five flags give three
    // chips and "+2", four give "+1". The order is the cell's own, as can_update_stock is set
    // first and yet "Approve" leads.
    const QList<Case> cases = {
        {{}, {txt("1420")}},
        {{"can_view_prices", "can_apply_discount"}, {txt("1420")}},  // no chip for these
        {{"can_update_stock", "can_view_reports", "can_approve_invoice", "can_export_data", "can_add_items"},
         {"Approve", "Reports", txt("1360"), "+2"}},
        {{"can_update_stock", "can_view_reports", "can_approve_invoice", "can_export_data"},
         {"Approve", "Reports", txt("1360"), "+1"}},
        {{"can_view_all_branches", "can_edit_invoice"}, {txt("1419"), "Edit Inv."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags.join(",").toStdString());
        ManagersModel m;
        for (const QString& f : c.flags) m.setFlag(f, true);
        const TableCell cell = ManagersTableRows::permissionsCell(m);
        EXPECT_EQ(chipTexts(cell), c.chips);
        // Taken from the expected chips and not from the flags: the second case has two flags set
        // but shows the same single chip as no flags, and its tooltip has to be empty too.
        const bool none = c.chips == QStringList{txt("1420")};
        EXPECT_EQ(cell.actions.first().toolTip, none ? QString() : m.getPermissionsSummary());
    }
}

TEST_F(UsersScreensTest, OnlineBranchColumnAndCard) {
    setLanguage("en");
    ManagersModel all;
    all.setFlag("can_view_all_branches", true);
    // A branch name is set as well, to show that the all-branches flag wins over it.
    all.branchNameAr = "الشمال";
    EXPECT_EQ(ManagersTableRows::branchCell(all).text, txt("1349"));
    EXPECT_TRUE(ManagersTableRows::branchCell(all).bold);
    ManagersModel none;
    EXPECT_EQ(ManagersTableRows::branchCell(none).text, txt("457"));
    ManagersModel named;
    named.branchNameAr = "الشمال";
    named.branchNameEn = "North";
    // With both names present, the English one is chosen because the language is "en".
    EXPECT_EQ(ManagersTableRows::branchCell(named).text, "North");
    EXPECT_EQ(ManagersTableRows::columns(true).at(4), txt("95"));
    // The variant without the branch column has eight columns, so its delete button is at index 7,
    // where the first test clicks.
    EXPECT_EQ(ManagersTableRows::columns(false).size(), 8);

    // The server and its branch answer have to be ready before the page opens, because the page
    // then loads its branches.
    startServer();
    server->replyJson("/branches/viewbranches.php",
                      {{"status", "success"}, {"data", QJsonArray{QJsonObject{{"id", 2}, {"name_ar", "الشمال"}}}}});
    realNav->offAllNamed("/onlineAddManagers");
    auto* add = page<OnlineManagersAdd>();
    ASSERT_NE(add, nullptr);
    ManagersFormBody* form = add->body();
    // branchField() may still be null while the branches load, so it is tested before its combo
    // box is used.
    ASSERT_TRUE(waitFor([&] { return form->branchField() && form->branchField()->comboBox()->count() == 1; }));
    EXPECT_TRUE(form->branchCard()->isVisible());
    QTest::mouseClick(form->tiles()->tile("admin"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(form->branchCard()->isVisible());
    // Choosing admin had switched this permission on, so the click turns it off and the card
    // returns although the type is still admin. The card follows the permission, not the type.
    QTest::mouseClick(form->permissionCard()->switchOf("can_view_all_branches"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(form->branchCard()->isVisible());
}

TEST_F(UsersScreensTest, OnlyAdministratorsOpenTheUserAndLogRoutes) {
    signInAs("cashier");
    realNav->offAllNamed("/localHome");
    for (const char* route : {"/localViewManagers", "/localAddManagers", "/localEditManagers", "/local_login_log",
                              "/onlineViewManagers", "/onlineAddManagers", "/onlineEditManagers", "/online_login_log"}) {
        SCOPED_TRACE(route);
        dialogs->clear();
        // Each pass starts again from the home page, so a refused route is never compared with
        // what an earlier pass left open.
        realNav->offAllNamed("/localHome");
        realNav->to(QString::fromLatin1(route));
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);
        EXPECT_NE(realNav->currentRoute(), QString::fromLatin1(route));
        // The refusal has to come before the page is built; a registered controller would mean
        // that the page had already been started.
        EXPECT_FALSE(Services::isRegisteredNamed("ManagersViewControllerImp"));
        EXPECT_FALSE(Services::isRegisteredNamed("LoginLogController"));
    }
    prefs().remove("id");  // nobody signed in: back to the sign-in page
    // Without a stored id the guard names the sign-in route to go to.
    EXPECT_EQ(AdminRouteGuard::refusal(false), "/systemLogin");

    signInAs("admin");
    realNav->offAllNamed("/localViewManagers");
    // The same route opens for an administrator, which shows that the refusals above came from the
    // user type and not from a broken route.
    EXPECT_EQ(realNav->currentRoute(), "/localViewManagers");
    EXPECT_NE(page<LocalManagersView>(), nullptr);
}

}  // namespace

namespace {

// The menu opens a page on top of the ones below it, so the list may open
// again while its earlier visit still lies in the stack.
TEST_F(UsersScreensTest, TheListShowsTheRowsOfTheMomentItOpens) {
    addUser("boss", "Boss", "admin");
    realNav->offAllNamed("/localViewManagers");
    settle();
    ASSERT_NE(page<LocalManagersView>(), nullptr);
    EXPECT_EQ(page<LocalManagersView>()->content()->list()->table()->rowCount(), 1);

    addUser("clerk", "Clerk");  // written elsewhere (another window, a restore)
    // to() puts the home page on top instead of clearing the stack, so the first list, still
    // showing one row, lies below when the list is opened again.
    realNav->to("/localHome");
    settle();
    realNav->to("/localViewManagers");
    settle();
    auto* again = page<LocalManagersView>();
    ASSERT_NE(again, nullptr);
    // The count has to reach 2, boss and clerk; rows kept from the first visit would leave it at
    // 1.
    ASSERT_TRUE(waitFor([&] { return again->content()->list()->table()->rowCount() == 2; }));
}

}  // namespace
