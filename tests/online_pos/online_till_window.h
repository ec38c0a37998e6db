#pragma once

#include "online_pos/online_pos_screen_fixture.h"

#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/localization/locale_controller.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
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
    // The till in that language over the stand-in server, once its items
    // (`items` of them) are in; null when it did not open.
    OnlineSalesInvoiceAdd* openTillIn(const QString& lang, int items) {
        closeWindow();
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                    RealScreens::standIn("/onlineSalesInvoiceView")});
        if (!app) return nullptr;
        app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
        auto* till = qobject_cast<OnlineSalesInvoiceAdd*>(app->navigator()->currentPage());
        if (!till || !waitFor([till, items] { return till->browser()->allItems().size() == items; }, 6000)) return nullptr;
        return till;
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
