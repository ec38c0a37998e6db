/*
 * Registers a SessionManager before each test and builds the root window only when a test calls
 * openApp(), after the bindings are set up. TearDown destroys that window before the base fixture
 * cleans up.
 */
#pragma once

#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/navo_test.h"

#include <QTest>

#include <memory>

// The root window as start-up builds it, over the test's private folders.
class AppShellTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager);
    }
    void TearDown() override {
        app.reset();
        NavoTest::TearDown();
    }
    MyApp* openApp() {
        InitialBindings::dependencies();
        app = std::make_unique<MyApp>();
        app->resize(1000, 700);
        app->show();
        QApplication::setActiveWindow(app.get());
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
        return app.get();
    }
    std::unique_ptr<MyApp> app;
};
