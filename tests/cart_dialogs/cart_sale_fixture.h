#pragma once

#include "sales_store/sales_store_fixture.h"

#include "controller/local_controller/sales/local_sales_cart_controller.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"

#include <memory>

// The store's database (company, "Tea" with the units box at 10 and carton
// at 100, "Cup" with the unit piece at 3, plenty of stock), a default cash
// box and bank, a signed-in administrator, and the cart made as its route
// makes it. The tax rate is 0 so that the prices are the amounts owed.
class CartSaleTest : public SalesStoreTest {
protected:
    void SetUp() override {
        SalesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        addTreasury(accountId("1111"), 500, true, true);
        addBank(accountId("1112"), 1000);
        prefs().setString("userType", "admin");
        run("UPDATE stock SET quantity = 1000");
        run("UPDATE items_units SET quantity = 1000");
    }
    void TearDown() override {
        cart.reset();
        SalesStoreTest::TearDown();
    }

    LocalSalesCartController& makeCart() {
        cart.reset();
        prefs().remove(LocalSalesCartController::kCartKey);
        cart = std::make_unique<LocalSalesCartController>();
        cart->onInit();
        cart->taxPercentController.setText("0");
        return *cart;
    }
    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en, const QString& barcode = {}) const {
        ItemsModel m;
        m.itemsId = QString::number(id);
        m.itemsNameAr = ar;
        m.itemsNameEn = en;
        m.itemsCategoriesId = QString::number(category);
        if (!barcode.isEmpty()) m.itemsBarcode = barcode;
        return m;
    }
    // A cart whose final amount is 100: 8 boxes of tea at 10 and 5 cups at 4.
    LocalSalesCartController& cartOf100() {
        LocalSalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 8, 10);
        c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 5, 4);
        return c;
    }

    std::unique_ptr<LocalSalesCartController> cart;
};
