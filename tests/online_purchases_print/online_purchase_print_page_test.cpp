// "Save and Print" on the online purchase entry page, opened by its route:
// the page's cart prints through the online purchase print.
#include "online_purchases_print/online_purchase_print_fixture.h"

#include "core/services/my_services.h"
#include "routes/online_purchases_routes.h"
#include "screen/online_screen/online_purchases_invoice/online_purchases_invoice_add.h"
#include "support/real_screens.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"

#include <QApplication>
#include <QPushButton>

namespace {

class OnlinePurchasePrintPageTest : public OnlinePurchasePrintTest {
protected:
    void TearDown() override {
        // The screens go first, so that no page is still alive while the base fixture is being
        // taken down.
        screens.reset();
        OnlinePurchasePrintTest::TearDown();
    }
    std::unique_ptr<RealScreens> screens;
};

// Returns the visible completion dialog, whether it is a top-level window or nested in one, and
// null until it appears, so it can be polled.
PurchaseCompletionDialog* openCompletion() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<PurchaseCompletionDialog*>(top); d && d->isVisible()) return d;
        for (PurchaseCompletionDialog* d : top->findChildren<PurchaseCompletionDialog*>())
            if (d->isVisible()) return d;
    }
    return nullptr;
}

}  // namespace

TEST_F(OnlinePurchasePrintPageTest, SaveAndPrintOnThePageSharesTheStoredInvoice) {
    // Empty item and category lists are enough, because the test puts its line straight into the
    // cart. The replies are set before the page opens and can ask for them.
    server->replyJson(kAll, {{"status", "success"}, {"data", QJsonArray{}}});
    server->replyJson(kCategories, {{"status", "success"}, {"categories", QJsonObject{{"data", QJsonArray{}}}}});
    prefs().setBool("use_barcode", false);
    prefs().setString("lang", MyServices::instance()->lang);
    screens = std::make_unique<RealScreens>(QList<AppRoute>{
        OnlinePurchasesRoutes::onlinePurchasesInvoiceAdd(), RealScreens::standIn("/onlinePurchasesInvoiceView"),
        RealScreens::standIn("/onlineHome"), RealScreens::standIn("/onlineSupplierAdd")});
    screens->nav()->to("/onlinePurchasesInvoiceAdd");
    RealScreens::settle();
    auto* page = screens->stack()->findChild<OnlinePurchasesInvoiceAdd*>();
    ASSERT_TRUE(page);
    // This is the cart the page itself works with, not the fixture's member of the same name,
    // which stays null because makeCart is not called. No print step is set here either, so a
    // shared PDF shows that the page's cart came with one.
    PurchasesCartController* cart = PurchasesInvoiceAddControllerImp::cart();
    ASSERT_TRUE(cart);
    cart->addToCart(item("7", "Tea"), QString("Box"), 2, 50);
    RealScreens::settle();

    QTest::mouseClick(page->bottomBar()->continueButton(), Qt::LeftButton);
    PurchaseCompletionDialog* done = nullptr;
    ASSERT_TRUE(waitFor([&] { return (done = openCompletion()) != nullptr; }));
    QTest::mouseClick(done->savePrintButton(), Qt::LeftButton);
    // The shared PDF alone does not end the save; the success dialog must be recorded too before
    // its title is read below.
    ASSERT_TRUE(waitFor([&] { return !output->shares.isEmpty() && shownId("purchase_success"); }, 8000));
    // The 51 is the id the server gave in its reply to the save, so the print ran after the
    // purchase was stored.
    EXPECT_EQ(output->shares.last().fileName, "Purchase_Invoice_51.pdf");
    const QString text = textOf(output->shares.last().pdf);
    EXPECT_TRUE(text.contains("Oasis")) << "the server's company record";
    EXPECT_TRUE(text.contains("Tea"));
    // The line total of 2 x 50.
    EXPECT_TRUE(hasNumber(text, "100.00"));
    EXPECT_EQ(dialogs->shown().at(0).request.title, txt("392")) << "the success says it was printed";
    EXPECT_TRUE(cart->cartItems.isEmpty());
}
