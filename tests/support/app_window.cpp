#include "support/app_window.h"

#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "support/real_screens.h"
#include "support/window_input.h"

#include <QApplication>
#include <QDialog>

AppWindow::AppWindow(QSize size) {
    if (!Services::find<ZoomController>()) Services::put<ZoomController>(new ZoomController, true);
    if (!Services::find<SessionManager>()) Services::put<SessionManager>(new SessionManager(600), true);
    m_app = std::make_unique<MyApp>();
    m_app->resize(size);
    WindowInput::ready(m_app.get());
}

AppWindow::~AppWindow() {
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
