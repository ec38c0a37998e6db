// A till killed after its sale was written but before its cart was emptied
// does not offer the sold cart again at the next start.
#include "pos_screen/pos_screen_fixture.h"
#include "support/sales_carts.h"

#include "controller/sales/sales_cart_json.h"
#include "support/kill_harness.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"

#include <QJsonObject>

class NeverTwoNeverNone : public PosScreenTest {};

TEST_F(NeverTwoNeverNone, ACartSoldJustBeforeAKillIsNotRestoredAndTheCashierIsToldItsInvoice) {
    saveTwoLineCart();
    SqliteService::close();
    const KillRun run = KillHarness::run(QStringLiteral("complete_sale"), QStringLiteral("committed"),
                                         QJsonObject{{"kind", "cash_payment"}, {"received", "1000"}, {"tax_percent", "0"}});
    ASSERT_TRUE(run.started) << run.output.toStdString();
    ASSERT_TRUE(run.killed) << run.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_EQ(count("sales_invoices"), 1);
    const QString sold = lastInvoiceId();
    // The next start reads the preferences file as the killed run left it.
    prefs().sync();

    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cart()->cartItems.isEmpty());
    EXPECT_TRUE(page->items()->cartSummary()->showsEmptyState());
    bool told = false;
    for (const RecordingDialogs::Shown& s : dialogs->shown()) told = told || s.request.message.contains(sold);
    EXPECT_TRUE(told) << "no message names invoice " << sold.toStdString();
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).isEmpty());
    EXPECT_EQ(count("sales_invoices"), 1);
}

// The cart rung up after a sale is another sale: a stop before it is sold
// offers it again at the next start, untouched by the sold cart's mark.
TEST_F(NeverTwoNeverNone, TheCartRungUpAfterASaleComesBackAfterAStop) {
    SalesCartController& c = cartOf100();
    c.paymentKind = QStringLiteral("cash_payment");
    c.receivedAmountController.setText(QStringLiteral("1000"));
    c.saveInvoice();
    ASSERT_TRUE(waitFor([&] { return c.cartItems.isEmpty(); }, 5000));
    ASSERT_EQ(count("sales_invoices"), 1);
    c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 2, 3);
    const int shownBefore = dialogs->count();

    // The next start reads the preferences file as the stopped run left it.
    prefs().sync();
    std::unique_ptr<SalesCartController> nextOwned = SalesCarts::local();
    SalesCartController& next = *nextOwned;
    next.onInit();
    ASSERT_EQ(next.cartItems.size(), 1);
    EXPECT_EQ(next.cartItems.first().items.itemsId, QString::number(cup));
    EXPECT_DOUBLE_EQ(next.cartItems.first().quantity, 2);
    EXPECT_EQ(dialogs->count(), shownBefore) << "the new cart was taken for the sold one";
    EXPECT_EQ(count("sales_invoices"), 1);
}

// A cart an older run stored without a mark gets one before its sale: a
// kill just after the sale still finds it sold.
TEST_F(NeverTwoNeverNone, ACartStoredWithoutAMarkIsMarkedBeforeItsSale) {
    saveTwoLineCart();
    QList<CartItemsModel> lines;
    ASSERT_TRUE(SalesCartJson::restore(SalesCartController::kCartKey, lines, QStringLiteral("cart")));
    prefs().removeAll({SalesCartController::kCartKey, SalesCartController::kCartMarkKey});
    SalesCartJson::store(SalesCartController::kCartKey, lines, QStringLiteral("cart"));
    ASSERT_TRUE(prefs().getString(SalesCartController::kCartMarkKey).isEmpty());
    SqliteService::close();
    const KillRun run = KillHarness::run(QStringLiteral("complete_sale"), QStringLiteral("committed"),
                                         QJsonObject{{"kind", "cash_payment"}, {"received", "1000"}, {"tax_percent", "0"}});
    ASSERT_TRUE(run.killed) << run.output.toStdString();
    ASSERT_TRUE(SqliteService::db().isOpen());
    ASSERT_EQ(count("sales_invoices"), 1);
    prefs().sync();

    std::unique_ptr<SalesCartController> nextOwned = SalesCarts::local();

    SalesCartController& next = *nextOwned;
    next.onInit();
    EXPECT_TRUE(next.cartItems.isEmpty());
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).isEmpty());
}
