/*
 * Fills a cart by clicks in the window, leaves the till in two ways and checks that the same cart
 * returns. The first way only changes the page; the second destroys the window and the cart's
 * controller, so the cart has to be restored from outside them. One lambda checks both returns.
 */
#include "second_week_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/sales/customer_picker/customer_picker_model.h"
#include "widget/sales/customer_picker/custom_sales_customer_dialog.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>

// A cart with a line, a customer and Credit chosen through the window keeps
// all three when the cashier leaves the till and comes back, and when the
// program starts again.
TEST_F(SecondWeek, TheCartKeepsItsCustomerAndCreditAcrossALeaveAndARestart) {
    addCustomerNamed(QStringLiteral("Noura"), 1000, 0);
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    addFirstTileOnce(pos);
    ASSERT_FALSE(HasFatalFailure());

    pickOnlyCustomer(pos, QStringLiteral("Noura"));
    ASSERT_FALSE(HasFatalFailure());
    clickInWindow(pos->bottomBar()->findChild<QPushButton*>("creditMethod"));
    ASSERT_EQ(pos->cart()->paymentMethod, "deferred");

    // Fetches the page anew each time, because pos points to a page that is gone after the first
    // leave. It checks the controls as well as the cart, since either could be restored without
    // the other.
    const auto expectWholeCart = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* again = page<LocalSalesInvoiceAdd>();
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->cart()->cartItems.size(), 1);
        ASSERT_TRUE(again->cart()->selectedCustomer.has_value());
        EXPECT_EQ(again->cart()->selectedCustomer->name.value_or(QString()), QStringLiteral("Noura"));
        EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("customerField"))->text(), QStringLiteral("Noura"));
        EXPECT_EQ(again->cart()->paymentMethod, "deferred");
        EXPECT_TRUE(again->bottomBar()->findChild<QPushButton*>("creditMethod")->isChecked());
    };
    // Away to Home and back.
    app->navigator()->offAllNamed("/localHome");
    // Without this wait the old page could satisfy the next one.
    ASSERT_TRUE(waitFor([this] { return page<LocalSalesInvoiceAdd>() == nullptr; }));
    app->navigator()->offAllNamed("/localSalesInvoiceAdd");
    ASSERT_TRUE(waitFor([this] { return page<LocalSalesInvoiceAdd>() != nullptr; }));
    expectWholeCart("back at the till");

    // The program started again.
    closeDialogs();
    app.reset();
    RealScreens::settle();
    // A controller left registered would carry the cart over in memory, and the restart would
    // prove nothing.
    Services::remove<SalesCartController>(true);
    openWindow("/localSalesInvoiceAdd");
    expectWholeCart("after a restart");
}
