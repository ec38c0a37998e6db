/*
 * Puts a navigator over a shown page stack, registers it with the services in the global registry,
 * and takes the screens down again. The constructor registers everything before it shows the
 * stack; the destructor closes dialogs first, then the routes, then the stack. A click runs the
 * queued work before it returns, so a test can check its effect right after.
 */
#include "support/real_screens.h"
#include "support/quiet_wait.h"

#include "support/framed_test_page.h"

#include "core/localization/locale_controller.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

RealScreens::RealScreens(const QList<AppRoute>& routes, QSize size) : m_stack(std::make_unique<QStackedWidget>()) {
    m_stack->resize(size);
    m_nav = new AppNavigator(m_stack.get());
    m_nav->setRoutes(routes);
    // The registry owns the navigator from here on.
    Services::replaceNamed(Services::nameOf<Navigator>(), m_nav, true);
    Services::put<ZoomController>(new ZoomController, true);
    Services::put<LocaleController>(new LocaleController, true);
    Services::put<SessionManager>(new SessionManager(600), true);
    m_stack->show();
}

RealScreens::~RealScreens() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w)) d->close();
    // The registry owns the navigator and may have deleted it by now; the QPointer then reads null
    // and the clearing is skipped.
    if (m_nav) m_nav->clear();
    m_stack.reset();
}

void RealScreens::settle(int rounds) { runQueuedWork(rounds); }

void RealScreens::clickAction(CustomDataTable* table, int row, int column, int action) {
    const QRect r = table->actionRect(table->model()->index(row, column), action);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}

AppRoute RealScreens::standIn(const QString& routeName) {
    return {routeName, QStringLiteral("TestPage"), BindingKind::None, {},
            framedTestPageOf(QStringLiteral("TestPage"), routeName), {}};
}
