/*
 * Drives one sale from a saved cart to the printed invoice, once per language, and checks its
 * traces in several places. The fixture first starts a customer display service on a free port and
 * connects a test client to it. The test then works the page with real key and mouse events. It
 * reads results back through the cart controller, SQL queries, the recording printer, the recorded
 * dialogs and the client's list of received messages.
 */
#include "pos_screen_fixture.h"

#include "customer_display/display_test_client.h"

#include "core/services/customer_display_service.h"
#include "core/services/service_registry.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/cart_lines_model.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// The whole sale on the real screen in each language: the cart restored from
// the preferences, a discount typed in the bottom bar, the payment dialog
// driven by its keys, and what the sale leaves in the books, the dialogs and
// on the customer display.
class PosSaleFlowTest : public PosScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PosScreenTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the display from starting on a half-built fixture.
        if (HasFatalFailure()) return;
        const quint16 port = freeDisplayTestPort();
        ASSERT_NE(port, 0);
        auto* service = new CustomerDisplayService(port);
        Services::put<CustomerDisplayService>(service, true);
        service->start();
        ASSERT_TRUE(service->isRunning());
        display = std::make_unique<DisplayTestClient>(port);
        // Waiting for a first message proves the client is connected before a test sells anything.
        ASSERT_TRUE(waitFor([&] { return display->count() >= 1; }, 8000));
    }
    void TearDown() override {
        display.reset();
        PosScreenTest::TearDown();
    }
    // Returns the first message of that type at or after from, or -1 when there is none yet, so it
    // can be polled inside waitFor.
    int indexOfType(const QString& type, int from) const {
        for (int i = from; i < display->count(); ++i)
            if (display->at(i).value("type").toString() == type) return i;
        return -1;
    }

    std::unique_ptr<DisplayTestClient> display;
};

TEST_P(PosSaleFlowTest, ARestoredCartIsSoldWithADiscountPaidInCashAndPrinted) {
    setLanguage(GetParam());
    // The cart must be saved before openPos, because the page restores it while opening.
    saveTwoLineCart();
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->window()->size(), QSize(1366, 768));
    SalesCartController& c = *page->cart();
    ASSERT_EQ(c.cartItems.size(), 2) << "the saved lines come back";
    LocalCustomSalesInvoiceCartSummary* summary = page->items()->cartSummary();
    EXPECT_FALSE(summary->showsEmptyState());
    EXPECT_EQ(summary->lines()->model()->rowCount(), 2);
    SalesBottomBar* bar = page->bottomBar();
    ASSERT_TRUE(bar->continueButton()->isVisible());
    // 5 boxes at 10 and 10 cups at 3 make 50 + 30 = 80.
    EXPECT_EQ(bar->subtotalValue()->text(), "80.00");

    QLineEdit* discount = bar->discountField();
    discount->setFocus();
    // With the old text selected, the typed keys replace it instead of joining it.
    discount->selectAll();
    QTest::keyClicks(discount, "10");
    EXPECT_EQ(c.discountPercentController.text(), "10");
    // 80 less 10 % is 72, and 15 % tax on it 82.80.
    const double owed = c.finalAmount();
    EXPECT_NEAR(owed, 82.8, 0.001);
    EXPECT_EQ(bar->netValue()->text(), QString::number(owed, 'f', 2));

    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) {
        QDir().mkpath("/tmp/kit_shots");
        page->window()->grab().save(QString("/tmp/kit_shots/pos_sale_%1.png").arg(GetParam()));
    }
    // Taken before the payment starts, so the searches below skip messages the display got
    // earlier.
    const int seenBefore = display->count();
    QTest::mouseClick(bar->continueButton(), Qt::LeftButton);
    InvoiceOptionsDialog* pay = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pay = openDialog<InvoiceOptionsDialog>()) != nullptr; }, 3000));
    ASSERT_NE(pay->kindOption("cash_payment"), nullptr);
    QTest::mouseClick(pay->kindOption("cash_payment"), Qt::LeftButton);
    for (const char* key : {"1", "0", "0"}) {
        ASSERT_NE(pay->keypadKey(key), nullptr) << key;
        QTest::mouseClick(pay->keypadKey(key), Qt::LeftButton);
    }
    EXPECT_EQ(c.receivedAmountController.text(), "100");
    QTest::mouseClick(pay->saveAndPrintButton(), Qt::LeftButton);
    // Both conditions must hold before the books are read: a dialog was recorded and the cart was
    // emptied.
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 1 && c.cartItems.isEmpty(); }, 5000));

    const QString id = lastInvoiceId();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(count("sales_invoices"), 1);
    EXPECT_NEAR(scalar("SELECT discount_percent FROM sales_invoices WHERE id = ?", {id}).toDouble(), 10, 1e-9);
    // owed was read before the sale emptied the cart, so it still holds 82.80.
    EXPECT_NEAR(scalar("SELECT final_amount FROM sales_invoices WHERE id = ?", {id}).toDouble(), owed, 0.001);
    EXPECT_EQ(scalar("SELECT journal_posted FROM sales_invoices WHERE id = ?", {id}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoice_details WHERE invoice_id = ?", {id}).toInt(), 2);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed.first().invoiceNumber(), id);
    EXPECT_EQ(dialogs->lastRequest().title, txt("392"));
    // An emptied preference keeps the sold lines from being restored at the next opening.
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).isEmpty());
    EXPECT_TRUE(summary->showsEmptyState());
    EXPECT_FALSE(bar->continueButton()->isVisible());

    // Messages reach the client on their own time, so each type is waited for before it is read.
    ASSERT_TRUE(waitFor([&] { return indexOfType("payment", seenBefore) >= 0; }, 5000));
    const QJsonObject payment = display->at(indexOfType("payment", seenBefore));
    EXPECT_NEAR(payment.value("final_amount").toDouble(), owed, 0.001);
    EXPECT_NEAR(payment.value("received").toDouble(), 100, 1e-9);
    // 100 received less 82.80 owed leaves 17.20.
    EXPECT_NEAR(payment.value("change").toDouble(), 100 - owed, 0.001);
    ASSERT_TRUE(waitFor([&] { return indexOfType("thankyou", seenBefore) >= 0; }, 6000));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PosSaleFlowTest, ::testing::Values("ar", "en"));

}  // namespace
