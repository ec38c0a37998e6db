// Start-up as main() runs it: the window and its splash first, every other
// step after the splash's first paint, the splash held until they are done,
// and a failed step ending the start-up with the program's error.

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "app/startup.h"
#include "controller/splash/splash_controller.h"
#include "core/services/sqlite_service.h"
#include "core/services/startup_progress.h"
#include "screen/splash/splash_screen.h"
#include "shell/app_shell_fixture.h"

#include "app/zoomable_content.h"
#include "support/quiet_wait.h"

#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

class StartupTest : public NavoTest {
protected:
    void TearDown() override {
        SqliteService::setOpenHookForTesting({});
        SplashController::setPauseScale(1.0);
        StartupProgress::instance()->finish();
        launch.reset();
        NavoTest::TearDown();
    }
    Startup::Launch& makeLaunch(Startup::Options options = {}) {
        // Any free port: the display's own port belongs to its tests.
        options.displayPort = 0;
        launch = std::make_unique<Startup::Launch>(options);
        return *launch;
    }
    std::unique_ptr<Startup::Launch> launch;
};

TEST_F(StartupTest, SplashIsOnScreenBeforeTheDatabaseFileIsOpened) {
    SplashController::setPauseScale(0.02);
    Startup::Launch& l = makeLaunch();
    bool painted = false;
    bool paintedBeforeOpen = false;
    bool fileExistedAtOpen = true;
    QImage splashAtFirstPaint;
    QObject::connect(&l, &Startup::Launch::splashPainted, [&] {
        painted = true;
        if (auto* splash = l.window()->pages()->findChild<SplashScreen*>()) splashAtFirstPaint = splash->grab().toImage();
    });
    SqliteService::setOpenHookForTesting([&] {
        paintedBeforeOpen = painted;
        fileExistedAtOpen = QFileInfo::exists(SqliteService::databasePath());
        return QString();
    });

    l.showSplash();
    // Nothing beyond the window has run yet.
    EXPECT_TRUE(l.stepsRun().isEmpty());
    EXPECT_FALSE(SqliteService::isOpen());
    ASSERT_TRUE(waitFor([&] { return l.isFinished(); }, 8000)) << l.stepsRun().join(QLatin1Char(',')).toStdString();

    EXPECT_TRUE(paintedBeforeOpen);
    EXPECT_FALSE(fileExistedAtOpen);
    EXPECT_EQ(l.stepsRun(), (QStringList{"sqlite", "trust", "session", "customer display", "payment", "server address",
                                          "database", "e-invoicing", "window services"}));
    // The first frame was the splash: its navy fills the page.
    ASSERT_FALSE(splashAtFirstPaint.isNull());
    EXPECT_EQ(splashAtFirstPaint.pixelColor(4, 4).name(), QStringLiteral("#162447"));
    // What start-up registers is all there, the window's mark included.
    EXPECT_TRUE(SqliteService::isOpen());
    EXPECT_NE(SessionManager::get(), nullptr);
    EXPECT_FALSE(l.window()->windowIcon().isNull());
    // A new installation goes on from the sign-in route to its first-run set-up.
    ASSERT_TRUE(waitFor([&] { return l.window()->navigator()->currentRoute() == QStringLiteral("/firstRunSetup"); }, 4000))
        << l.window()->navigator()->currentRoute().toStdString();
    // The theme and the zoom frame, which the first frame does without, are
    // in place once the splash gives way.
    EXPECT_EQ(qApp->styleSheet(), MyApp::themeStyleSheet());
    QGraphicsProxyWidget* pagesProxy = l.window()->pages()->graphicsProxyWidget();
    ASSERT_NE(pagesProxy, nullptr);
    EXPECT_EQ(pagesProxy, l.window()->zoomFrame()->proxy());
    EXPECT_TRUE(l.window()->zoomFrame()->isVisible());
}

// The splash is through its messages long before slow steps end: it stays
// on "Ready!" until they do, and only then opens the first screen.
TEST_F(StartupTest, SplashWaitsForStepsStillRunning) {
    SplashController::setPauseScale(0.01);
    Services::put<SessionManager>(new SessionManager);
    InitialBindings::dependencies();
    StartupProgress::instance()->begin();
    MyApp w;
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.start();
    auto* ctrl = Services::find<SplashController>();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_TRUE(waitFor([&] { return ctrl->progress() == 1.0; }, 3000));
    waitForNothing(300);
    EXPECT_EQ(w.navigator()->currentRoute(), QStringLiteral("/splash"));

    StartupProgress::instance()->finish();
    ASSERT_TRUE(waitFor([&] { return w.navigator()->currentRoute() != QStringLiteral("/splash"); }, 3000));
    EXPECT_EQ(w.navigator()->currentRoute(), QStringLiteral("/firstRunSetup"));
}

struct FailureCase {
    const char* name;
    bool bundleMissing;
    const char* lastStep;
    bool shownToUser;
};

class StartupFailureTest : public StartupTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed step ends the start-up there, with what the program shows for
// it (the database's reason; nothing but the log for the bundle), and the
// splash never opens a screen.
TEST_P(StartupFailureTest, EndsAtTheFailedStep) {
    const FailureCase c = GetParam();
    SplashController::setPauseScale(0.01);
    Startup::Options options;
    if (c.bundleMissing) options.bundlePath = QStringLiteral("/nonexistent/cacert.pem");
    else SqliteService::setOpenHookForTesting([] { return QStringLiteral("the disk is not there"); });
    Startup::Launch& l = makeLaunch(options);
    QSignalSpy failed(&l, &Startup::Launch::failed);

    l.showSplash();
    ASSERT_TRUE(waitFor([&] { return failed.size() == 1; }, 6000));
    EXPECT_TRUE(l.hasFailed());
    EXPECT_FALSE(l.isFinished());
    EXPECT_EQ(l.stepsRun().last(), QString::fromLatin1(c.lastStep));
    const QString shown = failed.first().first().toString();
    if (c.shownToUser) {
        EXPECT_TRUE(shown.contains(QStringLiteral("the disk is not there"))) << shown.toStdString();
    } else {
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    }
    EXPECT_FALSE(SqliteService::isOpen());
    waitForNothing(200);
    EXPECT_EQ(l.window()->navigator()->currentRoute(), QStringLiteral("/splash"));
    EXPECT_EQ(l.stepsRun().size(), Startup::Launch::stepNames().indexOf(QString::fromLatin1(c.lastStep)) + 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, StartupFailureTest,
                         ::testing::Values(FailureCase{"NoBundle", true, "trust", false},
                                           FailureCase{"NoDatabase", false, "database", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
