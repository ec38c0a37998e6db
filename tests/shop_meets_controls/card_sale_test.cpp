#include "shop_meets_fixture.h"

#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/sales/payment/payment_kind_option.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLabel>
#include <QPushButton>

// A card sale while the shop has no bank yet, with the automatic journal on
// (the default): the cashier is told before anything is written that card
// payments need a bank and where to add one; the cart stays as it was.
TEST_F(WhatTheShopMeets, ACardSaleWithoutABankSaysWhereToAddOneAndKeepsTheCart) {
    run("DELETE FROM banks");
    auto* pos = tillWithTwo();
    ASSERT_NE(pos, nullptr);
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    clickInWindow(pos->bottomBar()->findChild<QPushButton*>(QStringLiteral("continueButton")));
    RealScreens::settle();
    ASSERT_EQ(shownDialogs<InvoiceOptionsDialog>().size(), 1);
    InvoiceOptionsDialog* pay = shownDialogs<InvoiceOptionsDialog>().first();
    clickOnWindow(pay->kindOption(QStringLiteral("network_payment")));
    RealScreens::settle();
    ASSERT_EQ(pos->cart()->paymentKind, QStringLiteral("network_payment"));
    clickOnWindow(pay->findChild<QPushButton*>(QStringLiteral("paymentSave")));
    RealScreens::settle(10);

    QDialog* card = messageCard();
    ASSERT_NE(card, nullptr);
    const QString message = card->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
    EXPECT_TRUE(message.contains(txt("1971"))) << message.toStdString();
    EXPECT_TRUE(message.contains(txt("1969"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("المحاولة مجدداً"))) << "no try-again: trying again cannot help";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sales_invoices").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM journal_entries").toInt(), 0);
    ASSERT_EQ(pos->cart()->cartItems.size(), 1) << "the cart is kept";
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.at(0).quantity, 2);
    EXPECT_TRUE(prefs().contains(SalesCartController::kCartKey)) << "and kept for a restart";
}
