#include "shop_meets_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"

#include <QLineEdit>

// With the on-screen keypad on (the default), the add-to-cart quantity
// still takes the keyboard once clicked, and Enter puts the line in the cart.
TEST_F(WhatTheShopMeets, TheTillsQuantityTakesTheKeyboardBesideTheKeypadAndEnterAdds) {
    ASSERT_TRUE(prefs().getBool("use_custom_keyboard", true));
    CartLineDialog* line = tillLineDialog();
    ASSERT_NE(line, nullptr);
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(line->findChild<QPushButton*>(QStringLiteral("cartDialogKey_1")), nullptr) << "the keypad shows";
    auto* quantity = line->findChild<QLineEdit*>(QStringLiteral("cartDialogQuantity"));
    ASSERT_NE(quantity, nullptr);
    clickOnWindow(quantity);
    typeIntoWindow(QStringLiteral("2"), 0);
    RealScreens::settle();
    EXPECT_EQ(quantity->text(), QStringLiteral("2"));
    enterIntoWindow();
    RealScreens::settle();
    EXPECT_TRUE(shownDialogs<CartLineDialog>().isEmpty()) << "Enter confirmed the dialog";
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.at(0).quantity, 2);
}
