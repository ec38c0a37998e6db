#pragma once

#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/navo_test.h"
#include "support/real_screens.h"
#include "support/real_window.h"

#include <QTest>

#include <memory>

// The program's window with a signed-in user; every click goes through the
// window's handle at the widget's place.
class WindowClicksTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        Services::put<SessionManager>(new SessionManager(600), true);
    }
    void TearDown() override {
        window.reset();
        NavoTest::TearDown();
    }

    void signIn(const QString& userType, const QString& mode = QStringLiteral("local")) {
        prefs().setString(QStringLiteral("mode"), mode);
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        prefs().setString(QStringLiteral("userName"), QStringLiteral("huda"));
        prefs().setString(QStringLiteral("name"), QStringLiteral("Huda"));
        prefs().setString(QStringLiteral("userType"), userType);
        prefs().setString(mode == QLatin1String("local") ? QStringLiteral("local_step") : QStringLiteral("online_step"),
                          QStringLiteral("2"));
    }

    // The program's window over `routes` (the program's own table when empty).
    RealWindow* openWindow(QSize size = QSize(1366, 768), const QList<AppRoute>& routes = {}) {
        window = std::make_unique<RealWindow>(size, routes);
        return window.get();
    }

    std::unique_ptr<RealWindow> window;
};
