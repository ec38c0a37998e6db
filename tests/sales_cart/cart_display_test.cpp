/*
 * Checks what the customer's display receives while a cart is filled, changed, restored, cleared
 * and paid. A live service runs on a local port and a recording client collects its messages by
 * index. The tests note the message count once the cart exists, act on the cart, and read the
 * message at that index plus 0, 1 or 2. Silence is therefore proven by position: an unexpected
 * message would take the place of the expected one or raise the final count.
 */
#include "sales_cart/sales_cart_fixture.h"
#include "support/sales_carts.h"

#include "customer_display/display_test_client.h"

#include "core/services/customer_display_service.h"
#include "core/services/service_registry.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

// The real display server on a free port, registered as the program does,
// with a page stand-in that records every message.
class CartDisplayTest : public SalesCartTest {
protected:
    // The assertions are fatal because a later step would be meaningless without the earlier one;
    // googletest then skips the test body but still runs TearDown, where resetting an empty page
    // pointer is harmless.
    void SetUp() override {
        SalesCartTest::SetUp();
        const quint16 port = freeDisplayTestPort();
        ASSERT_NE(port, 0);
        auto* service = new CustomerDisplayService(port);
        // A fixed address list keeps the service independent of the network interfaces of the
        // machine running the tests. It is set before start().
        service->setInterfaceSource([] { return QList<QList<QHostAddress>>{{QHostAddress(QStringLiteral("10.0.0.9"))}}; });
        Services::put<CustomerDisplayService>(service, true);
        service->start();
        ASSERT_TRUE(service->isRunning());
        page = std::make_unique<DisplayTestClient>(port);
        // Waiting for the greeting here keeps it out of the counts that the tests take later;
        // otherwise it could arrive late and shift every index by one.
        ASSERT_TRUE(waitFor([&] { return page->count() >= 1; }, 8000)) << "the page got no first state";
        addCompany(QStringLiteral("مطعم النخبة"), QStringLiteral("Elite"));
    }
    void TearDown() override {
        page.reset();
        SalesCartTest::TearDown();
    }

    // Waits for the next message after the `seen` first ones.
    QJsonObject next(int seen) {
        // EXPECT is used because ASSERT cannot return from a function with a result. On a timeout
        // the caller gets an empty object, so its checks fail instead of reading past the recorded
        // messages.
        EXPECT_TRUE(waitFor([&] { return page->count() > seen; }, 8000)) << "no message after " << seen;
        return page->count() > seen ? page->at(seen) : QJsonObject();
    }

    std::unique_ptr<DisplayTestClient> page;
};

TEST_F(CartDisplayTest, ShowsTheCartAfterAnAddNothingForADiscountAndIdleOnceEmpty) {
    SalesCartController& cart = makeCart();
    const int start = page->count();
    cart.addToCart(item(QStringLiteral("1"), QStringLiteral("برجر"), QStringLiteral("Burger")),
                   QStringLiteral("حبة"), 2, 11.5, QList<InvoiceAddonsModel>{addon(QStringLiteral("جبن"), 2, 1)}, 2.0);
    // The add-on total counts once per line, not once per piece: 2 × 11.5 + 2 = 25. Tax comes on
    // top here, 15 % of 25 = 3.75, which gives 28.75.
    const QJsonObject added = next(start);
    EXPECT_EQ(added.value("type").toString(), QStringLiteral("cart"));
    EXPECT_EQ(added.value("company").toString(), QStringLiteral("مطعم النخبة"));
    const QJsonObject line = added.value("items").toArray().first().toObject();
    EXPECT_EQ(line.value("name").toString(), QStringLiteral("برجر"));
    EXPECT_DOUBLE_EQ(line.value("quantity").toDouble(), 2);
    EXPECT_DOUBLE_EQ(line.value("price").toDouble(), 11.5);
    EXPECT_DOUBLE_EQ(line.value("total").toDouble(), 25);
    EXPECT_DOUBLE_EQ(added.value("total").toDouble(), 25);
    EXPECT_DOUBLE_EQ(added.value("tax").toDouble(), 3.75);
    EXPECT_DOUBLE_EQ(added.value("final_amount").toDouble(), 28.75);

    // A discount, the payment fields and the tax switch alone send nothing:
    // the next message is the one of the toggle, already with the discount.
    cart.discountPercentController.setText(QStringLiteral("10"));
    cart.paymentKind = QStringLiteral("cash_payment");
    cart.receivedAmountController.setText(QStringLiteral("50"));
    cart.selectCustomer(std::nullopt);
    cart.toggleTaxInclusive();
    // With prices now including tax, only the discount changes the amount: 25 - 10 % = 25 - 2.5 =
    // 22.5, with nothing added on top.
    const QJsonObject toggled = next(start + 1);
    EXPECT_EQ(toggled.value("type").toString(), QStringLiteral("cart"));
    EXPECT_NEAR(toggled.value("discount").toDouble(), 2.5, 1e-9);
    EXPECT_NEAR(toggled.value("final_amount").toDouble(), 22.5, 1e-9);

    cart.removeFromCart(QStringLiteral("1"));
    const QJsonObject idle = next(start + 2);
    EXPECT_EQ(idle.value("type").toString(), QStringLiteral("idle"));
    EXPECT_EQ(idle.value("company").toString(), QStringLiteral("مطعم النخبة"));
    EXPECT_EQ(idle.value("company_en").toString(), QStringLiteral("Elite"));
    EXPECT_EQ(page->count(), start + 3);
}

TEST_F(CartDisplayTest, ARestoreShowsTheCartAndClearingShowsIdleUnlessToldNotTo) {
    // Nothing saved: the start sends nothing.
    makeCart();
    const int start = page->count();
    cart->addToCart(item(QStringLiteral("1"), QStringLiteral("شاي"), QStringLiteral("Tea")), std::nullopt, 3, 2);
    ASSERT_EQ(next(start).value("type").toString(), QStringLiteral("cart"));

    // The language changes before the restore, so the names in the next message show which
    // language was in force when it was built.
    setLanguage(QStringLiteral("en"));
    // A second controller stands in for a restart: it shares the preferences with the first one
    // and its onInit() reads the saved line, 3 × 2 = 6.
    std::unique_ptr<SalesCartController> restoredOwned = SalesCarts::local();
    SalesCartController& restored = *restoredOwned;
    restored.onInit();
    const QJsonObject shown = next(start + 1);
    EXPECT_EQ(shown.value("type").toString(), QStringLiteral("cart"));
    EXPECT_EQ(shown.value("company").toString(), QStringLiteral("Elite"));
    EXPECT_EQ(shown.value("items").toArray().first().toObject().value("name").toString(), QStringLiteral("Tea"));
    EXPECT_DOUBLE_EQ(shown.value("total").toDouble(), 6);

    // After a sale the cart is cleared without a message (the thank-you
    // screen follows); a cashier's clear shows the welcome screen.
    restored.clearCart(false);
    cart->clearCart();
    // Either clear could account for an idle message, so its type alone does not tell them apart;
    // the count of three after start shows that the clear with false added none.
    const QJsonObject idle = next(start + 2);
    EXPECT_EQ(idle.value("type").toString(), QStringLiteral("idle"));
    EXPECT_EQ(page->count(), start + 3);
}

TEST_F(CartDisplayTest, APaymentTurnsIntoTheThankYouScreen) {
    // This reference hides the fixture's member of the same name, hence this->cart below. After
    // that reset it refers to a destroyed controller and must not be used.
    SalesCartController& cart = makeCart();
    const int start = page->count();
    cart._notifyDisplayPayment(36, 50, 14);
    const QJsonObject payment = next(start);
    EXPECT_EQ(payment.value("type").toString(), QStringLiteral("payment"));
    EXPECT_DOUBLE_EQ(payment.value("change").toDouble(), 14);
    // The cashier leaves the sales screen: the display still says thank you.
    this->cart.reset();
    // The controller is already gone, so the change from payment to thank-you cannot depend on it;
    // next() waits up to 8 seconds for it.
    EXPECT_EQ(next(start + 1).value("type").toString(), QStringLiteral("thankyou"));
}

}  // namespace
