// The customer display fed by the online cart: the company's name from the
// server, the cart's lines, and the payment then the thank-you after a sale.
#include "online_pos/online_pos_fixture.h"

#include "customer_display/display_test_client.h"

#include "core/services/customer_display_service.h"

TEST_F(OnlinePosTest, TheDisplayShowsTheServersCompanyTheCartAndThePayment) {
    const quint16 port = freeDisplayTestPort();
    ASSERT_NE(port, 0);
    auto* service = new CustomerDisplayService(port);
    Services::put<CustomerDisplayService>(service, true);
    service->start();
    ASSERT_TRUE(service->isRunning());
    DisplayTestClient display(port);
    // The client has received its first message before the cart exists, so what the cart sends
    // later has a connected listener.
    ASSERT_TRUE(waitFor([&] { return display.count() >= 1; }, 8000));

    // Searches from the newest message back, since a type may be sent more than once. The empty
    // object returned when none has come lets the waits below use isEmpty() and value() without a
    // separate check.
    const auto lastOf = [&display](const QString& type) {
        for (int i = display.count() - 1; i >= 0; --i)
            if (display.at(i).value("type").toString() == type) return display.at(i);
        return QJsonObject{};
    };
    SalesCartController& c = makeCart();
    ASSERT_TRUE(waitFor([&] { return lastOf("idle").value("company").toString() == "Oasis"; }, 5000));
    c.addToCart(item("7", "Tea"), std::nullopt, 2, 50);
    ASSERT_TRUE(waitFor([&] { return !lastOf("cart").isEmpty(); }, 5000));
    const QJsonObject shown = lastOf("cart");
    EXPECT_EQ(shown.value("company").toString(), "Oasis");
    EXPECT_EQ(shown.value("items").toArray().size(), 1);
    // Two at 50 make 100, and the 15 percent tax brings that to 115.
    EXPECT_DOUBLE_EQ(shown.value("final_amount").toDouble(), 115);

    c.paymentKind = "cash_payment";
    c.receivedAmountController.setText("120");
    c.saveInvoice();
    ASSERT_TRUE(saveEnds());
    ASSERT_TRUE(waitFor([&] { return !lastOf("payment").isEmpty(); }, 5000));
    // The 120 received less the 115 due leaves 5 in change.
    EXPECT_DOUBLE_EQ(lastOf("payment").value("change").toDouble(), 5);
    ASSERT_TRUE(waitFor([&] { return !lastOf("thankyou").isEmpty(); }, 6000));
}
