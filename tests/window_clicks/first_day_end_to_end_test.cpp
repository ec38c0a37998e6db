#include "window_clicks_fixture.h"

#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "core/shared/zoom_controller.h"
#include "data/data_source/local/login/local_first_admin_data.h"
#include "screen/local_screen/home/local_home.h"
#include "widget/general/status_animation.h"
#include "widget/home/home_card_grid.h"
#include "widget/home/home_card_tile.h"
#include "widget/home/home_dashboard_view.h"
#include "widget/home/home_kpi_strip.h"
#include "widget/home/home_kpi_tile_view.h"
#include "widget/home/home_sidebar.h"
#include "widget/home/home_sidebar_entry.h"
#include "support/quiet_wait.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>

#include <cstdio>


namespace {

// A shop's first day through the program's own window and route table, in
// Arabic: sign in, the home's cards, categories and figures, Enter on a
// card, zoom in and out, and the processor left alone while nobody works.
// Every click and key goes to the window. NAVO_SHOTS=1 keeps each step in
// /tmp/window_shots/.
class FirstDayEndToEnd : public WindowClicksTest {
protected:
    template <class T = QWidget> T* named(const char* name) const {
        QWidget* page = window->page();
        return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    bool anyStatusAnimationRunning() const {
        for (StatusAnimation* a : window->app()->pages()->findChildren<StatusAnimation*>())
            if (a->isRunning()) return true;
        return false;
    }
    // Share of one core the process used during 2 s with nobody at the window.
    double idleShare() const {
        EXPECT_TRUE(waitFor([&] { return !anyStatusAnimationRunning(); }, 6000));
        waitForNothing(800);
        const double share = idleCpuShare();
        std::printf("idle CPU at %s: %.2f %% of a core\n", qPrintable(window->route()), share * 100);
        return share;
    }
    void type(const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::KeyAction::Click, window->app()->windowHandle(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        }
        RealWindow::settle();
    }
    HomeDashboardView* home() const {
        auto* page = qobject_cast<LocalHome*>(window->page());
        return page ? page->dashboard() : nullptr;
    }
    HomeCardTile* card(const QString& title) const {
        for (HomeCardTile* t : home()->grid()->cards())
            if (t->title() == title) return t;
        return nullptr;
    }
    void backHome() {
        window->nav()->back();
        RealWindow::settle();
        ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/localHome") && home(); }));
        ASSERT_TRUE(waitForPaint(home()));
    }
    ::testing::AssertionResult inside(const char* name) const {
        QWidget* w = named(name);
        if (!w || !w->isVisible()) return ::testing::AssertionFailure() << name << " is not shown";
        const QRect at = window->inWindow(w);
        if (!window->app()->rect().contains(at))
            return ::testing::AssertionFailure() << name << " at " << at.x() << "," << at.y() << " is outside the window";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(FirstDayEndToEnd, SignInHomeClicksZoomAndRest) {
    prefs().setString(QStringLiteral("mode"), QStringLiteral("local"));
    ASSERT_EQ(LocalFirstAdminData::createAdmin(QStringLiteral("admin"), QStringLiteral("مدير"), QStringLiteral("secret1")),
              LocalFirstAdminData::Result::Created);
    openWindow(QSize(1920, 1080))->open(QStringLiteral("/systemLogin"));
    ASSERT_EQ(window->route(), QStringLiteral("/systemLogin"));

    // The sign-in page waits without spending the processor.
    const double atSignIn = idleShare();
    EXPECT_LT(atSignIn, 0.01) << "sign-in page at rest used " << atSignIn * 100 << " % of a core";
    window->shot(QStringLiteral("e2e_1_sign_in"));

    ASSERT_TRUE(window->click(named("loginUserName")));
    type(QStringLiteral("admin"));
    ASSERT_TRUE(window->click(named("loginPassword")));
    type(QStringLiteral("secret1"));
    ASSERT_TRUE(window->click(named("loginButton")));
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/localHome") && home(); }, 6000))
        << window->route().toStdString();
    ASSERT_TRUE(waitForPaint(home()));
    window->shot(QStringLiteral("e2e_2_home"));

    // "بيع" opens the sale screen.
    ASSERT_NE(card(QStringLiteral("بيع")), nullptr);
    ASSERT_TRUE(window->click(card(QStringLiteral("بيع"))));
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/localSalesInvoiceAdd"); }))
        << window->route().toStdString();
    window->shot(QStringLiteral("e2e_3_sale"));
    backHome();

    // "المبيعات" leaves the sales group.
    HomeSidebarEntry* sales = home()->sidebar()->entry(QStringLiteral("sales"));
    ASSERT_NE(sales, nullptr);
    ASSERT_TRUE(window->click(sales));
    QStringList shown;
    for (HomeCardTile* t : home()->grid()->cards()) shown.append(t->title());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("بيع"), QStringLiteral("فواتير مبيعات"), QStringLiteral("مرتجع بيع")}));
    window->shot(QStringLiteral("e2e_4_sales_group"));
    ASSERT_TRUE(window->click(home()->sidebar()->entry(QStringLiteral("all"))));
    EXPECT_EQ(home()->grid()->cards().size(), 19);

    // "مبيعات اليوم" opens the sales register.
    ASSERT_TRUE(waitFor([&] { return home()->kpiStrip()->tiles().size() == 5; }));
    RealWindow::settle();
    HomeKpiTileView* today = nullptr;
    for (HomeKpiTileView* t : home()->kpiStrip()->tiles())
        if (t->labelText() == QStringLiteral("مبيعات اليوم")) today = t;
    ASSERT_NE(today, nullptr);
    ASSERT_TRUE(window->click(today));
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/localSalesInvoiceView"); }))
        << window->route().toStdString();
    window->shot(QStringLiteral("e2e_5_sales_register"));
    backHome();

    // Enter on the focused "بيع" card, reached with Tab from the search row.
    home()->searchField()->setFocus(Qt::TabFocusReason);
    HomeCardTile* sell = card(QStringLiteral("بيع"));
    for (int i = 0; i < 12 && !sell->hasFocus(); ++i) window->key(Qt::Key_Tab);
    ASSERT_TRUE(sell->hasFocus());
    window->key(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return window->route() == QStringLiteral("/localSalesInvoiceAdd"); }))
        << window->route().toStdString();
    backHome();

    // Home at rest.
    const double atHome = idleShare();
    EXPECT_LT(atHome, 0.01) << "home at rest used " << atHome * 100 << " % of a core";

    // Zoom out twice with the frame's "−" to 80 %, then 125 % as stored:
    // the language and account buttons stay in the window and nothing
    // scrolls the whole window.
    ZoomableContent* frame = window->app()->zoomFrame();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(window->click(named("zoomOut")));
    ASSERT_DOUBLE_EQ(frame->zoomFactor(), 0.8);
    auto checkFrame = [&](const char* step) {
        SCOPED_TRACE(step);
        RealWindow::settle();
        ASSERT_TRUE(waitForPaint(frame->viewport()));
        EXPECT_TRUE(inside("languageButton"));
        EXPECT_TRUE(inside("accountButton"));
        EXPECT_FALSE(frame->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(frame->verticalScrollBar()->isVisible());
        window->shot(QStringLiteral("e2e_6_zoom_%1").arg(QLatin1String(step)));
    };
    checkFrame("80");
    prefs().setDouble(QStringLiteral("zoom_level"), 1.25);
    Services::find<ZoomController>()->onInit();
    ASSERT_DOUBLE_EQ(frame->zoomFactor(), 1.25);
    checkFrame("125");
    // The cards still answer at that zoom.
    ASSERT_TRUE(window->click(card(QStringLiteral("فواتير مبيعات"))));
    EXPECT_EQ(window->route(), QStringLiteral("/localSalesInvoiceView"));
}

}  // namespace
