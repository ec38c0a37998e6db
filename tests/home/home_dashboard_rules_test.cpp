/*
 * Checks what the dashboard controller decides from the user type, the language, the search text,
 * the category and the clock, without opening a page. The tests sign a user in through the
 * preferences, start a controller over the local store and read its answers back. The controller
 * is a registered service, so a test that needs a second one removes the first before starting it.
 * The expected lists are compared with their order, which is the order on the screen.
 */
#include "home_fixture.h"

namespace {

using HomeDashboardRules = HomeTest;

TEST_F(HomeDashboardRules, EachUserTypeSeesItsTilesCardsAndCategories) {
    struct Case {
        QString userType;
        QList<HomeKpi> tiles;
        QStringList cards;  // English titles, grid order
        QStringList categories;
        bool loginHistory;
    };
    // These lists are joined in grid order, so a card in the wrong place fails just as a missing
    // one does. The accountant gets 7 + 8 = 15 cards, the administrator 7 + 6 + 6 = 19 and the
    // cashier 7 + 1 = 8.
    const QStringList sales{"New Sale", "Sales Invoices", "Sales Returns", "Customers", "Add Customer",
                            "Receipt Vouchers", "Payment Vouchers"};
    const QStringList buying{"New Purchase", "Purchase Invoices", "Suppliers", "Products", "Categories", "Stock"};
    const QList<HomeKpi> all{HomeKpi::TodaySales, HomeKpi::DeferredInvoices, HomeKpi::MonthPurchases, HomeKpi::LowStock,
                             HomeKpi::Treasury};
    const QStringList accountantCards = sales + QStringList{"New Purchase", "Purchase Invoices", "Suppliers", "Products",
                                                            "Treasuries", "Banks", "Financial Reports", "Tax Report"};
    const QStringList adminCards = sales + buying +
                                   QStringList{"Treasuries", "Banks", "Financial Reports", "Tax Report", "Settings", "Backup"};
    // User types are matched with their exact case: "admin" has everything, while "Admin" is
    // treated like the unknown "manager" and the empty type. Those three get no figures and only
    // the Products card, under All and Products.
    const QList<Case> cases = {
        {"admin", all, adminCards,
         {"All", "Sales", "Purchases", "Customers", "Products", "Financial", "Reports", "Settings"}, true},
        {"accountant", all, accountantCards,
         {"All", "Sales", "Purchases", "Customers", "Products", "Financial", "Reports"}, false},
        {"cashier", {HomeKpi::TodaySales, HomeKpi::DeferredInvoices}, sales + QStringList{"Products"},
         {"All", "Sales", "Customers", "Products", "Financial"}, false},
        {"stock", {HomeKpi::MonthPurchases, HomeKpi::LowStock}, buying, {"All", "Purchases", "Products"}, false},
        {"warehouse", {HomeKpi::MonthPurchases, HomeKpi::LowStock}, buying, {"All", "Purchases", "Products"}, false},
        {"Admin", {}, {"Products"}, {"All", "Products"}, false},
        {"manager", {}, {"Products"}, {"All", "Products"}, false},
        {"", {}, {"Products"}, {"All", "Products"}, false},
    };
    setLanguage("en");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType.toStdString());
        signIn(c.userType);
        auto* home = startController<LocalHomeStore>();
        QList<HomeKpi> tiles;
        for (const HomeKpiTile& t : home->kpiTiles()) tiles.append(t.kpi);
        EXPECT_EQ(tiles, c.tiles);
        EXPECT_EQ(titles(home->allItems()), c.cards);
        QStringList categories;
        for (const HomeCategoryEntry& e : home->dashboardCategories()) categories.append(e.title);
        EXPECT_EQ(categories, c.categories);
        EXPECT_EQ(home->showsLoginHistory(), c.loginHistory);
        // The next case signs in another user, and its controller must start from that user's
        // preferences.
        Services::remove<HomeDashboardController>(true);
    }
    // A missing user type is the empty one.
    prefs().remove("userType");
    // English is still set from before the loop, so the one card reads "Products" here too.
    auto* home = startController<LocalHomeStore>();
    EXPECT_TRUE(home->kpiTiles().isEmpty());
    EXPECT_EQ(titles(home->allItems()), QStringList{"Products"});
}

TEST_F(HomeDashboardRules, SearchAndCategoryFilterTogether) {
    setLanguage("en");
    signIn("admin");
    auto* home = startController<LocalHomeStore>();
    // The search ignores case: "SALE" finds the three titles that contain "sale" in some spelling.
    home->filterItems("SALE");
    EXPECT_EQ(titles(home->filteredItems()), (QStringList{"New Sale", "Sales Invoices", "Sales Returns"}));
    // A card must pass both the search and the category. None of the customer cards has "sale" in
    // its title, so nothing is left, though each filter alone finds cards.
    home->selectCategory("customers");
    EXPECT_TRUE(home->filteredItems().isEmpty());
    EXPECT_EQ(home->getCurrentCategoryTitle(), QString("Customers"));
    // Clearing the search keeps the chosen category, so the customer cards come back and not all
    // 19. Suppliers is one of them.
    home->clearSearch();
    EXPECT_EQ(home->searchQuery(), QString());
    EXPECT_EQ(titles(home->filteredItems()), (QStringList{"Customers", "Add Customer", "Suppliers"}));
    // Plain substring without trimming: a leading blank matches inside titles only.
    home->selectCategory("all");
    home->filterItems(" sale");
    EXPECT_EQ(titles(home->filteredItems()), QStringList{"New Sale"});
    // The heading for "all" is longer than the entry in the category list, which reads just "All".
    EXPECT_EQ(home->getCurrentCategoryTitle(), QString("All Functions"));
}

// Suppliers is listed under the customers category, which a warehouse user does not have. The
// search therefore finds it under All, where a new controller starts, and loses it under
// purchases.
TEST_F(HomeDashboardRules, StockUsersFindSuppliersOnlyUnderAll) {
    setLanguage("en");
    signIn("warehouse");
    auto* home = startController<LocalHomeStore>();
    home->filterItems("supp");
    EXPECT_EQ(titles(home->filteredItems()), QStringList{"Suppliers"});
    home->selectCategory("purchases");
    EXPECT_TRUE(home->filteredItems().isEmpty());
}

TEST_F(HomeDashboardRules, GreetingFollowsTheHourAndTheLanguage) {
    struct Case {
        QTime time;
        const char* en;
        const char* ar;
    };
    // The times stand on both sides of each limit: morning ends before 12:00 and afternoon before
    // 18:00. Arabic has one greeting for afternoon and evening, so only its change at noon can be
    // seen.
    const QList<Case> cases = {
        {QTime(0, 0), "Good Morning", "صباح الخير"},
        {QTime(11, 59), "Good Morning", "صباح الخير"},
        {QTime(12, 0), "Good Afternoon", "مساء الخير"},
        {QTime(17, 59), "Good Afternoon", "مساء الخير"},
        {QTime(18, 0), "Good Evening", "مساء الخير"},
        {QTime(23, 59), "Good Evening", "مساء الخير"},
    };
    signIn("cashier");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        // The greeting needs no figures, so the test does not wait for them. The language is
        // switched twice on the same controller, which must follow it at each call.
        auto* home = startController<LocalHomeStore>(QDateTime(QDate(2024, 5, 15), c.time), false);
        setLanguage("en");
        EXPECT_EQ(home->getGreeting(), QString(c.en));
        setLanguage("ar");
        EXPECT_EQ(home->getGreeting(), QString::fromUtf8(c.ar));
        Services::remove<HomeDashboardController>(true);
    }
}

TEST_F(HomeDashboardRules, ClockTicksFromItsSourceAndStopsWithTheRoute) {
    signIn("cashier");
    QDateTime t(QDate(2024, 5, 15), QTime(9, 5, 7));
    // The clock reads t by reference, so a new value of t is what the next tick shows. The
    // controller must be gone before t goes out of scope, which the removal at the end sees to.
    auto* home = Services::put<HomeDashboardController>(new HomeDashboardController(std::make_unique<LocalHomeStore>(), [&t] { return t; }));
    EXPECT_EQ(home->currentTime(), QString("09:05:07"));
    EXPECT_EQ(home->currentDate(), QString("2024-05-15"));
    EXPECT_TRUE(home->isClockRunning());
    t = QDateTime(QDate(2024, 5, 16), QTime(0, 0, 1));
    // The new time appears only after the running clock has read its source again. The date must
    // move with it past midnight.
    ASSERT_TRUE(waitFor([&] { return home->currentTime() == "00:00:01"; }, 2500));
    EXPECT_EQ(home->currentDate(), QString("2024-05-16"));
    home->onClose();
    EXPECT_FALSE(home->isClockRunning());
    Services::remove<HomeDashboardController>(true);
}

TEST_F(HomeDashboardRules, NameFallsBackByLanguage) {
    signIn("cashier");
    // signIn stores a name, so it has to be taken out for the fallback to show.
    prefs().remove("name");
    setLanguage("en");
    EXPECT_EQ(startController<LocalHomeStore>()->displayName(), QString("User"));
    Services::remove<HomeDashboardController>(true);
    setLanguage("ar");
    EXPECT_EQ(startController<LocalHomeStore>()->displayName(), QString("المستخدم"));
}

}  // namespace
