#include "app/app_navigator.h"
#include "controller/splash/splash_controller.h"
#include "screen/splash/splash_screen.h"
#include "shell/app_shell_fixture.h"

#include <QSignalSpy>

namespace {

struct RouteCase {
    const char* id;
    const char* mode;
    const char* userType;
    const char* expected;
};

class FirstRouteTest : public NavoTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(FirstRouteTest, FollowsTheStoredSession) {
    const RouteCase c = GetParam();
    if (c.id) prefs().setString("id", c.id);
    if (c.mode) prefs().setString("mode", c.mode);
    if (c.userType) prefs().setString("userType", c.userType);
    EXPECT_EQ(SplashController::nextRoute(), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstRouteTest,
    ::testing::Values(RouteCase{nullptr, "online", "warehouse", "/systemLogin"},
                      RouteCase{"", "online", "admin", "/systemLogin"},
                      RouteCase{"7", "online", "warehouse", "/onlineWarehouseView"},
                      RouteCase{"7", "online", "cashier", "/onlineHome"},
                      RouteCase{"7", "online", nullptr, "/onlineHome"},
                      RouteCase{"7", "local", "warehouse", "/localWarehouseView"},
                      RouteCase{"7", nullptr, "warehouse", "/localWarehouseView"},
                      RouteCase{"7", "offline", "admin", "/localHome"},
                      RouteCase{"7", nullptr, nullptr, "/localHome"},
                      RouteCase{"7", "online", "Warehouse", "/onlineHome"}));

class SplashTest : public AppShellTest {
protected:
    void TearDown() override {
        SplashController::setPauseScale(1.0);
        AppShellTest::TearDown();
    }
};

TEST_F(SplashTest, SequenceLastsThreePointFourSecondsAndStepsThroughItsProgress) {
    int total = 0;
    QList<double> progress;
    for (const auto& s : SplashController::sequence()) {
        total += s.pauseMs;
        progress.append(s.progress);
    }
    EXPECT_EQ(total, 3400);
    EXPECT_EQ(progress, (QList<double>{0.0, 0.1, 0.2, 0.3, 0.4, 0.8, 0.95, 1.0}));
}

TEST_F(SplashTest, FreshStartShowsArabicMessagesRightToLeftAndLandsOnSignIn) {
    SplashController::setPauseScale(0.02);
    MyApp* w = openApp();
    w->start();
    auto* ctrl = Services::find<SplashController>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft);
    QSignalSpy messages(ctrl, &SplashController::messageChanged);
    QStringList seen{ctrl->message()};
    QObject::connect(ctrl, &SplashController::messageChanged, [&](const QString& m) { seen.append(m); });
    // A new installation goes on from the sign-in route to its first-run set-up.
    ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QStringLiteral("/firstRunSetup"); }, 3000))
        << w->navigator()->currentRoute().toStdString();
    EXPECT_EQ(seen.first(), QStringLiteral("مرحباً بك"));
    EXPECT_EQ(seen.last(), QStringLiteral("جاهز!"));
    EXPECT_EQ(seen.size(), 8);
    // The splash route and its controller are gone with the replaced stack.
    EXPECT_EQ(w->navigator()->stack(), QStringList{QStringLiteral("/firstRunSetup")});
    EXPECT_FALSE(Services::isRegistered<SplashController>());
}

TEST_F(SplashTest, SignedOutInstallationLandsOnSignIn) {
    SplashController::setPauseScale(0.02);
    prefs().setString("mode", "local");
    MyApp* w = openApp();
    w->start();
    ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QStringLiteral("/systemLogin"); }, 3000))
        << w->navigator()->currentRoute().toStdString();
}

TEST_F(SplashTest, StoredSessionLandsByModeAndEnglishMessagesAreUsed) {
    SplashController::setPauseScale(0.02);
    prefs().setString("id", "3");
    prefs().setString("mode", "online");
    prefs().setString("userType", "accountant");
    prefs().setString("api_url", "http://127.0.0.1:9");
    prefs().setString("lang", "en");
    MyApp* w = openApp();
    w->start();
    auto* ctrl = Services::find<SplashController>();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->message(), QStringLiteral("Welcome"));
    ASSERT_TRUE(waitFor([&] { return w->navigator()->currentRoute() == QStringLiteral("/onlineHome"); }, 3000))
        << w->navigator()->currentRoute().toStdString();
}

TEST_F(SplashTest, PercentUnderTheBarFollowsTheProgress) {
    // The controller is driven by hand (its sequence never starts) so that
    // the bar alone sets the pace.
    struct IdleSplash : SplashController {
        void onInit() override {}
    };
    auto* ctrl = new IdleSplash;
    Services::putNamed(Services::nameOf<SplashController>(), ctrl);
    SplashScreen page;
    EXPECT_EQ(page.percentText(), QStringLiteral("0%"));
    for (const double p : {0.1, 0.2, 0.3, 0.4, 0.8, 0.95, 1.0}) {
        Q_EMIT ctrl->progressChanged(p);
        const QString expected = QString::number(int(p * 100 + 1e-9)) + QLatin1Char('%');
        ASSERT_TRUE(waitFor([&] { return page.percentText() == expected; }, 2000)) << expected.toStdString() << " shown " << page.percentText().toStdString();
    }
}

}  // namespace
