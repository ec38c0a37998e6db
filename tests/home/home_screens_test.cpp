/*
 * Drives the dashboard pages as a user does, with key presses and mouse clicks, and checks what
 * the widgets show and which route ends on top. Most tests open the local dashboard through the
 * navigator and work on the view it returns. That view belongs to the open page, so a test that
 * leaves for good has to open it again. The last test does the same for the online dashboard
 * against a company server that holds back one reply.
 */
#include "home_fixture.h"
#include "core/functions/app_clock.h"

#include "screen/local_screen/home/local_home.h"
#include "screen/online_screen/home/online_home.h"
#include "widget/home/home_card_grid.h"
#include "widget/home/home_card_tile.h"
#include "widget/home/home_dashboard_view.h"
#include "widget/home/home_kpi_strip.h"
#include "widget/home/home_kpi_tile_view.h"
#include "widget/home/home_sidebar.h"
#include "widget/home/home_sidebar_entry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <set>

namespace {

class HomeScreens : public HomeTest {
protected:
    // The stack is shown at a fixed size, so the tiles have real positions for the clicks and the
    // geometry checks.
    void SetUp() override {
        HomeTest::SetUp();
        stack->resize(1400, 900);
        stack->show();
    }
    // A wrong page is recorded as a failure and gives null, so callers assert on the result before
    // they use it.
    HomeDashboardView* openLocal() {
        nav->to("/localHome");
        auto* page = qobject_cast<LocalHome*>(nav->currentPage());
        EXPECT_NE(page, nullptr);
        return page ? page->dashboard() : nullptr;
    }
    static QStringList shownCards(HomeDashboardView* v) {
        QStringList out;
        for (HomeCardTile* t : v->grid()->cards()) out.append(t->title());
        return out;
    }
    // Null means that this user has no tile for the figure or that the tiles are not there yet.
    static HomeKpiTileView* tileView(HomeDashboardView* v, HomeKpi kpi) {
        for (HomeKpiTileView* t : v->kpiStrip()->tiles())
            if (t->tile().kpi == kpi) return t;
        return nullptr;
    }
};

TEST_F(HomeScreens, TypingPickingAndClearingFilterTheCards) {
    setLanguage("en");
    signIn("admin");
    HomeDashboardView* v = openLocal();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->grid()->cards().size(), 19);
    // This asks whether the button itself was hidden, so the answer does not depend on its parents
    // being visible.
    EXPECT_TRUE(v->clearButton()->isHidden());

    // The keys go to the field one at a time, so the filter has to follow the typing, with no
    // button to start it.
    QTest::keyClicks(v->searchField(), "SALE");
    EXPECT_EQ(shownCards(v), (QStringList{"New Sale", "Sales Invoices", "Sales Returns"}));
    EXPECT_EQ(v->countBadge()->text(), QString("3 items"));
    EXPECT_EQ(v->shownEmptyState(), nullptr);
    EXPECT_FALSE(v->clearButton()->isHidden());

    // Entries are found by their key and not by their title, so this works in both languages.
    HomeSidebarEntry* customers = v->sidebar()->entry("customers");
    ASSERT_NE(customers, nullptr);
    QTest::mouseClick(customers, Qt::LeftButton);
    EXPECT_TRUE(customers->isSelected());
    EXPECT_FALSE(v->sidebar()->entry("all")->isSelected());
    EXPECT_EQ(v->contentTitle()->text(), QString("Customers"));
    // The search text still holds, and no customer card contains "sale". The empty state takes the
    // place of the cards and the badge counts what is left, not the whole category.
    ASSERT_NE(v->shownEmptyState(), nullptr);
    EXPECT_EQ(v->emptyTitle()->text(), QString("No Results"));
    EXPECT_EQ(v->countBadge()->text(), QString("0 items"));

    // The button empties the field and the filter behind it but leaves the category, so three
    // cards return and not 19.
    QTest::mouseClick(v->clearButton(), Qt::LeftButton);
    EXPECT_EQ(v->searchField()->text(), QString());
    EXPECT_EQ(shownCards(v), (QStringList{"Customers", "Add Customer", "Suppliers"}));
    EXPECT_EQ(v->shownEmptyState(), nullptr);
}

TEST_F(HomeScreens, TilesCardsAndTheChipOpenTheirScreensOverTheDashboard) {
    signIn("admin");
    // The page works out today for itself, so the sale is dated by the program's clock and not by
    // the fixture's fixed day.
    addSale(12.5, AppClock::now());
    HomeDashboardView* v = openLocal();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(waitFor([&] { return v->kpiStrip()->tiles().size() == 5; }));
    HomeKpiTileView* sales = tileView(v, HomeKpi::TodaySales);
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(sales->valueText(), QString("12.50"));
    EXPECT_NE(sales->currencyImage(), nullptr);
    // Low stock is a count and not an amount, so its tile has no currency picture.
    EXPECT_EQ(tileView(v, HomeKpi::LowStock)->currencyImage(), nullptr);

    struct Case {
        // The widget is looked up when its case runs, not when the table is built, so a tile
        // replaced in the meantime is not clicked through an old pointer.
        std::function<QWidget*()> target;
        QString route;
    };
    // Card 12 is Stock: the seven sales cards take 0 to 6, and the purchase cards follow from 7,
    // with Stock as the sixth of them.
    const QList<Case> cases = {
        {[&] { return static_cast<QWidget*>(tileView(v, HomeKpi::TodaySales)); }, "/localSalesInvoiceView"},
        {[&] { return static_cast<QWidget*>(tileView(v, HomeKpi::Treasury)); }, "/local-treasury-view"},
        {[&] { return static_cast<QWidget*>(v->grid()->cards().at(12)); }, "/localStockView"},
        {[&] { return static_cast<QWidget*>(v->loginHistoryChip()); }, "/local_login_log"},
        {[&] { return static_cast<QWidget*>(v->newInvoiceButton()); }, "/localSalesInvoiceAdd"},
        {[&] { return static_cast<QWidget*>(v->reportsButton()); }, "/localFinancialReportsView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        QWidget* w = c.target();
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        // The whole stack is compared, because the dashboard must stay open underneath for the way
        // back.
        EXPECT_EQ(nav->stack(), (QStringList{"/localHome", c.route}));
        nav->back();
        settle();
        // Every case starts from the dashboard, so the test stops here if going back failed.
        ASSERT_EQ(nav->currentRoute(), QString("/localHome"));
    }
    EXPECT_FALSE(v->loginHistoryChip()->isHidden());
}

TEST_F(HomeScreens, ReportsNeedTheFlagUnlessAdministrator) {
    signIn("cashier");
    HomeDashboardView* v = openLocal();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->loginHistoryChip()->isHidden());
    // Without the flag the click opens a dialog and the route stays. The flag is read at the
    // click, so setting it works on the page that is already open, and the dialog count remains at
    // 1. An administrator gets through without it, as the test before this one shows.
    QTest::mouseClick(v->reportsButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs->count(), 1);
    EXPECT_EQ(nav->currentRoute(), QString("/localHome"));
    prefs().setBool("can_view_reports", true);
    QTest::mouseClick(v->reportsButton(), Qt::LeftButton);
    EXPECT_EQ(nav->currentRoute(), QString("/localFinancialReportsView"));
    EXPECT_EQ(dialogs->count(), 1);
}

TEST_F(HomeScreens, StripShowsPlaceholdersThenOnlyTheUsersTiles) {
    struct Case {
        QString userType;
        int tiles;
    };
    for (const Case& c : {Case{"cashier", 2}, Case{"stock", 2}, Case{"warehouse", 2}, Case{"accountant", 5},
                          Case{"Admin", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.userType.toStdString());
        signIn(c.userType);
        HomeDashboardView* v = openLocal();
        ASSERT_NE(v, nullptr);
        // Checked straight after opening, before the figures have been waited for. The strip is
        // visible at this point even for a user who will get no tiles, and hides only once the
        // figures are loaded.
        EXPECT_EQ(v->kpiStrip()->placeholderCount(), HomeKpiStrip::kPlaceholders);
        EXPECT_FALSE(v->kpiStrip()->isHidden());
        ASSERT_TRUE(waitFor([&] { return v->controller()->kpiLoaded(); }));
        EXPECT_EQ(v->kpiStrip()->tiles().size(), c.tiles);
        EXPECT_EQ(v->kpiStrip()->placeholderCount(), 0);
        EXPECT_EQ(v->kpiStrip()->isHidden(), c.tiles == 0);
        // Leaves the dashboard completely, so the next user gets a new page instead of the one
        // built for the last user.
        nav->offAllNamed("/kitPage");
        settle();
    }
}

TEST_F(HomeScreens, GridColumnsFollowTheContentWidth) {
    signIn("admin");
    HomeDashboardView* v = openLocal();
    ASSERT_NE(v, nullptr);
    struct Case {
        int width;
        int columns;
        double aspect;
    };
    // The widths 1199 and 1200 stand on both sides of a step: one pixel more gives a seventh
    // column and a wider tile shape.
    for (const Case& c : {Case{499, 3, 1.0}, Case{650, 4, 1.0}, Case{899, 5, 1.05}, Case{1199, 6, 1.1},
                          Case{1200, 7, 1.15}}) {
        SCOPED_TRACE(c.width);
        v->grid()->resize(c.width, 2000);
        EXPECT_EQ(v->grid()->columnCount(), c.columns);
        std::set<int> xs;
        // Cards in one column share their x, so the number of different values is the number of
        // columns really laid out. With 19 cards, even seven columns are filled.
        for (HomeCardTile* t : v->grid()->cards()) xs.insert(t->x());
        EXPECT_EQ(int(xs.size()), c.columns);
        const QRect first = v->grid()->cards().first()->geometry();
        // Tile sizes are whole pixels, so the ratio can only be met closely.
        EXPECT_NEAR(double(first.width()) / first.height(), c.aspect, 0.03);
        const QRect second = v->grid()->cards().at(1)->geometry();
        // The distance between two left edges less one tile width is the gap of 10 pixels. The
        // absolute value makes this hold from right to left too, where the second card lies left
        // of the first.
        EXPECT_NEAR(std::abs(second.x() - first.x()) - first.width(), 10, 1);
    }
}

TEST_F(HomeScreens, CardsEnterOneAfterAnother) {
    signIn("admin");
    HomeDashboardView* v = openLocal();
    ASSERT_NE(v, nullptr);
    // The first card takes 220 ms and the last of 19, at index 18, takes 670: that is 25 ms more
    // for each place, as 18 x 25 = 450.
    EXPECT_EQ(HomeCardTile::entranceDurationMs(0), 220);
    EXPECT_EQ(HomeCardTile::entranceDurationMs(18), 670);
    HomeCardTile* last = v->grid()->cards().last();
    // Has to be read right after opening, while the last card is still on its way in.
    EXPECT_LT(last->entranceProgress(), 1.0);
    ASSERT_TRUE(waitFor([&] { return last->entranceProgress() >= 1.0; }, 2000));
}

TEST_F(HomeScreens, OnlineDashboardWaitsForTheBranchSetUp) {
    ASSERT_TRUE(startCompanyServer(server, prefs(), 800));
    setLanguage("en");
    signIn("cashier");
    // The branch set-up waits for this reply, so holding it back keeps the page in its first state
    // long enough to be checked.
    server->replyNever("/managers/viewmanagers.php");
    nav->to("/onlineHome");
    auto* page = qobject_cast<OnlineHome*>(nav->currentPage());
    ASSERT_NE(page, nullptr);
    HomeDashboardView* v = page->dashboard();
    // Until the set-up ends there are no cards and no sidebar entries, yet the heading and the
    // badge already have their texts.
    ASSERT_NE(v->shownEmptyState(), nullptr);
    EXPECT_EQ(v->emptyTitle()->text(), QString("No Results"));
    EXPECT_EQ(v->contentTitle()->text(), QString("All Functions"));
    EXPECT_EQ(v->countBadge()->text(), QString("0 items"));
    EXPECT_TRUE(v->sidebar()->entries().isEmpty());
    EXPECT_EQ(v->kpiStrip()->placeholderCount(), HomeKpiStrip::kPlaceholders);
    // The user list times out; the set-up ends without a user and the
    // cashier's cards appear.
    ASSERT_TRUE(waitFor([&] { return v->grid()->cards().size() == 8; }, 5000));
    EXPECT_EQ(v->shownEmptyState(), nullptr);
    // The five are the cashier's categories: All, Sales, Customers, Products and Financial.
    EXPECT_EQ(v->sidebar()->entries().size(), 5);
    ASSERT_TRUE(waitFor([&] { return v->controller()->kpiLoaded(); }, 5000));
    // The first card is the new sale, and here it must lead to the online screen and not the local
    // one.
    QTest::mouseClick(v->grid()->cards().first(), Qt::LeftButton);
    EXPECT_EQ(nav->currentRoute(), QString("/onlineSalesInvoiceAdd"));
}

}  // namespace
