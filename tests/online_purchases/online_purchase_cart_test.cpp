#include "online_purchases_fixture.h"

#include "support/purchase_carts.h"

// The amounts of the shared cart: the worked example, tax-inclusive prices
// and the whole-number net.
TEST_F(OnlinePurchasesTest, AmountsFollowTheLinesTaxAndDiscount) {
    PurchasesCartController& c = makeCart();
    EXPECT_EQ(c.taxPercentController.text(), "15");
    c.addToCart(item("1", "Tea"), std::nullopt, 1, 100);
    c.addToCart(item("2", "Sugar"), std::nullopt, 1, 15);
    c.discountController.setText("10");
    EXPECT_DOUBLE_EQ(c.totalAmount(), 115.0);
    EXPECT_DOUBLE_EQ(c.taxAmount(), 17.25);
    EXPECT_NEAR(c.discountAmount(), 13.23, 1e-9);  // 13.225 in halalas
    EXPECT_NEAR(c.finalAmount(), 119.02, 1e-9);
    c.isChangeDiscount = true;
    EXPECT_DOUBLE_EQ(c.finalAmount(), 119.0);
    c.isChangeDiscount = false;
    c.discountController.setText("0");
    c.toggleTaxInclusive();
    EXPECT_NEAR(c.totalAmount(), 100.0, 1e-9);
    EXPECT_NEAR(c.taxAmount(), 15.0, 1e-9);
    for (const char* bad : {"150", "-5", "abc"}) {
        c.discountController.setText(bad);
        EXPECT_DOUBLE_EQ(c.discountPercent(), 0.0) << bad;
    }
    c.setTaxEnabled(false);
    EXPECT_EQ(c.taxPercentController.text(), "0");
    EXPECT_DOUBLE_EQ(c.taxAmount(), 0.0);
    c.setTaxEnabled(true);
    EXPECT_EQ(c.taxPercentController.text(), "15");
}

// Lines merge by item and unit; a delete takes that line only; clearing the
// online cart forgets its supplier too.
TEST_F(OnlinePurchasesTest, LinesMergeByItemAndUnit) {
    PurchasesCartController& c = makeCart();
    c.addToCart(item("7", "Tea"), QString("A"), 2, 10);
    c.addToCart(item("7", "Tea"), QString("B"), 3, 11);
    ASSERT_EQ(c.cartItems.size(), 2);
    c.addToCart(item("7", "Tea"), QString("A"), 1, 12);
    ASSERT_EQ(c.cartItems.size(), 2);
    EXPECT_DOUBLE_EQ(c.cartItems.at(0).quantity, 3);
    EXPECT_DOUBLE_EQ(c.cartItems.at(0).price, 12);
    EXPECT_EQ(c.cartItems.at(1).unit.value_or(""), "B");
    c.removeFromCart("7", QString("B"));
    ASSERT_EQ(c.cartItems.size(), 1);
    EXPECT_EQ(c.cartItems.at(0).unit.value_or(""), "A");
    c.updateLine(0, 4, 9);
    // A line change is stored at once.
    PurchasesCartController again{std::make_unique<OnlinePurchasesStore>()};
    again.onInit();
    ASSERT_EQ(again.cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(again.cartItems.at(0).quantity, 4);
    c.selectSupplier(supplier("5", "Nile"));
    EXPECT_EQ(c.supplierNameController.text(), "Nile");
    c.clearCart();
    EXPECT_FALSE(c.selectedSupplier.has_value());
    EXPECT_TRUE(c.supplierNameController.text().isEmpty());
    EXPECT_TRUE(prefs().getString(PurchaseCartBase::kCartKey).isEmpty());
}

// Both systems read and write one stored purchase cart.
TEST_F(OnlinePurchasesTest, TheStoredCartIsSharedWithTheLocalCart) {
    {
        PurchasesCartController local{std::make_unique<LocalPurchasesStore>()};
        local.onInit();
        local.addToCart(item("3", "Rice"), QString("Bag"), 2.5, 40);
    }
    PurchasesCartController& c = makeCart();
    ASSERT_EQ(c.cartItems.size(), 1);
    EXPECT_EQ(c.cartItems.at(0).items.itemsNameEn.value_or(""), "Rice");
    EXPECT_DOUBLE_EQ(c.cartItems.at(0).quantity, 2.5);
    EXPECT_EQ(c.cartItems.at(0).unit.value_or(""), "Bag");
    c.addToCart(item("4", "Oil"), std::nullopt, 1, 20);
    PurchasesCartController local{std::make_unique<LocalPurchasesStore>()};
    local.onInit();
    ASSERT_EQ(local.cartItems.size(), 2);
    EXPECT_EQ(local.cartItems.at(1).items.itemsId.value_or(""), "4");
}

// A line's name goes in the interface language, or in the other one when
// the item has none in it.
TEST_F(OnlinePurchasesTest, ALineNameMissingInTheLanguageSendsTheOtherOne) {
    PurchasesCartController& c = makeCart();
    ItemsModel noEnglish = item("7", "Tea");
    noEnglish.itemsNameEn = QString();
    c.addToCart(noEnglish, std::nullopt, 1, 10);
    c.addToCart(item("8", "Cup"), std::nullopt, 1, 10);
    const OnlinePurchaseInput in = OnlinePurchasesStore::inputOf(c.draft());
    EXPECT_EQ(in.lines.at(0).productName, "Tea ع");
    EXPECT_EQ(in.lines.at(1).productName, "Cup");
    EXPECT_FALSE(in.supplierId.has_value());
}
