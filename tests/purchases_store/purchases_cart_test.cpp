/*
 * Checks the purchase cart itself: how lines merge, how amounts follow tax and discount, and what
 * a new cart restores. newCart() loads the lines an earlier cart left under kCartKey, so carts
 * within one test share state through that key. Tests either use this to imitate a restart or call
 * clearCart() to start empty. No invoice is saved here.
 */
#include "purchases_store_fixture.h"

#include "controller/sales/sales_cart_json.h"

using PurchasesCartTest = PurchasesStoreTest;

TEST_F(PurchasesCartTest, LinesMergeByItemAndUnitAndADeleteTakesThatLineOnly) {
    auto cart = newCart();
    cart->addToCart(riceItem(), QString("كيس"), 2, 10.00);
    cart->addToCart(riceItem(), QString("كرتون"), 3, 1.50);
    ASSERT_EQ(cart->cartItems.size(), 2);
    // Same item and unit as the first line, so the quantities add up, 2 + 1 = 3, and the latest
    // price, 12.00, replaces the old one. The carton line keeps its own 3 at 1.50.
    cart->addToCart(riceItem(), QString("كيس"), 1, 12.00);
    ASSERT_EQ(cart->cartItems.size(), 2);
    EXPECT_EQ(cart->cartItems[0].unit, QString("كيس"));
    EXPECT_DOUBLE_EQ(cart->cartItems[0].quantity, 3);
    EXPECT_DOUBLE_EQ(cart->cartItems[0].price, 12.00);
    EXPECT_DOUBLE_EQ(cart->cartItems[1].quantity, 3);
    EXPECT_DOUBLE_EQ(cart->cartItems[1].price, 1.50);

    // The unit goes with the id because the id alone matches both rice lines.
    cart->removeFromCart(QString::number(rice), QString("كرتون"));
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_EQ(cart->cartItems[0].unit, QString("كيس"));
    // The stored copy follows: a new cart sees the one line left.
    auto again = newCart();
    ASSERT_EQ(again->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(again->cartItems[0].quantity, 3);
}

TEST_F(PurchasesCartTest, AmountsFollowTaxDiscountAndTheirSwitches) {
    struct Case {
        const char* name;
        QString tax;
        QString discount;
        bool inclusive;
        bool floorNet;
        double total, taxAmount, discountAmount, finalAmount;
    };
    // The lines sum to 115. With 15 % on top the gross is 132.25; with tax included, 115 / 1.15 =
    // 100 net and 15 tax, and the discount is 10 % of 115. A discount outside 0 to 100 or in
    // letters counts as 0, and so does a tax in letters.
    const QList<Case> cases = {
        // 10 % of 132.25 is 13.225: 13.23 in halalas.
        {"tax on top, 10 % off", "15", "10", false, false, 115.00, 17.25, 13.23, 119.02},
        {"the same floored", "15", "10", false, true, 115.00, 17.25, 13.23, 119},
        {"prices with tax", "15", "10", true, false, 100.00, 15.00, 11.50, 103.50},
        {"tax off with prices marked inclusive", "0", "0", true, false, 115, 0, 0, 115},
        {"discount above 100", "15", "150", false, false, 115, 17.25, 0, 132.25},
        {"negative discount", "15", "-5", false, false, 115, 17.25, 0, 132.25},
        {"discount in letters", "15", "abc", false, false, 115, 17.25, 0, 132.25},
        {"a full discount", "15", "100", false, false, 115, 17.25, 132.25, 0},
        {"tax in letters", "x", "0", true, false, 115, 0, 0, 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cart = newCart();
        // Without this the lines stored by the previous case would merge with the two below and
        // double the total to 230.
        cart->clearCart();
        cart->addToCart(riceItem(), QString("كيس"), 1, 100);
        cart->addToCart(saltItem(), std::nullopt, 1, 15);
        cart->taxPercentController.setText(c.tax);
        cart->discountController.setText(c.discount);
        cart->isTaxInclusive = c.inclusive;
        // When on, the final amount is cut to a whole number, 119.02 to 119, while the discount
        // stays 13.23.
        cart->isChangeDiscount = c.floorNet;
        EXPECT_NEAR(cart->totalAmount(), c.total, 1e-9);
        EXPECT_NEAR(cart->taxAmount(), c.taxAmount, 1e-9);
        EXPECT_NEAR(cart->discountAmount(), c.discountAmount, 1e-9);
        EXPECT_NEAR(cart->finalAmount(), c.finalAmount, 1e-9);
    }
}

TEST_F(PurchasesCartTest, AnEditedLineAndItsSupplierSurviveARestartButTheSettingsDoNot) {
    {
        // The inner scope destroys this cart before the next one is built, so the second cart can
        // know its lines from the stored copy alone.
        auto cart = newCart();
        cart->addToCart(riceItem(), QString("كيس"), 2, 10);
        cart->addToCart(saltItem(), std::nullopt, 1, 4);
        cart->updateLine(0, 7, 9.5);
        cart->selectSupplier(theSupplier());
        cart->selectedPaymentMethod = "deferred";
        cart->discountController.setText("10");
        cart->isTaxInclusive = true;
    }
    auto cart = newCart();
    ASSERT_EQ(cart->cartItems.size(), 2);
    EXPECT_DOUBLE_EQ(cart->cartItems[0].quantity, 7);
    EXPECT_DOUBLE_EQ(cart->cartItems[0].price, 9.5);
    EXPECT_FALSE(cart->cartItems[1].unit.has_value());
    // The supplier is the cart's own, kept with its lines.
    ASSERT_TRUE(cart->selectedSupplier.has_value());
    EXPECT_EQ(cart->selectedSupplier->name, theSupplier().name);
    // Payment method, discount and the inclusive switch were changed above, yet a new cart starts
    // at the defaults.
    EXPECT_EQ(cart->selectedPaymentMethod, "cash");
    EXPECT_EQ(cart->taxPercentController.text(), "15");
    EXPECT_EQ(cart->discountController.text(), "0");
    EXPECT_FALSE(cart->isTaxInclusive);
}

TEST_F(PurchasesCartTest, ABadStoredLineStopsTheRestoreThere) {
    struct Case {
        const char* name;
        QString stored;
        int lines;
        double firstQuantity;
    };
    // Entries before the bad one are kept. In the last case a missing quantity becomes 1, a
    // missing price becomes 0, and the id given as a number instead of text ends the restore at
    // two lines.
    const QList<Case> cases = {
        {"nothing stored", "", 0, 0},
        {"no JSON", "{oops", 0, 0},
        {"no list", "{\"items_id\":\"1\"}", 0, 0},
        {"third line with a numeric id",
         "[{\"items_id\":\"1\",\"price\":2},{\"items_id\":\"2\",\"quantity\":4},{\"items_id\":3}]", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setString(PurchasesCartController::kCartKey, c.stored);
        auto cart = newCart();
        ASSERT_EQ(cart->cartItems.size(), c.lines);
        if (c.lines > 0) {
            EXPECT_DOUBLE_EQ(cart->cartItems[0].quantity, c.firstQuantity);
            EXPECT_DOUBLE_EQ(cart->cartItems[1].price, 0);
        }
    }
}
