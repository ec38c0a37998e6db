// The online till's controls through the program's window, with the real
// dialogs as layers of that window.
#include "online_pos/online_pos_fixture.h"

#include "app/app_navigator.h"
#include "app/my_app.h"
#include "bindings/initial_bindings.h"
#include "core/services/session_manager.h"
#include "routes/sales_routes.h"
#include "screen/online_screen/online_sales_invoice/online_sales_invoice_add.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "controller/online_controller/online_sales_invoice_controller/online_sales_invoice_add_controller.h"
#include "widget/general/custom_text_form.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "widget/sales/quick_item/sales_quick_item_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>

#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace {

class ControlsThroughTheWindow : public OnlinePosTest {
protected:
    void SetUp() override {
        OnlinePosTest::SetUp();
        if (HasFatalFailure()) return;
        server->replyJson("/sales_invoice/viewallinvoiceitems.php", {{"status", "success"}, {"data", QJsonArray{}}});
        server->replyJson("/sales_invoice/viewinvoicecategories.php",
                          {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        server->replyJson("/customers/viewcustomers.php", {{"status", "success"}, {"data", QJsonArray{}}});
        Services::put<SessionManager>(new SessionManager);
    }
    void TearDown() override {
        if (app)
            for (QDialog* d : app->findChildren<QDialog*>())
                if (d->isVisible()) d->reject();
        RealScreens::settle();
        app.reset();
        RealScreens::settle();
        OnlinePosTest::TearDown();
    }
    void openWindow(const QList<AppRoute>& routes) {
        InitialBindings::dependencies();
        app = std::make_unique<MyApp>();
        app->navigator()->setRoutes(routes);
        Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(app.get()), true);
        app->resize(1366, 768);
        app->show();
        ASSERT_TRUE(WindowInput::ready(app.get()));
    }
    // The dialog layer of that id now showing on the window.
    QDialog* shownDialog(const QString& id) const {
        for (QDialog* d : app->findChildren<QDialog*>(id))
            if (d->isVisible()) return d;
        return nullptr;
    }
    OnlineSalesInvoiceAdd* till() const { return qobject_cast<OnlineSalesInvoiceAdd*>(app->navigator()->currentPage()); }

    std::unique_ptr<MyApp> app;
};

}  // namespace

// With no branch chosen, the till warns at every opening: also when it is
// opened again from the menu over Home while its first page (left for the
// help) is still in the stack.
TEST_F(ControlsThroughTheWindow, TheTillWarnsOfTheMissingBranchAtEveryOpening) {
    prefs().remove(QStringLiteral("selected_branch_id"));
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/helpCenter"), RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return shownDialog("salesCartNoBranch") != nullptr; }));

    // "How do I fix this?", then back to the till and Home from its bar.
    auto* help = shownDialog("salesCartNoBranch")->findChild<QPushButton*>("dialogHelp");
    ASSERT_NE(help, nullptr);
    WindowInput::click(help);
    ASSERT_TRUE(waitFor([&] { return app->navigator()->currentRoute() == "/helpCenter"; }));
    EXPECT_EQ(shownDialog("salesCartNoBranch"), nullptr);
    app->navigator()->back();
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    RealScreens::settle();
    auto* home = till()->findChild<QAbstractButton*>("homeButton");
    ASSERT_NE(home, nullptr);
    WindowInput::click(home);
    ASSERT_TRUE(waitFor([&] { return app->navigator()->currentRoute() == "/onlineHome"; }));

    // New Sale again, as the menu opens it: on top of Home.
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    EXPECT_TRUE(waitFor([&] { return shownDialog("salesCartNoBranch") != nullptr; }))
        << "the second opening warns too";
}

// The quick new-item dialog over the online till lists the branch's
// categories once, however often they were asked for and the dialog opened.
TEST_F(ControlsThroughTheWindow, TheQuickItemListsTheServersCategoriesOnce) {
    const QString categories = QStringLiteral("/categories/viewcategories.php");
    server->replyJson(categories,
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "مشروبات"}, {"name_en", "Drinks"}},
                                           QJsonObject{{"id", "2"}, {"name_ar", "حلويات"}, {"name_en", "Sweets"}}}}});
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    RealScreens::settle();
    WindowInput::typeInto(till()->toolbar()->searchField(), QStringLiteral("zzz"));
    RealScreens::settle();
    auto* addProduct = till()->findChild<QPushButton*>("addProductButton");
    ASSERT_NE(addProduct, nullptr);
    ASSERT_TRUE(waitFor([&] { return addProduct->isVisible(); }));
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        const int asked = server->count(categories);
        WindowInput::click(addProduct);
        QPointer<SalesQuickItemDialog> d;
        ASSERT_TRUE(waitFor([&] {
            for (SalesQuickItemDialog* x : app->findChildren<SalesQuickItemDialog*>())
                if (x->isVisible()) d = x;
            return d != nullptr;
        }));
        // Every request of this opening answered.
        ASSERT_TRUE(waitFor([&] { return server->count(categories) > asked; }));
        QTest::qWait(300);
        RealScreens::settle();
        auto* combo = d->findChild<QComboBox*>("categoryCombo");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 2);
        WindowInput::click(d->cancelButton());
        ASSERT_TRUE(waitFor([&] { return !d || !d->isVisible(); }));
    }
}

// The online till's payment dialog is the local one: beside the on-screen
// keypad the amount received takes the keyboard, and the change due follows.
TEST_F(ControlsThroughTheWindow, TheOnlineAmountReceivedTakesTheKeyboardBesideTheKeypad) {
    server->replyJson("/sales_invoice/viewallinvoiceitems.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"items_id", 1}, {"items_name_ar", "شاي"}, {"items_name_en", "Tea"},
                                                       {"items_barcode", "123"}, {"items_image", ""},
                                                       {"items_categories_id", "1"}}}}});
    server->replyJson("/items/get_units.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", 1}, {"unit_name_ar", "علبة"}, {"unit_name_en", "box"},
                                                       {"unit_price", "10"}, {"quantity", "50"}}}}});
    server->replyJson("/items/get_addons.php", {{"status", "success"}, {"data", QJsonArray{}}});
    openWindow({SalesRoutes::onlineSalesInvoiceAdd(), RealScreens::standIn("/onlineHome"),
                RealScreens::standIn("/onlineSalesInvoiceView")});
    app->navigator()->to(QStringLiteral("/onlineSalesInvoiceAdd"));
    ASSERT_TRUE(waitFor([&] { return till() != nullptr; }));
    OnlineSalesInvoiceAdd* page = till();
    ASSERT_TRUE(waitFor([page] { return page->browser()->allItems().size() == 1; }, 6000));
    WindowInput::type(page, QStringLiteral("123"));
    WindowInput::key(page, Qt::Key_Return);
    ASSERT_TRUE(waitFor([page] { return page->cartDialog() != nullptr; }, 5000));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogKey_1"));
    WindowInput::click(page->cartDialog()->findChild<QPushButton*>("cartDialogSubmit"));
    ASSERT_TRUE(waitFor([page] { return page->cart()->cartItems.size() == 1; }));
    const double total = page->cart()->finalAmount();
    ASSERT_GT(total, 0);
    ASSERT_LT(total, 50);

    WindowInput::click(page->bottomBar()->continueButton());
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (InvoiceOptionsDialog* d : app->findChildren<InvoiceOptionsDialog*>())
            if (d->isVisible()) pay = d;
        return pay != nullptr;
    }));
    ASSERT_NE(pay->keypadKey("1"), nullptr);
    WindowInput::click(pay->kindOption("cash_payment"));
    CustomTextForm* received = pay->receivedField();
    WindowInput::click(received->lineEdit());
    WindowInput::type(received->lineEdit(), QStringLiteral("50"));
    RealScreens::settle();
    EXPECT_EQ(received->text(), "50");
    const auto shown = [pay](const char* name) { return pay->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(shown("remainingCaption"), txt("614"));
    EXPECT_EQ(shown("remainingAmount"), QString::number(50 - total, 'f', 2));
    WindowInput::click(pay->keypadKey("0"));
    EXPECT_EQ(received->text(), "500");
    EXPECT_EQ(shown("remainingAmount"), QString::number(500 - total, 'f', 2));
}
