#pragma once

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_routes.h"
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
        stack = std::make_unique<QStackedWidget>();
        stack->resize(1366, 768);
        nav = new AppNavigator(stack.get());
        nav->setRoutes(appRoutes());
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(600), true);
        stack->show();
    }
    void TearDown() override {
        if (nav) nav->clear();
        NavoTest::TearDown();
        stack.reset();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // With NAVO_SHOTS set, saves what the window shows to /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
        QDir().mkpath(QStringLiteral("/tmp/kit_shots"));
        stack->grab().save(QStringLiteral("/tmp/kit_shots/help_%1.png").arg(name));
    }
    template <class W> W* page() const { return qobject_cast<W*>(nav->currentPage()); }

    std::unique_ptr<QStackedWidget> stack;
    QPointer<AppNavigator> nav;
};
