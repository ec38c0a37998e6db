#include "app/app_navigator.h"
#include "controller/splash/splash_controller.h"
#include "screen/splash/splash_screen.h"
#include "shell/app_shell_fixture.h"
#include "widget/general/navo_logo.h"
#include "widget/general/navo_logo_mark.h"

#include <QLabel>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>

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

// The first frame is the background, the logo and the bar: the lines of
// text (whose fonts are the slowest thing to read at start-up) follow in the
// next turn, in rows kept for them, so the logo does not move when they
// appear and no line is cut off.
TEST_F(SplashTest, TextsFollowTheFirstFrameWithoutMovingTheLogo) {
    struct IdleSplash : SplashController {
        void onInit() override {}
    };
    Services::putNamed(Services::nameOf<SplashController>(), new IdleSplash);
    SplashScreen page;
    page.resize(1366, 768);
    auto* logo = page.findChild<QWidget*>(QStringLiteral("splashLogoBox"));
    ASSERT_NE(logo, nullptr);
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 7);

    struct FirstFrame : QObject {
        bool seen = false;
        int textsShown = -1;
        QRect logoAt;
        QWidget* logo = nullptr;
        QList<QLabel*> labels;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && !seen) {
                seen = true;
                textsShown = 0;
                for (const QLabel* l : std::as_const(labels)) textsShown += l->isVisible() ? 1 : 0;
                logoAt = logo->geometry();
            }
            return false;
        }
    } first;
    first.logo = logo;
    first.labels = labels;
    page.installEventFilter(&first);
    page.show();

    ASSERT_TRUE(waitFor([&] { return first.seen; }, 3000));
    EXPECT_EQ(first.textsShown, 0);
    EXPECT_FALSE(first.logoAt.isEmpty());
    ASSERT_TRUE(waitFor([&] { return std::all_of(labels.begin(), labels.end(), [](QLabel* l) { return l->isVisible(); }); },
                        3000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(logo->geometry(), first.logoAt);
    for (const QLabel* l : labels) EXPECT_GE(l->height(), l->sizeHint().height()) << l->text().toStdString();
    EXPECT_EQ(page.percentText(), QStringLiteral("0%"));
}

// Letter spacing pulls Arabic letters apart: the Arabic name and tagline
// are drawn without it, the Latin lines keep theirs.
TEST_F(SplashTest, ArabicTextIsDrawnWithoutLetterSpacing) {
    SplashScreen page;
    auto* nameAr = page.findChild<QLabel*>(QStringLiteral("splashNameAr"));
    ASSERT_NE(nameAr, nullptr);
    EXPECT_EQ(nameAr->text(), QStringLiteral("نافو"));
    EXPECT_EQ(nameAr->font().letterSpacing(), 0.0);
    int latinSpaced = 0;
    for (const QLabel* l : page.findChildren<QLabel*>()) {
        const bool arabic = l->text().contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]")));
        if (arabic) {
            EXPECT_EQ(l->font().letterSpacing(), 0.0) << l->text().toStdString();
        }
        if (!arabic && l->font().letterSpacing() > 0) ++latinSpaced;
    }
    EXPECT_EQ(latinSpaced, 2);  // "NAVO" and the version line
}

// The logo is drawn from its vector source at every size: sharp at 16 px
// and at 512 px, transparent in its rounded corners, and the window icon.
TEST_F(SplashTest, LogoIsDrawnFromItsVectorSourceAtEverySize) {
    for (const int px : {16, 48, 120, 512}) {
        SCOPED_TRACE(px);
        const QImage img = NavoLogo::pixmap(px).toImage();
        ASSERT_EQ(img.size(), QSize(px, px));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        const QColor centreLeft = img.pixelColor(px / 5, px / 2);
        EXPECT_EQ(centreLeft.alpha(), 255);
        EXPECT_LT(centreLeft.red(), 80);  // the navy tile
        EXPECT_GT(centreLeft.blue(), centreLeft.red());
    }
    // Sharp, not a small picture blown up: at 512 px the tile's edge goes
    // from clear to solid within a few pixels.
    const QImage big = NavoLogo::pixmap(512).toImage();
    int soft = 0;
    for (int x = 0; x < 40; ++x) {
        const int a = qAlpha(big.pixel(x, 256));
        if (a > 0 && a < 255) ++soft;
    }
    EXPECT_LE(soft, 3);
    EXPECT_FALSE(NavoLogo::icon().availableSizes().isEmpty());

    SplashScreen page;
    auto* mark = page.findChild<NavoLogoMark*>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isValid());
}

}  // namespace
