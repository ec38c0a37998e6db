/*
 * Builds the window that tests drive, moves it between pages and takes it down again. The open and
 * push calls go straight to the navigator, while openFromMenu and goHome find a widget on the
 * current page and click it through WindowInput. Moves end in RealScreens::settle, except goHome,
 * which polls for its route instead.
 */
#include "support/app_window.h"

#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/main_layout.h"
#include "widget/general/menu_dropdown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QDialog>

AppWindow::AppWindow(QSize size) {
    // Registered only when absent, so an instance the fixture put there is kept; both are in place
    // before MyApp is built.
    if (!Services::find<ZoomController>()) Services::put<ZoomController>(new ZoomController, true);
    if (!Services::find<SessionManager>()) Services::put<SessionManager>(new SessionManager(600), true);
    m_app = std::make_unique<MyApp>();
    m_app->resize(size);
    WindowInput::ready(m_app.get());
}

AppWindow::~AppWindow() {
    // Dialogs are top-level widgets that clearing the navigator does not address, so they are
    // closed first; the pages go while the window still exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w)) d->close();
    if (m_app && m_app->navigator()) m_app->navigator()->clear();
    RealScreens::settle();
    m_app.reset();
}

void AppWindow::open(const QString& route) {
    nav()->offAllNamed(route);
    RealScreens::settle();
}

void AppWindow::push(const QString& route) {
    nav()->to(route);
    RealScreens::settle();
}

bool AppWindow::openFromMenu(const QString& route) {
    QWidget* current = page();
    auto* frame = current ? current->findChild<MainLayout*>() : nullptr;
    if (!frame) return false;
    for (int g = 0; g < frame->groups().size(); ++g)
        for (const MenuEntry& e : frame->groups().at(g).entries) {
            if (e.route != route) continue;
            MenuDropdown* list = frame->openGroup(g);
            if (!list) return false;
            // The entry's widget is matched by object name, which must equal the route.
            for (QAbstractButton* item : list->items())
                if (item->objectName() == route) {
                    WindowInput::click(item);
                    RealScreens::settle();
                    return true;
                }
            return false;
        }
    return false;
}

bool AppWindow::goHome(const QString& homeRoute) {
    QWidget* home = nullptr;
    if (QWidget* current = page())
        for (QWidget* b : current->findChildren<QWidget*>(QStringLiteral("homeButton")))
            if (b->isVisible()) home = b;
    if (!home) return false;
    WindowInput::click(home);
    // The page is fetched anew at each poll, since the click may replace it.
    return QTest::qWaitFor([&] { return nav()->currentRoute() == homeRoute && page() && page()->isVisible(); });
}
