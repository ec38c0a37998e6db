#pragma once

#include "online_pos/online_pos_screen_fixture.h"

#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/services/session_manager.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"

#include <QDialog>

#include <memory>

// The online till's screens in the program's own window (1366x768), its
// dialogs real layers of that window, over the stand-in company server.
class OnlineTillWindowTest : public OnlinePosScreenTest {
protected:
    void SetUp() override {
        OnlinePosScreenTest::SetUp();
        Services::put<SessionManager>(new SessionManager);
    }
    void TearDown() override {
        closeWindow();
        OnlinePosScreenTest::TearDown();
    }
    // The program's own window over the given routes.
    void openWindow(const QList<AppRoute>& routes) {
        InitialBindings::dependencies();
        app = std::make_unique<MyApp>();
        app->navigator()->setRoutes(routes);
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(app.get()), true);
        app->resize(1366, 768);
        app->show();
        ASSERT_TRUE(WindowInput::ready(app.get()));
    }
    void closeWindow() {
        if (app)
            for (QDialog* d : app->findChildren<QDialog*>())
                if (d->isVisible()) d->reject();
        // What the closed dialogs and the window leave to be deleted goes now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<MyApp> app;
};
