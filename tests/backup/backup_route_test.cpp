// "/localBackup" opened and left through the program's window: its route
// gives the page its controller and the automatic backup's service, and the
// schedule goes on after the page is left.
#include "backup_fixture.h"

#include "core/services/backup/auto_backup_service.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "routes/app_routes.h"
#include "routes/home_routes.h"
#include "screen/local_screen/backup/backup_screen_local.h"
#include "screen/local_screen/home/local_home.h"
#include "support/real_screens.h"
#include "support/real_window.h"
#include "widget/home/home_card_grid.h"
#include "widget/home/home_card_tile.h"
#include "widget/home/home_dashboard_view.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QTimer>

namespace {

class BackupRoute : public BackupTest {
protected:
    void SetUp() override {
        BackupTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
        AutoBackupService::setTimingForTesting(AutoBackupService::Timing{3'600'000, {}, true});
        setLanguage("en");
        prefs().setString("lang", "en");
        prefs().setString("mode", "local");
        prefs().setString("id", "1");
        prefs().setString("userType", "admin");
        prefs().setString("local_step", "2");
        prefs().setBool("auto_backup_enabled", true);
    }
    void TearDown() override {
        window.reset();
        AutoBackupService::setTimingForTesting(std::nullopt);
        BackupTest::TearDown();
    }
    static AppRoute backupRoute() {
        for (const AppRoute& r : appRoutes())
            if (r.name == QLatin1String("/localBackup")) return r;
        return {};
    }
    // The dashboard over the real backup route.
    void openHome() {
        QList<AppRoute> routes{HomeRoutes::localHome(), backupRoute()};
        for (const char* n : {"/local_login_log", "/systemLogin"}) routes.append(RealScreens::standIn(n));
        window = std::make_unique<RealWindow>(QSize(1366, 768), routes);
        window->open("/localHome");
    }
    HomeCardTile* backupCard() const {
        auto* home = qobject_cast<LocalHome*>(window->page());
        if (!home) return nullptr;
        for (HomeCardTile* t : home->dashboard()->grid()->cards())
            if (t->title() == QLatin1String("Backup")) {
                if (auto* scroll = home->findChild<QScrollArea*>("HomeCardScroll")) scroll->ensureWidgetVisible(t);
                RealWindow::settle();
                return t;
            }
        return nullptr;
    }
    std::unique_ptr<RealWindow> window;
};

}  // namespace

TEST_F(BackupRoute, ItsBindingRegistersTheControllerAndTheServiceThatOutlivesIt) {
    const AppRoute route = backupRoute();
    ASSERT_FALSE(route.name.isEmpty());
    route.runBinding();
    EXPECT_NE(Services::find<BackupController>(), nullptr);
    AutoBackupService* service = Services::find<AutoBackupService>();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->isTimerRunning()) << "a stored schedule resumes when the service is registered";
    // It stays to the end of the run: only a forced removal takes it.
    EXPECT_FALSE(Services::remove<AutoBackupService>());
    EXPECT_EQ(Services::find<AutoBackupService>(), service);
}

TEST_F(BackupRoute, OpenedFromTheDashboardAndLeftTheScheduleRuns) {
    openHome();
    HomeCardTile* card = backupCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(window->click(card));
    RealWindow::settle();
    ASSERT_EQ(window->route(), QStringLiteral("/localBackup"));
    auto* page = qobject_cast<BackupScreenLocal*>(window->page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->controller(), Services::find<BackupController>());
    AutoBackupService* service = Services::find<AutoBackupService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(page->autoBackup(), service);
    EXPECT_TRUE(service->isTimerRunning());

    auto* back = page->findChild<QAbstractButton*>("backButton");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(window->click(back));
    ASSERT_TRUE(waitFor([this] { return window->route() == QLatin1String("/localHome"); }));
    RealWindow::settle();
    EXPECT_EQ(Services::find<BackupController>(), nullptr) << "the controller goes with its route";
    EXPECT_EQ(Services::find<AutoBackupService>(), service);
    EXPECT_TRUE(service->isTimerRunning());

    // The next visit finds the same schedule, not a second one.
    card = backupCard();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(window->click(card));
    RealWindow::settle();
    ASSERT_EQ(window->route(), QStringLiteral("/localBackup"));
    EXPECT_EQ(Services::find<AutoBackupService>(), service);
    EXPECT_EQ(int(service->findChildren<QTimer*>().size()), 1);
}
