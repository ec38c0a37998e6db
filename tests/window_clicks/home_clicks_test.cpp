#include "window_clicks_fixture.h"

#include "app/app_navigator.h"
#include "routes/home_routes.h"
#include "screen/local_screen/home/local_home.h"
#include "widget/home/home_card_grid.h"
#include "widget/home/home_card_tile.h"
#include "widget/home/home_dashboard_view.h"
#include "widget/home/home_kpi_strip.h"
#include "widget/home/home_kpi_tile_view.h"
#include "widget/home/home_sidebar.h"
#include "widget/home/home_sidebar_entry.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

// The English label is also the key by which HomeCategory lists its cards, in both languages, so a
// changed card label has to change there as well.
struct HomeTarget {
    const char* ar;
    const char* en;
    const char* route;
};

// Every card of the local dashboard, in grid order, and the screen it opens.
const HomeTarget kCards[] = {
    {"بيع", "New Sale", "/localSalesInvoiceAdd"},
    {"فواتير مبيعات", "Sales Invoices", "/localSalesInvoiceView"},
    {"مرتجع بيع", "Sales Returns", "/localReturnsSalesInvoiceView"},
    {"العملاء", "Customers", "/localCustomersView"},
    {"إضافة عميل", "Add Customer", "/localCustomersAdd"},
    {"سندات قبض", "Receipt Vouchers", "/local-receipt-voucher-view"},
    {"سندات صرف", "Payment Vouchers", "/local-payment-voucher-view"},
    {"شراء", "New Purchase", "/localPurchasesInvoiceAdd"},
    {"فواتير مشتريات", "Purchase Invoices", "/localPurchasesInvoiceView"},
    {"الموردين", "Suppliers", "/localSupplierView"},
    {"المنتجات", "Products", "/localItemsView"},
    {"التصنيفات", "Categories", "/localCategoriesView"},
    {"المخزون", "Stock", "/localStockView"},
    {"الخزائن", "Treasuries", "/local-treasury-view"},
    {"البنوك", "Banks", "/local-bank-view"},
    {"التقارير المالية", "Financial Reports", "/localFinancialReportsView"},
    {"تقرير الضريبة", "Tax Report", "/localTaxReport"},
    {"الإعدادات", "Settings", "/localSettings"},
    {"النسخ الاحتياطي", "Backup", "/localBackup"},
};

// Every figure tile and the screen it opens.
const HomeTarget kTiles[] = {
    {"مبيعات اليوم", "Today Sales", "/localSalesInvoiceView"},
    {"فواتير مؤجلة", "Deferred Inv.", "/localSalesInvoiceView"},
    {"مشتريات الشهر", "Month Purchases", "/localPurchasesInvoiceView"},
    {"مخزون منخفض", "Low Stock", "/localStockView"},
    {"رصيد الخزينة", "Treasury", "/local-treasury-view"},
};

// Every category of the sidebar and the cards (by English title) it leaves.
struct HomeCategory {
    // The key sidebar()->entry() takes; unlike the titles it is the same in both languages.
    const char* id;
    const char* ar;
    const char* en;
    // Empty means no filter, so every card is expected.
    QStringList cards;
};

class HomeClicks : public WindowClicksTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language is set before any page is built, so that titles are created in it, and is
    // stored as a preference too, so both sources agree.
    void SetUp() override {
        WindowClicksTest::SetUp();
        setLanguage(QString::fromLatin1(GetParam()));
        prefs().setString(QStringLiteral("lang"), QString::fromLatin1(GetParam()));
        signIn(QStringLiteral("admin"));
    }
    bool arabic() const { return QLatin1String(GetParam()) == QLatin1String("ar"); }
    // The labels hold Arabic in UTF-8, which fromLatin1 would garble; the routes are plain ASCII,
    // so fromLatin1 is enough for them.
    QString title(const HomeTarget& t) const { return QString::fromUtf8(arabic() ? t.ar : t.en); }

    HomeDashboardView* openHome(QSize size = QSize(1366, 768)) {
        QList<AppRoute> routes{HomeRoutes::localHome()};
        QSet<QString> names{QStringLiteral("/local_login_log"), QStringLiteral("/systemLogin")};
        // The figure tiles and quick buttons add no names here because their routes all occur
        // among the cards; the login log does not, so it is listed by hand. A tile leading to a
        // new route needs its name added too.
        for (const HomeTarget& t : kCards) names.insert(QString::fromLatin1(t.route));
        for (const QString& n : names) routes.append(RealScreens::standIn(n));
        openWindow(size, routes)->open(QStringLiteral("/localHome"));
        auto* page = qobject_cast<LocalHome*>(window->page());
        // Null when another page than the local home opened, which the tests assert first.
        return page ? page->dashboard() : nullptr;
    }
    HomeCardTile* card(HomeDashboardView* v, const QString& title) const {
        // Sees just the cards the grid lists now, so one that is filtered out gives null.
        for (HomeCardTile* t : v->grid()->cards())
            if (t->title() == title) return t;
        return nullptr;
    }
    // The user scrolls the cards until this one shows.
    void bringIntoView(HomeDashboardView* v, QWidget* w) const {
        if (auto* scroll = v->findChild<QScrollArea*>(QStringLiteral("HomeCardScroll"))) scroll->ensureWidgetVisible(w);
        RealWindow::settle();
    }
    // Back to the dashboard after a screen opened over it.
    void backHome() {
        window->nav()->back();
        RealWindow::settle();
        // A failed ASSERT leaves this helper alone; the calling test carries on with its next
        // step.
        ASSERT_EQ(window->route(), QStringLiteral("/localHome"));
    }
};

TEST_P(HomeClicks, EveryCardAndItsOpenPillOpenTheirScreen) {
    HomeDashboardView* v = openHome();
    ASSERT_NE(v, nullptr);
    // Catches a dashboard card that has no row in the table, which the loop below would never
    // visit.
    ASSERT_EQ(v->grid()->cards().size(), int(std::size(kCards)));
    window->shot(QStringLiteral("home_%1").arg(QLatin1String(GetParam())));
    for (const HomeTarget& t : kCards) {
        SCOPED_TRACE(t.en);
        for (const bool onPill : {false, true}) {
            HomeCardTile* c = card(v, title(t));
            ASSERT_NE(c, nullptr);
            bringIntoView(v, c);
            // The pill sits centred near the card's foot.
            const QPoint at = onPill ? QPoint(c->width() / 2, c->height() - 8 - qMin(c->width(), c->height()) * 7 / 100)
                                     : c->rect().center();
            // For a card of 200 by 160 the pill point is (100, 141): the smaller side gives 160 *
            // 7 / 100 = 11 in whole numbers, and 160 - 8 - 11 = 141.
            ASSERT_TRUE(window->click(c, at));
            // The whole stack is compared, so a click handled by both the pill and the card,
            // opening the screen twice, would fail here.
            EXPECT_EQ(window->nav()->stack(), (QStringList{"/localHome", QString::fromLatin1(t.route)}))
                << (onPill ? "pill" : "card");
            backHome();
        }
    }
}

TEST_P(HomeClicks, EnterOnAFocusedCardOpensItsScreen) {
    HomeDashboardView* v = openHome();
    ASSERT_NE(v, nullptr);
    // The first, third and last of the 19 rows, picked by index: adding or moving rows changes
    // which cards are tried.
    for (const HomeTarget& t : {kCards[0], kCards[2], kCards[18]}) {
        SCOPED_TRACE(t.en);
        HomeCardTile* c = card(v, title(t));
        ASSERT_NE(c, nullptr);
        bringIntoView(v, c);
        c->setFocus(Qt::TabFocusReason);
        RealWindow::settle();
        window->key(Qt::Key_Return);
        EXPECT_EQ(window->nav()->stack(), (QStringList{"/localHome", QString::fromLatin1(t.route)}));
        backHome();
    }
    // Tab walks to the first card from the search row, as a keyboard user does.
    HomeCardTile* first = card(v, title(kCards[0]));
    v->newInvoiceButton()->setFocus(Qt::TabFocusReason);
    // The limit of 10 ends the walk if focus never reaches the card, and the assertion after it
    // then fails.
    for (int i = 0; i < 10 && !first->hasFocus(); ++i) window->key(Qt::Key_Tab);
    ASSERT_TRUE(first->hasFocus());
    // Key_Enter is the keypad's key, while the loop above pressed Key_Return, so both are covered.
    window->key(Qt::Key_Enter);
    EXPECT_EQ(window->route(), QStringLiteral("/localSalesInvoiceAdd"));
}

TEST_P(HomeClicks, EveryFigureTileOpensItsScreen) {
    HomeDashboardView* v = openHome();
    ASSERT_NE(v, nullptr);
    // The tiles may come later than the page itself, so wait for all five, then let the layout
    // settle before taking positions from it.
    ASSERT_TRUE(waitFor([&] { return v->kpiStrip()->tiles().size() == int(std::size(kTiles)); }));
    RealWindow::settle();
    for (const HomeTarget& t : kTiles) {
        SCOPED_TRACE(t.en);
        HomeKpiTileView* tile = nullptr;
        for (HomeKpiTileView* k : v->kpiStrip()->tiles())
            if (k->labelText() == title(t)) tile = k;
        ASSERT_NE(tile, nullptr);
        // On the tile's frame, and on its label and value.
        for (const QPoint at : {QPoint(4, tile->height() / 2), tile->rect().center()}) {
            // The same tile pointer serves both clicks, so going back must return to the same
            // strip, not a rebuilt one.
            ASSERT_TRUE(window->click(tile, at));
            EXPECT_EQ(window->nav()->stack(), (QStringList{"/localHome", QString::fromLatin1(t.route)}));
            backHome();
        }
    }
    // The header's chip and the two quick buttons.
    for (const auto& [w, route] : {std::pair<QWidget*, QString>{v->loginHistoryChip(), "/local_login_log"},
                                   {v->newInvoiceButton(), "/localSalesInvoiceAdd"},
                                   {v->reportsButton(), "/localFinancialReportsView"}}) {
        SCOPED_TRACE(route.toStdString());
        ASSERT_TRUE(window->click(w));
        EXPECT_EQ(window->nav()->stack(), (QStringList{"/localHome", route}));
        backHome();
    }
}

TEST_P(HomeClicks, EveryCategoryFiltersTheCards) {
    // The order of the categories matters little, but each click starts from the previous filter:
    // after "sales", "purchases" must show its own two cards, whereas narrowing the sales cards
    // would leave none.
    const QList<HomeCategory> categories = {
        {"sales", "المبيعات", "Sales", {"New Sale", "Sales Invoices", "Sales Returns"}},
        {"purchases", "المشتريات", "Purchases", {"New Purchase", "Purchase Invoices"}},
        {"customers", "العملاء", "Customers", {"Customers", "Add Customer", "Suppliers"}},
        {"products", "المنتجات", "Products", {"Products", "Categories", "Stock"}},
        {"financial", "المالية", "Financial", {"Receipt Vouchers", "Payment Vouchers", "Treasuries", "Banks"}},
        {"reports", "التقارير", "Reports", {"Financial Reports", "Tax Report"}},
        {"settings", "الإعدادات", "Settings", {"Settings", "Backup"}},
        {"all", "الكل", "All", {}},
    };
    HomeDashboardView* v = openHome();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->sidebar()->entries().size(), categories.size());
    for (const HomeCategory& cat : categories) {
        SCOPED_TRACE(cat.id);
        HomeSidebarEntry* entry = nullptr;
        // Found by its visible title and checked below by its id, which ties the two together.
        for (HomeSidebarEntry* e : v->sidebar()->entries())
            if (e->title() == QString::fromUtf8(arabic() ? cat.ar : cat.en)) entry = e;
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(window->click(entry));
        EXPECT_TRUE(v->sidebar()->entry(QString::fromLatin1(cat.id))->isSelected());
        QStringList expected;
        // Walks the table, so the expected titles come in grid order whatever the order in the
        // category. For "sales" in Arabic, the row "New Sale" matches by its English label and
        // adds "بيع".
        for (const HomeTarget& t : kCards)
            if (cat.cards.isEmpty() || cat.cards.contains(QString::fromLatin1(t.en))) expected.append(title(t));
        QStringList shown;
        for (HomeCardTile* t : v->grid()->cards()) shown.append(t->title());
        EXPECT_EQ(shown, expected);
        // A category filters in place and must not navigate.
        EXPECT_EQ(window->route(), QStringLiteral("/localHome"));
    }
}

// Each TEST_P runs once per language, and the language becomes the end of the test's name, such as
// /ar. GoogleTest accepts only letters, digits and underscores there, so a value like "en-GB"
// would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, HomeClicks, ::testing::Values("ar", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
