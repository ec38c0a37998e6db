#pragma once

#include "app/app_navigator.h"
#include "core/constant/main_menu.h"
#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/main_layout_actions.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_route.h"
#include "support/framed_test_page.h"
#include "support/navo_test.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The kit's surroundings as the program has them: a real navigator over a
// stack of pages (every route a frame can open is a placeholder page), the
// zoom controller, the language controller and the session manager.
class LayoutTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        stack = std::make_unique<QStackedWidget>();
        nav = new AppNavigator(stack.get());
        QList<AppRoute> routes;
        for (const QString& name : kitRoutes())
            routes.append({name, QStringLiteral("TestPage"), BindingKind::None, {},
                           framedTestPageOf(QStringLiteral("TestPage"), name), {}});
        nav->setRoutes(routes);
        Services::replaceNamed(Services::nameOf<Navigator>(), nav, true);
        zoom = Services::put<ZoomController>(new ZoomController, true);
        locale = Services::put<LocaleController>(new LocaleController, true);
        session = Services::put<SessionManager>(new SessionManager(60), true);
    }
    void TearDown() override {
        if (nav) nav->clear();
        NavoTest::TearDown();
        stack.reset();
    }

    static QStringList kitRoutes() {
        QSet<QString> names{QString::fromLatin1(MainLayoutActions::kLoginRoute), QStringLiteral("/kitPage"),
                            QStringLiteral("/kitOther")};
        for (AppSystem s : {AppSystem::Local, AppSystem::Online}) {
            for (const MenuGroup& g : MainMenu::build(s, QStringLiteral("admin"), true))
                for (const MenuEntry& e : g.entries) names.insert(e.route);
            names.insert(MainLayoutActions::homeRoute(s));
            names.insert(MainLayoutActions::settingsRoute(s));
            names.insert(MainLayoutActions::backupRoute(s));
            names.insert(MainLayoutActions::aboutRoute(s));
            names.insert(MainMenu::favoritesRoute(s));
        }
        return names.values();
    }

    // Lets queued actions (menu choices, submit steps) run.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::unique_ptr<QStackedWidget> stack;
    // A test may open its own MyApp, whose navigator replaces (and deletes)
    // this one: the guarded pointer then reads null.
    QPointer<AppNavigator> nav;
    ZoomController* zoom = nullptr;
    LocaleController* locale = nullptr;
    SessionManager* session = nullptr;
};
