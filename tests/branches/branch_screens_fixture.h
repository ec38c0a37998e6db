#pragma once

#include "branches_fixture.h"

#include "app/app_navigator.h"
#include "core/localization/locale_controller.h"
#include "core/services/session_manager.h"
#include "core/shared/zoom_controller.h"
#include "routes/app_routes.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTest>

// The branch screens as the program opens them: the real route tables over
// a real navigator, against the loopback company server.
class BranchScreensTest : public BranchesTest {
protected:
    void SetUp() override {
        BranchesTest::SetUp();
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        signIn(QStringLiteral("1"), QStringLiteral("admin"));
        stack = std::make_unique<QStackedWidget>();
        stack->resize(1366, 768);
        realNav = new AppNavigator(stack.get());
        realNav->setRoutes(appRoutes());
        Services::replaceNamed(Services::nameOf<Navigator>(), realNav, true);
        Services::put<ZoomController>(new ZoomController, true);
        Services::put<LocaleController>(new LocaleController, true);
        Services::put<SessionManager>(new SessionManager(600), true);
        stack->show();
    }
    void TearDown() override {
        if (realNav) realNav->clear();
        BranchesTest::TearDown();
        stack.reset();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    template <class W> W* page() const { return qobject_cast<W*>(realNav->currentPage()); }
    static void clickAction(CustomDataTable* t, int row, int column, int action = 0) {
        const QRect r = t->actionRect(t->model()->index(row, column), action);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        settle();
    }

    std::unique_ptr<QStackedWidget> stack;
    QPointer<AppNavigator> realNav;
};
