/*
 * Checks the cart side of the register: the texts of a line's tile, the cart panel and the bottom
 * bar. The tile test calls a static function on hand-made lines and opens no page. The other two
 * open the register and use the page's own cart controller, which the panel and the bar both work
 * on. They add lines through the controller, click the widgets, and then compare the controller's
 * state with what the widgets show.
 */
#include "pos_screen_fixture.h"

#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/sales_bottom_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Makes a line without a controller, so its totals are just what is passed in. The add-on gets a
// name but no price: its money is in addonsTotal, and 0 leaves the line without add-ons.
CartItemsModel tileLine(double quantity, double price, double addonsTotal = 0) {
    CartItemsModel line;
    line.items.itemsNameAr = QStringLiteral("شاي");
    line.items.itemsNameEn = QStringLiteral("Tea");
    line.quantity = quantity;
    line.price = price;
    line.unit = QStringLiteral("box");
    if (addonsTotal > 0) {
        InvoiceAddonsModel a;
        a.addonsName = QStringLiteral("Lemon");
        line.selectedAddons = {a};
        line.addonsTotal = addonsTotal;
    }
    return line;
}

}  // namespace

// What a cart line's tile says, from the line alone.
TEST_F(PosScreenTest, ACartTileShowsQuantityPriceAndTotalAsTheLineAndTaxSay) {
    setLanguage("en");
    // The net figures matter for the tax-inclusive case, and the others pass 0. There 11.50 / 1.15
    // = 10.00 is the net unit price, and (2 x 11.50 + 3) / 1.15 = 22.61 the net total, while the
    // tooltip keeps the amounts with tax, 23.00 and 3.00. Without tax in the price, the same
    // add-on gives 2 x 10 + 3 = 23.00.
    const struct {
        const char* name;
        CartItemsModel line;
        bool inclusive;
        double netUnit, netTotal;
        QString details, total, toolTip;
        bool green;
    } cases[] = {
        {"whole quantity", tileLine(2, 10), false, 0, 0, "Quantity:  2 | Price:  10.00", "20.00",
         txt("191") + "20.00", false},
        {"part quantity", tileLine(2.5, 4), false, 0, 0, "Quantity:  2.50 | Price:  4.00", "10.00",
         txt("191") + "10.00", false},
        {"add-ons, prices without tax", tileLine(2, 10, 3), false, 0, 0, "Quantity:  2 | Price:  10.00", "23.00",
         txt("459") + "20.00\n" + txt("458") + " 3.00", true},
        {"add-ons, prices with tax", tileLine(2, 11.5, 3), true, 10, 22.61, "Quantity:  2 | Price:  10.00 (Net)",
         "22.61", txt("459") + "23.00\n" + txt("458") + " 3.00", false},
    };
    for (const auto& c : cases) {
        // The position counts from zero while the tile counts from one, so 4 is shown as 5.
        const auto t = LocalCustomSalesCartItemsTile::textsOf(c.line, 4, c.inclusive, c.netUnit, c.netTotal);
        EXPECT_EQ(t.number, "5") << c.name;
        EXPECT_EQ(t.title, "Tea | " + txt("158") + " box") << c.name;
        EXPECT_EQ(t.details, c.details) << c.name;
        EXPECT_EQ(t.total, c.total) << c.name;
        EXPECT_EQ(t.totalToolTip, c.toolTip) << c.name;
        EXPECT_EQ(t.greenTotal, c.green) << c.name;
    }
    // A line restored with an empty unit names no unit: no "| Unit :" with nothing after it.
    for (const QString& unit : {QString(), QStringLiteral(" ")}) {
        // A unit of blanks counts as empty too, so the title is the bare name in both cases.
        CartItemsModel restored = tileLine(1, 10);
        restored.unit = unit;
        EXPECT_EQ(LocalCustomSalesCartItemsTile::textsOf(restored, 0, false, 0, 0).title, "Tea");
    }
}

// The panel on the screen: the empty state without the delete-all chip or the
// tax note; a line's delete button removes every line of its item; delete-all
// empties the cart at once with its success message.
TEST_F(PosScreenTest, TheCartPanelDeletesLinesAndTheWholeCartWithoutAsking) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    LocalCustomSalesInvoiceCartSummary* summary = page->items()->cartSummary();
    SalesCartController& c = *page->cart();
    EXPECT_TRUE(summary->showsEmptyState());
    EXPECT_FALSE(summary->deleteAllChip()->isVisible());
    EXPECT_FALSE(summary->taxNote()->isVisible());
    EXPECT_TRUE(summary->customerField()->isVisible());

    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("box"), 1, 10);
    c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("piece"), 2, 3);
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("carton"), 1, 100);
    ASSERT_EQ(summary->lines()->model()->rowCount(), 3);
    EXPECT_TRUE(summary->deleteAllChip()->isVisible());
    QTest::mouseClick(summary->taxInclusiveChip(), Qt::LeftButton);
    EXPECT_TRUE(c.taxInclusive);
    EXPECT_TRUE(summary->taxNote()->isVisible());
    // Just the start is compared, because the net amount follows it.
    EXPECT_TRUE(summary->taxNote()->text().startsWith("Prices inclusive of tax 15% — Net: ")) << summary->taxNote()->text().toStdString();

    // The list must be laid out before its rectangles are read, or the click below could miss the
    // tile.
    RealScreens::settle();
    QListView* lines = summary->lines();
    const QRect tile = lines->visualRect(lines->model()->index(0, 0));
    // The delete button is a region of the tile rather than a widget to click, so its place is
    // worked out from the tile's rectangle and the reading direction, and the click goes to the
    // list's viewport.
    const QRect del = LocalCustomSalesCartItemsTile::buttonRect(tile, lines->layoutDirection(),
                                                                LocalCustomSalesCartItemsTile::Button::Delete);
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, Qt::NoModifier, del.center());
    // Fatal, because the next check reads the first line and an empty cart has none.
    ASSERT_EQ(c.cartItems.size(), 1) << "both tea lines go";
    EXPECT_EQ(c.cartItems.first().items.itemsId.value_or(QString()), QString::number(cup));
    EXPECT_EQ(lines->model()->rowCount(), 1);

    const int before = dialogs->count();
    QTest::mouseClick(summary->deleteAllChip(), Qt::LeftButton);
    EXPECT_TRUE(c.cartItems.isEmpty());
    // Exactly one dialog, the success message, with the cart already empty after the click: no
    // question was put in between.
    ASSERT_EQ(dialogs->count(), before + 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("127"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("128"));
    EXPECT_TRUE(summary->showsEmptyState());
}

// The bottom bar's switches: tax on puts "15" back, off puts "0"; Credit also
// sets the card kind, Cash leaves the kind; no continue button while empty.
TEST_F(PosScreenTest, TheBottomBarSetsTaxPaymentAndOffersContinueOnlyWithLines) {
    setLanguage("en");
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    SalesBottomBar* bar = page->bottomBar();
    SalesCartController& c = *page->cart();
    EXPECT_FALSE(bar->continueButton()->isVisible());
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("box"), 2, 10);
    EXPECT_TRUE(bar->continueButton()->isVisible());
    EXPECT_EQ(bar->continueButton()->text(), txt("389"));

    bar->taxField()->setFocus();
    // Selected so that the typed 5 replaces the rate instead of joining its digits; 5% of 2 x 10
    // is the 1.00 expected below.
    bar->taxField()->selectAll();
    QTest::keyClicks(bar->taxField(), "5");
    EXPECT_EQ(bar->taxValue()->text(), "1.00");
    QTest::mouseClick(bar->taxSwitch(), Qt::LeftButton);
    EXPECT_FALSE(c.taxEnabled);
    EXPECT_EQ(c.taxPercentController.text(), "0");
    EXPECT_FALSE(bar->taxField()->isVisible());
    // With the tax off, the net is the bare 2 x 10.
    EXPECT_EQ(bar->netValue()->text(), "20.00");
    QTest::mouseClick(bar->taxSwitch(), Qt::LeftButton);
    EXPECT_TRUE(c.taxEnabled);
    // Switching on again brings back 15 and not the 5 typed before, so the net is 20 x 1.15 =
    // 23.00.
    EXPECT_EQ(bar->taxField()->text(), "15");
    EXPECT_EQ(bar->netValue()->text(), "23.00");

    // Set to cash first, so that the card kind found after the click can only come from the Credit
    // button.
    c.paymentKind = "cash_payment";
    QTest::mouseClick(bar->creditButton(), Qt::LeftButton);
    EXPECT_EQ(c.paymentMethod, "deferred");
    EXPECT_EQ(c.paymentKind, "network_payment");
    EXPECT_TRUE(bar->creditButton()->isChecked());
    c.paymentKind = "cash_payment";
    QTest::mouseClick(bar->cashButton(), Qt::LeftButton);
    EXPECT_EQ(c.paymentMethod, "cash");
    EXPECT_EQ(c.paymentKind, "cash_payment");

    QTest::mouseClick(bar->changeDiscountSwitch(), Qt::LeftButton);
    EXPECT_TRUE(c.changeDiscount);
    // The expected amount is taken from the controller, so this checks that the bar follows it,
    // whatever the discount comes to.
    EXPECT_EQ(bar->netValue()->text(), QString::number(c.finalAmount(), 'f', 2));
}
