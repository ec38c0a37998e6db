/*
 * Walks the real window from first start to sign-out, once in Arabic and once in English. Each
 * stage waits for its route, then for the page to paint, and only then measures buttons or clicks
 * the one that leads on. The stages depend on each other: the account saved at set-up is the one
 * used to sign in, and signing in opens the pages that follow. Text goes in through the
 * controllers, while moves between screens are made by clicking real widgets.
 */
#include "app/app_navigator.h"
#include "app/zoomable_content.h"
#include "controller/auth/first_run_setup_controller.h"
#include "controller/auth/system_login_controller.h"
#include "controller/splash/splash_controller.h"
#include "core/class/text_editing_controller.h"
#include "core/localization/my_translation.h"
#include "shell/app_shell_fixture.h"
#include "support/quiet_wait.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QAbstractButton>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QStackedWidget>

namespace {

// A new user's first minutes through the real window at 1366×768: the
// splash, the set-up, the sign-in, home, a screen that is not built yet,
// sign-out. At every step the step's main button must show in full without
// scrolling the window.
class WalkTest : public AppShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Shortens the splash pauses to a twentieth, which keeps the first wait well inside its four
    // seconds.
    void SetUp() override {
        AppShellTest::SetUp();
        SplashController::setPauseScale(0.05);
    }
    // The scale is static and outlives the test, so it is put back to 1.0 for the tests that run
    // after this one.
    void TearDown() override {
        SplashController::setPauseScale(1.0);
        AppShellTest::TearDown();
    }
    // The bindings are registered before the window is built. The fixture keeps ownership of the
    // window, and callers only borrow the pointer. A failed exposure is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    MyApp* openWindow() {
        InitialBindings::dependencies();
        app = std::make_unique<MyApp>();
        app->resize(1366, 768);
        app->show();
        QApplication::setActiveWindow(app.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        return app.get();
    }

    // Where w shows in the window's coordinates: pages live in the zoom
    // frame's scene, so their own window is the page stack.
    QRect inWindow(QWidget* w) const {
        QWidget* top = w->window();
        QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        if (top == app.get()) return r;
        // Goes from page to scene through the proxy, from scene to viewport through the view's
        // zoom and scroll, then adds the viewport's place in the window. At zoom 0.5, unscrolled,
        // with the viewport at 0,30, a 200x40 button at 100,50 lands at 50,55 and measures about
        // 100x20.
        ZoomableContent* frame = app->zoomFrame();
        const QRect inView = frame->mapFromScene(frame->proxy()->mapRectToScene(QRectF(r))).boundingRect();
        return inView.translated(frame->viewport()->mapTo(app.get(), QPoint(0, 0)));
    }

    // Shown in full: visible, not clipped by a scrolling parent, and inside
    // the part of the window that shows pages without moving a scroll bar.
    ::testing::AssertionResult fullyShown(QWidget* w, const char* step) const {
        // A null widget is reported here as a failure, so callers can pass the result of a lookup
        // straight in.
        if (!w) return ::testing::AssertionFailure() << step << ": no such button";
        if (!w->isVisible()) return ::testing::AssertionFailure() << step << ": hidden";
        // The visible region is in the widget's own coordinates, so it is compared with rect(). It
        // accounts for clipping up to the widget's own window, which for a page lies inside the
        // scene; the view's viewport therefore needs the separate check below.
        if (const QRect seen = w->visibleRegion().boundingRect(); seen != w->rect())
            return ::testing::AssertionFailure() << step << ": clipped by its parent, " << seen.width() << "x"
                                                 << seen.height() << " of " << w->width() << "x" << w->height()
                                                 << " shows";
        QWidget* vp = app->zoomFrame()->viewport();
        const QRect pages(vp->mapTo(app.get(), QPoint(0, 0)), vp->size());
        const QRect at = inWindow(w);
        // One pixel of rounding at the scaled edges.
        if (!pages.adjusted(-1, -1, 1, 1).contains(at))
            return ::testing::AssertionFailure() << step << ": at " << at.x() << "," << at.y() << " " << at.width()
                                                 << "x" << at.height() << ", outside " << pages.width() << "x"
                                                 << pages.height();
        return ::testing::AssertionSuccess();
    }

    // Searches the current page only, so a button of the same name on a page beneath is not found.
    // Gives null when there is no page, no such name, or the widget is not a T.
    template <class T = QWidget> T* named(const char* name) const {
        QWidget* page = app->navigator()->currentPage();
        return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    bool onRoute(const char* route) const { return app->navigator()->currentRoute() == QLatin1String(route); }

    // Saves pictures only when NAVO_SHOTS is set to something. The language leads the file name,
    // so the two runs do not overwrite each other.
    void shot(const QString& name) const {
        if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/walk_shots"));
        app->grab().save(QStringLiteral("/tmp/walk_shots/%1_%2.png").arg(QString::fromLatin1(GetParam()), name));
    }
};

TEST_P(WalkTest, FromAFreshStartToSignOutWithoutADeadEnd) {
    const QString lang = QString::fromLatin1(GetParam());
    prefs().setString("lang", lang);
    MyApp* w = openWindow();
    EXPECT_EQ(w->layoutDirection(), lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    w->start(QStringLiteral("/splash"));

    // Set-up of the new installation.
    ASSERT_TRUE(waitFor([&] { return onRoute("/firstRunSetup"); }, 4000)) << w->navigator()->currentRoute().toStdString();
    // The route changes before the page is necessarily laid out and drawn, so geometry is read
    // only after a paint.
    ASSERT_TRUE(waitForPaint(w->navigator()->currentPage()));
    shot("1_setup");
    auto* save = named<QAbstractButton>("setupSave");
    EXPECT_TRUE(fullyShown(save, "set-up"));
    auto* setup = Services::find<FirstRunSetupController>();
    ASSERT_NE(setup, nullptr);
    setup->setSystem(FirstRunSetupController::kLocal);
    setup->userName()->setText(QStringLiteral("admin"));
    setup->name()->setText(QStringLiteral("مدير"));
    setup->password()->setText(QStringLiteral("secret1"));
    setup->confirmPassword()->setText(QStringLiteral("secret1"));
    // Checked after fullyShown, which names the step when the button is absent; this stops the
    // test before the click.
    ASSERT_NE(save, nullptr);
    save->click();

    // Sign-in.
    ASSERT_TRUE(waitFor([&] { return onRoute("/systemLogin") && named("loginButton"); }, 6000))
        << w->navigator()->currentRoute().toStdString();
    ASSERT_TRUE(waitForPaint(w->navigator()->currentPage()));
    shot("2_sign_in");
    auto* signIn = named<QAbstractButton>("loginButton");
    EXPECT_TRUE(fullyShown(signIn, "sign-in"));
    auto* login = Services::find<SystemLoginControllerImp>();
    ASSERT_NE(login, nullptr);
    login->userName()->setText(QStringLiteral("admin"));
    login->password()->setText(QStringLiteral("secret1"));
    signIn->click();

    // Home, inside the local frame, with every menu group and the account
    // button in view.
    ASSERT_TRUE(waitFor([&] { return onRoute("/localHome"); }, 6000)) << w->navigator()->currentRoute().toStdString();
    ASSERT_TRUE(waitForPaint(w->navigator()->currentPage()));
    shot("3_home");
    QWidget* home = w->navigator()->currentPage();
    ASSERT_NE(home, nullptr);
    auto* frame = home->findChild<MainLayout*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("CustomLocalMainLayout"));
    EXPECT_EQ(frame->menuRowCount(), 1);
    EXPECT_EQ(frame->firstRowGroups().size(), 8);
    // The group's own text serves as the step name, so a failure tells which menu group did not
    // fit.
    for (BarButton* g : frame->firstRowGroups()) EXPECT_TRUE(fullyShown(g, qPrintable(g->text())));
    EXPECT_TRUE(fullyShown(named("accountButton"), "account"));
    EXPECT_TRUE(fullyShown(named("languageButton"), "language"));

    // A menu entry opens its screen inside the frame.
    MenuDropdown* purchases = frame->openGroup(1);
    ASSERT_NE(purchases, nullptr);
    // An ASSERT, since the index 2 used below needs three entries.
    ASSERT_EQ(purchases->items().size(), 3);
    EXPECT_TRUE(fullyShown(purchases->items().at(2), "purchase orders entry"));
    purchases->items().at(2)->click();
    ASSERT_TRUE(waitFor([&] { return onRoute("/local-purchase-orders_view"); }));
    ASSERT_TRUE(waitForPaint(w->navigator()->currentPage()));
    shot("4_purchase_orders");
    QWidget* page = w->navigator()->currentPage();
    ASSERT_NE(page, nullptr);
    // The new page has a frame of its own, and the account menu is opened from this one rather
    // than from the home page's.
    auto* pageFrame = page->findChild<MainLayout*>();
    ASSERT_NE(pageFrame, nullptr);
    auto* title = page->findChild<QLabel*>(QStringLiteral("titleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), lang == QStringLiteral("ar") ? QStringLiteral("أوامر الشراء") : QStringLiteral("Purchase Orders"));
    EXPECT_TRUE(fullyShown(named("backButton"), "back"));
    EXPECT_TRUE(fullyShown(named("accountButton"), "account"));
    // No label may show the user a raw screen class name or route path.
    for (QLabel* l : page->findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains(QStringLiteral("LocalPurchaseOrdersViewScreen")));
        EXPECT_FALSE(l->text().contains(QStringLiteral("/local")));
    }

    // Sign-out from the account menu leads back to the sign-in page only.
    MenuDropdown* account = pageFrame->openAccountMenu();
    ASSERT_NE(account, nullptr);
    QAbstractButton* logout = account->findChild<QAbstractButton*>(QStringLiteral("accountLogout"));
    EXPECT_TRUE(fullyShown(logout, "sign-out"));
    ASSERT_NE(logout, nullptr);
    logout->click();
    // Sign-out asks first: nothing leaves the page until the pending dialog is answered with yes.
    ASSERT_TRUE(waitFor([&] { return dialogs->pending() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().title, txt("14"));
    dialogs->answer(true);
    ASSERT_TRUE(waitFor([&] { return onRoute("/systemLogin") && named("loginButton"); }));
    ASSERT_TRUE(waitForPaint(w->navigator()->currentPage()));
    shot("5_signed_out");
    // With sign-in alone on the stack, going back cannot reopen a signed-in page.
    EXPECT_EQ(w->navigator()->stack(), QStringList{QStringLiteral("/systemLogin")});
    EXPECT_TRUE(fullyShown(named("loginButton"), "sign-in again"));
    // The stored id is what lets the next start skip sign-in, so it must be gone.
    EXPECT_FALSE(prefs().contains("id"));
}

// The language code becomes the test's suffix, so a failure shows at once which language broke.
INSTANTIATE_TEST_SUITE_P(Languages, WalkTest, ::testing::Values("ar", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
