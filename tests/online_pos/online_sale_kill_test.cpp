// A program stopped after the server accepted a sale, before its cart was
// emptied: the restarted point of sale finds the invoice instead of posting
// the same sale again.
#include "online_pos/online_pos_fixture.h"
#include "support/sales_carts.h"
#include "core/functions/app_clock.h"

#include "support/kill_harness.h"

#include <QCoreApplication>

#include <chrono>
#include <future>

TEST_F(OnlinePosTest, AProgramKilledAfterTheAnswerFindsItsSaleInsteadOfPostingItAgain) {
    {
        SalesCartController& c = makeCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
        cart.reset();
    }
    prefs().sync();
    // The test's server answers on this thread while the child runs.
    auto child = std::async(std::launch::async, [] {
        return KillHarness::run(QStringLiteral("online_sale"), QStringLiteral("sale_answered"), {});
    });
    while (child.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const KillRun r = child.get();
    ASSERT_TRUE(r.started) << r.output.toStdString();
    ASSERT_TRUE(r.killed) << r.output.toStdString();
    ASSERT_EQ(sales(), 1);
    prefs().sync();

    // The server holds the invoice the child posted.
    server->replyJson(kInvoices, {{"status", "success"},
                                  {"data", QJsonArray{QJsonObject{{"id", 41},
                                                                  {"customer_name", QJsonValue::Null},
                                                                  {"selected_payment_method", "cash"},
                                                                  {"total_amount", "100.00"},
                                                                  {"tax_amount", "15.00"},
                                                                  {"final_amount", 115},
                                                                  {"created_at", AppClock::now().toString(
                                                                                     "yyyy-MM-dd HH:mm:ss")}}}}});
    SalesCartController& c = makeCart();
    ASSERT_EQ(c.cartItems.size(), 1) << "the cart was not emptied";
    ASSERT_TRUE(SalesCarts::guard(c).pending().has_value());
    c.saveInvoice();
    ASSERT_TRUE(waitFor([this] { return dialogs->count() >= 1; }));
    EXPECT_EQ(dialogs->lastRequest().confirmText, "Invoice 41 is this sale\nNothing more is saved");
    dialogs->answer(true);
    ASSERT_TRUE(saveEnds());
    EXPECT_EQ(sales(), 1);
    EXPECT_TRUE(c.cartItems.isEmpty());
    EXPECT_FALSE(SalesCarts::guard(c).pending().has_value());
}
