/*
 * Gives the favorites tests a navigator that can reach the registered screens without building the
 * real ones. SetUp joins the two favorites routes with placeholder routes taken from the registry,
 * hands the table to the navigator, registers the services and sets the user type to admin. Tests
 * then navigate, call settle so that pending events and deletions are carried out, and compare the
 * page with what onDisk reads from the settings file.
 */
#pragma once

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "favorites/app_screens_registry.h"
#include "routes/app_route.h"
#include "routes/favorites_routes.h"
#include "support/framed_test_page.h"
#include "support/navo_test.h"

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>

#include <memory>

// A real navigator over the favorites routes and a placeholder page for
// every screen the registries open, with the services the frames need.
class FavoritesTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        stack = std::make_unique<QStackedWidget>();
        stack->resize(1100, 800);
        nav = new AppNavigator(stack.get());
        QList<AppRoute> routes{FavoritesRoutes::localFavorites(), FavoritesRoutes::onlineFavorites()};
        for (const QString& name : openedRoutes())
            routes.append({name, QStringLiteral("TestPage"), BindingKind::None, {},
                           framedTestPageOf(QStringLiteral("TestPage"), name), {}});
        nav->setRoutes(routes);
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(60), true);
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
    }
    void TearDown() override {
        // The navigator is cleared before the base teardown, and the stack it was built on is
        // freed last. The QPointer reads null if the navigator is already gone, hence the check.
        if (nav) nav->clear();
        NavoTest::TearDown();
        stack.reset();
    }

    static QStringList openedRoutes() {
        QStringList names{QStringLiteral("/start"), QStringLiteral("/localZatcaInvoices"),
                          QStringLiteral("/onlineZatcaInvoices"), QStringLiteral("/localFinancialReportsView"),
                          QStringLiteral("/onlineFinancialReportsView")};
        // Local and online screens go into one table; an entry with an empty route has nothing to
        // open and is skipped.
        for (bool online : {false, true})
            for (const ScreenEntry& e : ScreenRegistry::screensOf(online))
                if (!e.route.isEmpty()) names.append(e.route);
        return names;
    }

    // The preferences file as another process would read it.
    QVariant onDisk(const QString& key) {
        QSettings disk(prefs().filePath(), QSettings::IniFormat);
        return disk.value(key);
    }

    static void settle() {
        // processEvents does not by itself carry out a deleteLater posted at this level, so
        // deferred deletions are sent explicitly. Handling one round can post more events, which
        // the next round picks up.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::unique_ptr<QStackedWidget> stack;
    QPointer<AppNavigator> nav;
};
