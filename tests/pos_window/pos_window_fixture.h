#pragma once

#include "support/sale_seed_test.h"

#include "app/my_app.h"
#include "app/zoomable_content.h"
#include "bindings/initial_bindings.h"
#include "support/sales_carts.h"
#include "core/localization/locale_controller.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "core/services/session_manager.h"
#include "routes/purchases_routes.h"
#include "routes/returns_routes.h"
#include "routes/sales_routes.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "support/real_screens.h"
#include "support/timed_keys.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"
#include "widget/sales/customer_picker/customer_picker_model.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The program's one window (the zoom frame with its scene) over the store of
// SaleSeedTest, with "Rice" (barcode 6281000000017, unit bag at 12) added, and
// keys and clicks sent to the window as the window system sends them.
class PosWindowTest : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().remove(SalesCartController::kCartKey);
        prefs().remove(QStringLiteral("purchases_cart_items"));
        rice = addItem("أرز", "Rice", kRiceCode);
        addUnit(rice, "كيس", "bag", 12, 1000);
        run("UPDATE stock SET quantity = 1000");
        Services::put<SessionManager>(new SessionManager);
    }
    void TearDown() override {
        closeDialogs();
        app.reset();
        RealScreens::settle();
        SaleSeedTest::TearDown();
    }

    // Opens the window at the given size on the route.
    MyApp* openWindow(const QString& route, QSize size = QSize(1366, 768)) {
        return openWindowOn({SalesRoutes::localSalesInvoiceAdd(), PurchasesRoutes::localPurchasesInvoiceAdd(),
                             ReturnsRoutes::localReturnsSalesInvoiceAdd(), ReturnsRoutes::localReturnsPurchasesInvoiceAdd(),
                             RealScreens::standIn("/localSalesInvoiceView"),
                             RealScreens::standIn("/localPurchasesInvoiceView"), RealScreens::standIn("/localHome")},
                            route, size);
    }
    // The same over another route table.
    MyApp* openWindowOn(const QList<AppRoute>& routes, const QString& route, QSize size = QSize(1366, 768)) {
        InitialBindings::dependencies();
        app = std::make_unique<MyApp>();
        app->navigator()->setRoutes(routes);
        // Real dialogs, layers of this window, so that keys and clicks meet them.
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(app.get()), true);
        app->resize(size);
        app->show();
        QApplication::setActiveWindow(app.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(app.get()));
        app->navigator()->to(route);
        RealScreens::settle(10);
        return app.get();
    }
    // The window in that language on the route (of the till's route table
    // unless routes are given), no cart kept from before.
    MyApp* openIn(const QString& lang, const QString& route, const QList<AppRoute>& routes = {}) {
        closeDialogs();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Services::remove<LocaleController>(true);
        setLanguage(lang);
        prefs().setString(QStringLiteral("lang"), lang);
        prefs().remove(SalesCartController::kCartKey);
        prefs().remove(QStringLiteral("purchases_cart_items"));
        return routes.isEmpty() ? openWindow(route) : openWindowOn(routes, route);
    }
    template <class P> P* page() const { return app ? app->pages()->findChild<P*>() : nullptr; }
    // One of the grid's first item, through its tile and the line dialog.
    void addFirstTileOnce(LocalSalesInvoiceAdd* pos) {
        PosItemsGrid* grid = pos->items()->grid();
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        ASSERT_TRUE(waitFor([this] { return shownDialogs<CartLineDialog>().size() == 1; })) << "the tile opened no dialog";
        shownDialogs<CartLineDialog>().first()->pressKey("1");
        clickOnWindow(shownDialogs<CartLineDialog>().first()->findChild<QPushButton*>("cartDialogSubmit"));
        ASSERT_TRUE(waitFor([&] { return shownDialogs<CartLineDialog>().isEmpty() && !pos->cart()->cartItems.isEmpty(); }))
            << "the line was not added";
    }
    // Chooses the customer of that name (the only one the picker lists) through
    // the customer field's picker, with clicks.
    void pickOnlyCustomer(LocalSalesInvoiceAdd* pos, const QString& name) {
        auto* field = pos->findChild<QLineEdit*>(QStringLiteral("customerField"));
        ASSERT_NE(field, nullptr);
        clickInWindow(field);
        ASSERT_TRUE(waitFor([this] { return shownDialogs<CustomSalesCustomerDialog>().size() == 1; }));
        CustomSalesCustomerDialog* picker = shownDialogs<CustomSalesCustomerDialog>().first();
        ASSERT_TRUE(waitFor([&] { return picker->model()->rowCount() == 1; }));
        QListView* list = picker->list();
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(app.get(), list->visualRect(picker->model()->index(0)).center()));
        ASSERT_TRUE(waitFor([this] { return shownDialogs<CustomSalesCustomerDialog>().isEmpty(); }));
        ASSERT_EQ(pos->cart()->customerNameController.text(), name);
    }
    // The till with the add-to-cart dialog of its first item, opened with a click.
    CartLineDialog* tillLineDialog() {
        openWindow("/localSalesInvoiceAdd");
        auto* pos = page<LocalSalesInvoiceAdd>();
        if (!pos) return nullptr;
        pos->cart()->setPrinter(nullptr);
        PosItemsGrid* grid = pos->items()->grid();
        clickInWindow(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        (void)waitFor([this] { return shownDialogs<CartLineDialog>().size() == 1; });
        const QList<CartLineDialog*> shown = shownDialogs<CartLineDialog>();
        return shown.size() == 1 ? shown.first() : nullptr;
    }

    // Types text into the window one key at a time, stamped gapMs apart, as
    // a keyboard (or a scanner that types like one) would; no time passes.
    void typeIntoWindow(const QString& text, int gapMs) { windowKeys().type(text, gapMs); }
    // A person's Enter, a moment after the last key.
    void enterIntoWindow() { windowKeys().enter(); }
    // A scanner's burst, gapMs a key, ended by its Enter.
    void scanIntoWindow(const QString& code, int gapMs = 15) {
        windowKeys().scan(code, gapMs);
        RealScreens::settle();
    }
    // The window's keys on one clock of the test's own, made for the window
    // open now.
    TimedKeys& windowKeys() {
        if (!m_keys || m_keysWindow != app->windowHandle()) {
            m_keysWindow = app->windowHandle();
            m_keys = std::make_unique<TimedKeys>(app->windowHandle());
        }
        return *m_keys;
    }
    static int keyOf(QChar ch) {
        if (ch.isDigit()) return Qt::Key_0 + ch.digitValue();
        if (ch.isLetter() && ch.unicode() < 128) return Qt::Key_A + (ch.toUpper().unicode() - 'A');
        return Qt::Key_unknown;
    }

    // Where a widget of a page lies in the window (through the zoom frame).
    QRect inWindow(QWidget* w) const {
        ZoomableContent* view = app->zoomFrame();
        const QPoint topLeft = w->mapTo(view->page(), QPoint(0, 0));
        const QPointF a = view->proxy()->mapToScene(QPointF(topLeft));
        const QPointF b = view->proxy()->mapToScene(QPointF(topLeft + QPoint(w->width(), w->height())));
        const QPoint va = view->mapFromScene(a), vb = view->mapFromScene(b);
        const QPoint wa = view->viewport()->mapTo(app.get(), va), wb = view->viewport()->mapTo(app.get(), vb);
        return QRect(wa, wb - QPoint(1, 1));
    }
    void clickInWindow(QWidget* w, QPoint at = QPoint(-1, -1)) {
        const QRect r = inWindow(w);
        const QPoint p = at.x() < 0 ? r.center() : r.topLeft() + at;
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

    // Clicks a widget of a dialog layer (a child of the window, outside the zoom frame).
    void clickOnWindow(QWidget* w) {
        QTest::mouseClick(app->windowHandle(), Qt::LeftButton, {}, w->mapTo(app.get(), w->rect().center()));
        QApplication::processEvents();
    }
    template <class D> QList<D*> shownDialogs() const {
        QList<D*> out;
        for (QDialog* d : openDialogs())
            if (auto* x = qobject_cast<D*>(d)) out.append(x);
        return out;
    }

    // Every dialog layer of the window that shows now.
    QList<QDialog*> openDialogs() const {
        QList<QDialog*> out;
        if (!app) return out;
        for (QDialog* d : app->findChildren<QDialog*>())
            if (d->isVisible()) out.append(d);
        return out;
    }
    void closeDialogs() {
        if (!app) return;
        for (QDialog* d : openDialogs()) d->reject();
        RealScreens::settle();
    }

    static constexpr const char* kRiceCode = "6281000000017";
    std::unique_ptr<MyApp> app;
    qint64 rice = 0;

private:
    std::unique_ptr<TimedKeys> m_keys;
    QPointer<QWindow> m_keysWindow;
};
