#pragma once

#include "app/app_navigator.h"
#include "core/services/service_registry.h"
#include "routes/app_routes.h"
#include "support/real_screens.h"
#include "support/navo_test.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStackedWidget>

#include <memory>

// The help and about screens as the program opens them: the real route
// tables over a real navigator and stack of pages, with the services the
// frames use.
class HelpScreensTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        screens = std::make_unique<RealScreens>(appRoutes());
        nav = screens->nav();
        stack = screens->stack();
    }
    void TearDown() override {
        screens.reset();
        NavoTest::TearDown();
    }
    static void settle() { RealScreens::settle(); }
    // With NAVO_SHOTS set, saves what the window shows to /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        stack->grab().save(QStringLiteral("/tmp/kit_shots/help_%1.png").arg(name));
    }
    template <class W> W* page() const { return qobject_cast<W*>(nav->currentPage()); }

    std::unique_ptr<RealScreens> screens;
    QStackedWidget* stack = nullptr;
    QPointer<AppNavigator> nav;
};
