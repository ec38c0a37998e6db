#pragma once

#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "support/navo_test.h"
#include "support/real_screens.h"
#include "support/real_window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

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

    // The share of one core that the process used in 2 s of its event loop
    // with nobody at the window (process CPU time over wall time). A second
    // window is measured when the first is over `limit`, so that one late
    // burst (a deferred delete, a database checkpoint) is not taken for the
    // page's idle cost; what a page keeps doing shows in both.
    static double idleCpuShare(double limit = 0.01) {
        const double first = idleWindowShare();
        return first < limit ? first : idleWindowShare();
    }
    static double processCpuMs() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
    }

    std::unique_ptr<RealWindow> window;

private:
    static double idleWindowShare() {
        QElapsedTimer wall;
        const double before = processCpuMs();
        wall.start();
        // A plain event loop: QTest::qWait wakes every 10 ms by itself.
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        return (processCpuMs() - before) / double(wall.elapsed());
    }
};
