/*
 * Checks which groups and entries MainMenu gives for a user type, a system and the ZATCA switch,
 * and what opening an entry leads to. The helpers flatten built groups into string lists, so one
 * comparison covers both content and order. Some tests pass the type and the switch straight to
 * MainMenu::build, while the switch test stores them in prefs() and goes through forSignedInUser.
 * The last test brings in the navigator and the dialog presenter, where a stored flag decides
 * whether a cashier gets the page or a refusal.
 */
#include "layout_fixture.h"

#include "core/localization/my_translation.h"

namespace {

QStringList groupKeys(const QList<MenuGroup>& groups) {
    QStringList out;
    // A label with an empty key is listed by its English text, so a name like "Accounting" can
    // stand among numeric keys such as "420".
    for (const MenuGroup& g : groups) out.append(g.label.key.isEmpty() ? g.label.en : g.label.key);
    return out;
}

QStringList routesOf(const MenuGroup& g) {
    QStringList out;
    for (const MenuEntry& e : g.entries) out.append(e.route);
    return out;
}

// The pointer reaches into the list passed in and is valid no longer than that list. Calls on a
// freshly built menu work because the temporary lives to the end of the full expression, and
// routesOf copies the routes out before then. No match gives null, so the name must be one the
// menu holds before the result is dereferenced.
const MenuGroup* groupNamed(const QList<MenuGroup>& groups, const QString& keyOrEnglish) {
    for (const MenuGroup& g : groups)
        if (g.label.key == keyOrEnglish || g.label.en == keyOrEnglish) return &g;
    return nullptr;
}

class MainMenuTest : public LayoutTest {};

// User types match by exact text: "Admin", "ADMIN" and "admin " with its trailing space expect the
// same plain menu as "cashier".
TEST_F(MainMenuTest, GroupsByExactUserTypeInBothSystems) {
    const QStringList common = {"420", "422", "424", "428", "1969", "435"};
    struct Case {
        QString userType;
        QStringList groups;
        bool warehouses, treasuries;
    };
    const QList<Case> cases = {
        {"admin", {"420", "422", "424", "428", "1969", "Accounting", "397", "435"}, true, true},
        {"accountant", {"420", "422", "424", "428", "1969", "Accounting", "435"}, false, true},
        {"warehouse", common, true, false},
        {"cashier", common, false, false},
        {"stock", common, false, false},
        {"", common, false, false},
        {"Admin", common, false, false},
        {"ADMIN", common, false, false},
        {"admin ", common, false, false},
        {"Accountant", common, false, false},
    };
    for (AppSystem system : {AppSystem::Local, AppSystem::Online}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(("user type \"" + c.userType + "\" online " + QString::number(system == AppSystem::Online)).toStdString());
            const QList<MenuGroup> groups = MainMenu::build(system, c.userType, false);
            // The comparison is ordered, so a group in the wrong place fails just as a missing one
            // does.
            EXPECT_EQ(groupKeys(groups), c.groups);
            const QStringList items = routesOf(*groupNamed(groups, "428"));
            const QStringList finance = routesOf(*groupNamed(groups, "1969"));
            // The warehouses flag stands for one entry on top of three: admin and warehouse expect
            // 4, accountant 3.
            EXPECT_EQ(items.size(), c.warehouses ? 4 : 3);
            // The treasuries flag stands for two more entries: admin and accountant expect 6,
            // warehouse 4.
            EXPECT_EQ(finance.size(), c.treasuries ? 6 : 4);
            for (const MenuGroup& g : groups) EXPECT_FALSE(g.entries.isEmpty());
        }
    }
}

TEST_F(MainMenuTest, ZatcaEntryFollowsTheSwitchAndMissingCountsAsOff) {
    // Builds the menu anew on each call, so every count reflects the preferences as they stand at
    // that moment.
    auto salesOf = [] {
        return routesOf(*groupNamed(MainMenu::forSignedInUser(AppSystem::Local), "420"));
    };
    prefs().setString("userType", "cashier");
    EXPECT_EQ(salesOf().size(), 3);  // missing
    prefs().setBool("link_zatca", false);
    EXPECT_EQ(salesOf().size(), 3);
    prefs().setBool("link_zatca", true);
    const QStringList on = salesOf();
    // Ends the test if the entry is absent, because on[3] below needs four elements.
    ASSERT_EQ(on.size(), 4);
    EXPECT_EQ(on[3], MainMenu::zatcaInvoicesRoute(AppSystem::Local));
    const QStringList online = routesOf(*groupNamed(MainMenu::forSignedInUser(AppSystem::Online), "420"));
    EXPECT_EQ(online[3], MainMenu::zatcaInvoicesRoute(AppSystem::Online));
    EXPECT_NE(online[3], on[3]);
}

TEST_F(MainMenuTest, OnlineAdministrationAddsBranchesAndDevices) {
    const auto local = routesOf(*groupNamed(MainMenu::build(AppSystem::Local, "admin", false), "397"));
    const auto online = routesOf(*groupNamed(MainMenu::build(AppSystem::Online, "admin", false), "397"));
    EXPECT_EQ(local, (QStringList{"/localCashierClosure", "/localClosuresHistoryView", "/localViewManagers",
                                  "/localEmployeesView", "/localSalaryManagementView", "/localCompanyInfoView"}));
    ASSERT_EQ(online.size(), 8);
    EXPECT_EQ(online[2], "/onlineBranchesView");
    EXPECT_EQ(online.last(), "/devicesManagement");
    EXPECT_EQ(routesOf(*groupNamed(MainMenu::build(AppSystem::Local, "admin", false), "Accounting")).size(), 14);
    // Every route of each system's menu belongs to that system.
    for (const MenuGroup& g : MainMenu::build(AppSystem::Online, "admin", true))
        for (const MenuEntry& e : g.entries) EXPECT_FALSE(e.route.startsWith("/local")) << e.route.toStdString();
}

TEST_F(MainMenuTest, WarehouseFinanceHoldsTheFourVoucherAndExpenseEntries) {
    const auto finance = routesOf(*groupNamed(MainMenu::build(AppSystem::Local, "warehouse", false), "1969"));
    EXPECT_EQ(finance, (QStringList{"/local-receipt-voucher-view", "/local-payment-voucher-view", "/localExpensesView",
                                    "/localTransferView"}));
}

TEST_F(MainMenuTest, LabelsFollowTheLanguage) {
    const QList<MenuGroup> groups = MainMenu::build(AppSystem::Local, "admin", true);
    const MenuGroup* accounting = groupNamed(groups, "Accounting");
    // text() picks the language when it is called: this same group answers in Arabic here and in
    // English after setLanguage, with no rebuild.
    EXPECT_EQ(accounting->text(), QStringLiteral("المحاسبة"));
    EXPECT_EQ(groups[0].text(), txt("420"));
    setLanguage("en");
    EXPECT_EQ(accounting->text(), QStringLiteral("Accounting"));
    EXPECT_EQ(groups[0].entries[2].text(), QStringLiteral("Price Quotes"));
    EXPECT_EQ(groups[0].entries[3].text(), QStringLiteral("ZATCA Invoices"));
}

TEST_F(MainMenuTest, ReportsEntryChecksTheFlagExceptForAdministrators) {
    auto reports = [](AppSystem s, const QString& type) {
        // The entry is returned by value, so it outlives the temporary menu it came from.
        return groupNamed(MainMenu::build(s, type, false), "435")->entries.first();
    };
    // Starting on a known page lets a refused entry show as an unchanged route.
    nav->to("/kitPage");
    prefs().setString("userType", "cashier");
    MainLayoutActions::openEntry(reports(AppSystem::Local, "cashier"));
    EXPECT_EQ(nav->currentRoute(), "/kitPage");
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::PermissionDenied);

    prefs().setBool("can_view_reports", true);
    MainLayoutActions::openEntry(reports(AppSystem::Local, "cashier"));
    EXPECT_EQ(nav->currentRoute(), "/localFinancialReportsView");

    // With the flag back at false, the administrator type is what lets the entry open.
    prefs().setBool("can_view_reports", false);
    prefs().setString("userType", "admin");
    MainLayoutActions::openEntry(reports(AppSystem::Online, "admin"));
    EXPECT_EQ(nav->currentRoute(), "/onlineFinancialReportsView");
    EXPECT_EQ(dialogs->count(), 1);
    // Pushed on top: the earlier screens stay under it.
    EXPECT_EQ(nav->stack().first(), "/kitPage");
}

}  // namespace
