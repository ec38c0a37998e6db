/*
 * Checks what signing out removes, what it keeps and where it leaves the window, both by a direct
 * call and through the question that the account menu raises. signIn() fills the preferences with
 * session keys, permission flags and unrelated settings; expectSignedOut() then looks for the
 * first two to be gone and the third to be untouched. The navigator must end with the login page
 * alone, actually shown by the stack widget. The last test covers the other account menu items,
 * which push a page instead of ending the session.
 */
#include "layout_fixture.h"

#include "core/shared/main_layout_actions.h"
#include "core/localization/my_translation.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QAbstractButton>

namespace {

class SignOutTest : public LayoutTest {
protected:
    // The last name belongs to no particular feature: it makes sure that a flag the application
    // does not list is removed as well, because its name starts with "can_".
    const QStringList flags = {"can_view_all_branches", "can_transfer_stock", "can_update_stock", "can_add_items",
                               "can_delete_items", "can_view_reports", "can_edit_invoice", "can_delete_invoice",
                               "can_approve_invoice", "can_manage_customers", "can_manage_suppliers", "can_view_prices",
                               "can_apply_discount", "can_export_data", "can_override_credit_limit",
                               "can_something_newer"};
    // Two names guard the edges of the "can_" match. "cannot_be_a_flag" starts with "can" but has
    // no underscore after it, and "scan_mode" holds "can_" but not at its start; both must
    // survive.
    const QStringList kept = {"mode", "api_url", "lang", "zoom_level", "link_zatca", "branch_id", "selected_branch_id",
                              "selected_branch_name", "selected_branch_location", "session_lock_enabled",
                              "favorites_local", "cannot_be_a_flag", "scan_mode", "desktop_device_id"};

    // Kept names are written last and with their own value, so a name that was also a session key
    // would show up as a failure in expectSignedOut().
    void signIn() {
        for (const QString& k : MainLayoutActions::sessionKeys()) prefs().setString(k, "x");
        for (const QString& k : flags) prefs().setBool(k, true);
        for (const QString& k : kept) prefs().setString(k, "kept");
    }
    void expectSignedOut() {
        for (const QString& k : MainLayoutActions::sessionKeys()) EXPECT_FALSE(prefs().contains(k)) << k.toStdString();
        for (const QString& k : flags) EXPECT_FALSE(prefs().contains(k)) << k.toStdString();
        for (const QString& k : kept) EXPECT_EQ(prefs().getString(k), "kept") << k.toStdString();
        expectOnlyTheSignInPage();
    }
    // Not merely an empty history: the sign-in page is built and is what the
    // window shows, and nothing lies beneath it.
    void expectOnlyTheSignInPage() {
        EXPECT_EQ(nav->stack(), QStringList{"/systemLogin"});
        EXPECT_EQ(nav->currentRoute(), QStringLiteral("/systemLogin"));
        // The ASSERT below leaves just this helper, not the calling test, but it does keep the
        // null page from being used in the lines after it.
        QWidget* page = nav->currentPage();
        ASSERT_NE(page, nullptr) << "a blank window";
        QWidget* shown = stack->currentWidget();
        // The stack may show the page itself or a wrapper around it, so an ancestor of the page is
        // accepted too.
        EXPECT_TRUE(shown == page || (shown && shown->isAncestorOf(page)));
    }
};

TEST_F(SignOutTest, RemovesTheSessionAndEveryFlagKeepsEverythingElseAndLeavesOnlyTheLogin) {
    signIn();
    // Two screens are opened first, so that history left behind by the sign-out would be noticed.
    nav->to("/localHome");
    nav->to("/kitPage");
    MainLayoutActions::signOut(MainLayoutActions::sessionKeys());
    expectSignedOut();
    // The back action cannot return to the screens before it, nor leave the
    // window without a page.
    nav->back();
    expectOnlyTheSignInPage();
}

TEST_F(SignOutTest, AsksFirstAndNoChangesNothing) {
    signIn();
    nav->to("/kitPage");
    MainLayoutActions::askSignOut(MainLayoutActions::sessionKeys());
    ASSERT_EQ(dialogs->count(), 1);
    const auto r = dialogs->lastRequest();
    EXPECT_EQ(r.title, txt("14"));
    EXPECT_EQ(r.message, txt("15"));
    EXPECT_EQ(r.confirmText, txt("16"));
    EXPECT_EQ(r.cancelText, txt("17"));
    // Answering no must leave the session keys, the flag and the page as they were.
    dialogs->answer(false);
    for (const QString& k : MainLayoutActions::sessionKeys()) EXPECT_TRUE(prefs().contains(k));
    EXPECT_TRUE(prefs().contains("can_view_reports"));
    EXPECT_EQ(nav->stack(), QStringList{"/kitPage"});
}

TEST_F(SignOutTest, LogoutFromTheAccountMenuOfAFrameThatIsTheCurrentPage) {
    signIn();
    QList<AppRoute> routes;
    for (const QString& name : kitRoutes())
        routes.append({name, "TestPage", BindingKind::None, {}, framedTestPageOf("TestPage", name), {}});
    // This one route builds a real frame, so the account menu under test belongs to a page that
    // the navigator itself creates and removes.
    routes.append({"/kitFrame", "KitFrame", BindingKind::None, {},
                   [](const QVariant&) -> QWidget* { return new CustomOnlineMainLayout(new QWidget, {.title = "Kit"}); },
                   {}});
    nav->setRoutes(routes);
    nav->to("/onlineHome");
    nav->to("/kitFrame");
    stack->resize(1200, 700);
    stack->show();
    auto* frame = qobject_cast<MainLayout*>(nav->currentPage());
    ASSERT_NE(frame, nullptr);
    // A QPointer turns null when its object is deleted, which lets the last check ask about the
    // frame without touching freed memory.
    QPointer<MainLayout> alive(frame);

    MenuDropdown* menu = frame->openAccountMenu();
    QStringList items;
    for (QAbstractButton* b : menu->items()) items.append(b->text());
    EXPECT_EQ(items, (QStringList{txt("329"), txt("440"), txt("1900"), txt("11")}));
    // Logout is the last of the four items. The sign-out it starts removes the very frame that
    // owns this menu.
    QTest::mouseClick(menu->items().last(), Qt::LeftButton);
    settle();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, "logout");
    dialogs->answer(true);
    settle();
    expectSignedOut();
    EXPECT_TRUE(alive.isNull());  // the frame went with its route
}

TEST_F(SignOutTest, AccountMenuOpensTheSystemsRoutesOnTop) {
    struct Case {
        AppSystem system;
        int item;
        QString route;
    };
    // Item numbers are positions in the account menu; 0 to 2 open pages, and 3 is the logout
    // covered above.
    const QList<Case> cases = {{AppSystem::Local, 0, "/localSettings"},  {AppSystem::Local, 1, "/localBackup"},
                               {AppSystem::Local, 2, "/localAboutPage"}, {AppSystem::Online, 0, "/onlineSettings"},
                               {AppSystem::Online, 1, "/onlineBackup"},  {AppSystem::Online, 2, "/onlineAboutPage"}};
    for (const Case& c : cases) {
        // Resets the history for each case, so the expected stack is exactly two entries deep.
        nav->offAllNamed("/kitPage");
        // The cast gives the conditional a common type, since pointers to two sibling classes do
        // not convert to each other. The frame stands outside the navigator and is owned by this
        // pointer.
        std::unique_ptr<MainLayout> frame(c.system == AppSystem::Local
                                              ? static_cast<MainLayout*>(new CustomLocalMainLayout(new QWidget))
                                              : new CustomOnlineMainLayout(new QWidget));
        frame->resize(1200, 600);
        frame->show();
        QTest::mouseClick(frame->openAccountMenu()->items().at(c.item), Qt::LeftButton);
        settle();
        EXPECT_EQ(nav->stack(), (QStringList{"/kitPage", c.route}));
    }
}

}  // namespace
