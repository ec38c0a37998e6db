#pragma once

#include "app/startup.h"
#include "controller/splash/splash_controller.h"
#include "core/services/backup/backup_manager.h"
#include "core/services/sqlite_service.h"
#include "core/services/startup_progress.h"
#include "support/sale_seed_test.h"
#include "support/two_language_window.h"
#include "support/window_input.h"

#include <QObject>

#include <memory>
#include <vector>

// A shop in its second week: a store ready to sell (SaleSeedTest), the
// program's window in either language, and starts of the program as main()
// makes them.
class SecondWeek : public TwoLanguageWindowTest<SaleSeedTest> {
protected:
    void SetUp() override {
        TwoLanguageWindowTest<SaleSeedTest>::SetUp();
        // A backup an earlier test made in this process would hold this
        // one's back as too soon after it.
        BackupManager::instance().resetForTesting();
    }
    void TearDown() override {
        endStarts();
        BackupManager::instance().resetForTesting();
        SplashController::setPauseScale(1.0);
        TwoLanguageWindowTest<SaleSeedTest>::TearDown();
    }
    // A start of the program as main() makes it, from its splash on.
    Startup::Launch& start() {
        SplashController::setPauseScale(0.02);
        Startup::Options options;
        options.displayPort = 0;  // any free port: the display's own belongs to its tests
        launches.push_back(std::make_unique<Startup::Launch>(options));
        launches.back()->showSplash();
        return *launches.back();
    }
    // The programs started end, as at their exit.
    void endStarts() {
        launches.clear();
        StartupProgress::instance()->finish();
        SqliteService::close();
    }
    // The administrator signed in on the local system, in English, as the
    // next start finds it.
    void signIn();
    // A compressed backup of the books as they are now; empty on failure.
    QString makeBackup();
    MyApp* app() const { return launches.empty() ? nullptr : launches.back()->window(); }
    // Waits for the presenter's card `id`, checks a user sees its button
    // `button` and presses it through the window; the card then goes.
    ::testing::AssertionResult answer(const QString& id, const char* button);

    std::vector<std::unique_ptr<Startup::Launch>> launches;
    QObject receiver;
};
