// The online purchase's success dialog, shown on the program's window after
// Continue, Cash and Save, names the payment method in the interface's
// words ("Cash"), not as it is stored ("cash").
#include "online_purchases_fixture.h"

#include "support/app_window.h"
#include "support/real_screens.h"
#include "support/window_input.h"
#include "widget/general/widget_dialog_presenter.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_add_page.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// Drives a whole online purchase through real widgets with simulated clicks, from the entry page
// to the success dialog. SetUp gives the fake server its replies before a page can ask for them,
// and the test leaves a cart behind for the page to load. Each dialog is then looked up among the
// application's live widgets, because the clicks hand back no pointer to it.
class LastControls : public OnlinePurchasesTest {
protected:
    void SetUp() override {
        OnlinePurchasesTest::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        prefs().setBool("show_images", false);
        prefs().setBool("use_barcode", false);
        serveAdministrator(*server, {{3, "ف", "B"}});
        server->replyJson(kAll, {{"status", "success"},
                                 {"data", QJsonArray{QJsonObject{{"items_id", 1}, {"items_name_ar", "شاي"},
                                                                 {"items_name_en", "Tea"}, {"items_barcode", ""},
                                                                 {"items_image", ""}, {"items_categories_id", "1"}}}}});
        server->replyJson(kCategories, {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
        serveEmptyList("/supplier/viewsupplier.php");
    }
    void TearDown() override {
        // The window goes first, so that none of its pages outlives what the base class takes
        // down.
        window.reset();
        OnlinePurchasesTest::TearDown();
    }
    // Gives the first visible widget of type D, or null when there is none yet, so it can be
    // polled; an empty name matches every name.
    template <class D> static D* shown(const QString& name = {}) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<D*>(w); d && d->isVisible() && (name.isEmpty() || d->objectName() == name))
                return d;
        return nullptr;
    }
    std::unique_ptr<AppWindow> window;
};

TEST_F(LastControls, TheSuccessDialogNamesThePaymentMethodInTheInterfacesWords) {
    // The interface the user chose, as the program reads it when it starts.
    prefs().setString("lang", "en");
    setLanguage(QStringLiteral("en"));
    // The cart left from an earlier visit: two boxes of tea at 10.
    makeCart().addToCart(item("1", "Tea"), QStringLiteral("box"), 2, 10);
    // The controller goes, but its line stays in the stored cart, from which the page fills its
    // own.
    cart.reset();
    window = std::make_unique<AppWindow>();
    Services::replaceNamed(Services::nameOf<DialogPresenter>(), new WidgetDialogPresenter(window->app()), true);
    // The fixture's recording presenter is no longer the one in use, so its pointer is cleared.
    dialogs = nullptr;
    window->open(QStringLiteral("/onlinePurchasesInvoiceAdd"));
    auto* page = window->page<PurchaseInvoiceAddPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([page] { return page->bottomBar()->continueButton()->isEnabled(); }));

    WindowInput::click(page->bottomBar()->continueButton());
    PurchaseCompletionDialog* done = nullptr;
    ASSERT_TRUE(waitFor([&] { return (done = shown<PurchaseCompletionDialog>()) != nullptr; }));
    WindowInput::click(done->cashCard());
    WindowInput::click(done->saveButton());
    QDialog* success = nullptr;
    // The name matters here: without it, another visible QDialog could be taken for the success
    // dialog.
    ASSERT_TRUE(waitFor([&] { return (success = shown<QDialog>(QStringLiteral("purchase_success"))) != nullptr; }, 6000));
    auto* message = success->findChild<QLabel*>(QStringLiteral("dialogMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QStringLiteral("Payment Method : Cash"))) << message->text().toStdString();
    EXPECT_EQ(requestsTo(kSave).size(), 1);
}

}  // namespace
