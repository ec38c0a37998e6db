#pragma once

#include "app/startup.h"
#include "controller/splash/splash_controller.h"
#include "core/services/sqlite_service.h"
#include "core/services/startup_progress.h"
#include "support/sale_seed_test.h"
#include "support/two_language_window.h"
#include "support/window_input.h"

#include <memory>
#include <vector>

// What a shop meets at the edges: starts of the program (two on one folder,
// after a kill), the program's window in either language, and the messages
// a failed step leaves, over a store ready to sell (SaleSeedTest).
class WhatTheShopMeets : public TwoLanguageWindowTest<SaleSeedTest> {
protected:
    void TearDown() override {
        launches.clear();
        SplashController::setPauseScale(1.0);
        StartupProgress::instance()->finish();
        TwoLanguageWindowTest<SaleSeedTest>::TearDown();
    }
    // A start of the program as main() makes it, up to its splash.
    Startup::Launch& start() {
        SplashController::setPauseScale(0.02);
        Startup::Options options;
        options.displayPort = 0;  // any free port: the display's own belongs to its tests
        launches.push_back(std::make_unique<Startup::Launch>(options));
        launches.back()->showSplash();
        return *launches.back();
    }
    std::vector<std::unique_ptr<Startup::Launch>> launches;
};
