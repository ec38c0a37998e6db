/*
 * Drives the point-of-sale page with mouse clicks, key presses and, for one request, a signal,
 * then checks the cart the page holds. The touch path runs from a tapped grid item through the add
 * dialog to a cart line and back through the edit dialog. The barcode path types a scan into the
 * code field and edits the line from the table with function keys. The last test fills the cart
 * directly and looks at the payment dialog. Preferences are written before openPos, because the
 * opened page is expected to follow them.
 */
#include "pos_screen/pos_screen_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/invoice_items_layout.h"
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"
#include "widget/sales/pos/local_custom_sales_invoice_cart_summary.h"
#include "widget/sales/pos/pos_items_grid.h"
#include "widget/sales/payment/invoice_options_dialog.h"
#include "widget/general/icon_title.h"
#include "widget/sales/cart_dialogs/card_payment_block.h"
#include "data/services/payment/payment_service.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Clicks the centre of the descendant with this object name. The ASSERT returns from this helper
// alone, so a missing name is recorded as a failure with no click sent, while the calling test
// carries on.
void tapIn(QWidget* dialog, const QString& name) {
    auto* w = dialog->findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The point of sale as the program opens it: a tapped item opens the
// add-to-cart dialog, a cart line's edit opens the edit dialog.
TEST_F(PosScreenTest, ATappedItemGoesThroughTheAddDialogAndItsLineIsEditedInPlace) {
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    RealScreens::settle();
    PosItemsGrid* grid = page->items()->grid();
    const QRect first = grid->visualRect(grid->model()->index(0, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    CartLineDialog* add = page->cartDialog();
    ASSERT_NE(add, nullptr);
    // The panel's cart icon says what the text's leading emoji would.
    EXPECT_EQ(add->titleLabel()->text(), titleBesideIcon(txt("102")));
    EXPECT_FALSE(add->titleLabel()->text().startsWith(QStringLiteral("🛒")));
    // One press of key 2 makes the quantity 2, whatever the dialog showed at first.
    tapIn(add, "cartDialogKey_2");
    tapIn(add, "cartDialogSubmit");
    ASSERT_EQ(page->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.at(0).quantity, 2);

    auto* tiles = page->items()->cartSummary()->findChild<LocalCustomSalesCartItemsTile*>();
    ASSERT_NE(tiles, nullptr);
    // The signal is raised by hand for row 0, which stands in for pressing edit on the first cart
    // line.
    Q_EMIT tiles->editRequested(0);
    CartLineDialog* edit = page->cartDialog();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->titleLabel()->text(), txt("112"));
    // One press of plus adds a half here: 2 becomes 2.5, and the submit changes the same line
    // instead of adding a second one.
    tapIn(edit, "cartDialogPlus");
    tapIn(edit, "cartDialogSubmit");
    ASSERT_EQ(page->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.at(0).quantity, 2.5);
    // The edit must also reach the cart text kept in the preferences, not just the cart in memory.
    EXPECT_TRUE(prefs().getString(SalesCartController::kCartKey).contains("2.5"));
}

// With "use_barcode" the barcode cart takes the items' place, and the
// screen's own scanner stands aside: one scan is one piece.
TEST_F(PosScreenTest, TheBarcodeCartTakesEachScanOnceAndItsKeysEditTheLine) {
    prefs().setBool("use_barcode", true);
    LocalSalesInvoiceAdd* page = openPos();
    ASSERT_NE(page, nullptr);
    auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(page->barcodeMode());
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->isVisible());
    EXPECT_FALSE(page->items()->isVisible());
    QLineEdit* code = mode->codeField();
    code->setFocus();
    // Each character is sent as text with an unknown key code, so the field has to work from the
    // text itself. The Return that follows ends the scan.
    for (const QChar ch : QStringLiteral("111"))
        QTest::sendKeyEvent(QTest::KeyAction::Click, code, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::keyClick(code, Qt::Key_Return);
    RealScreens::settle();
    ASSERT_EQ(page->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.at(0).quantity, 1) << "the scan was handled once";
    EXPECT_EQ(page->cartDialog(), nullptr);

    QTableView* table = mode->table();
    // F11 starts a quantity entry and F12 a price entry; Return applies each. The line goes to 3
    // pieces and then to a price of 7, so the total is 3 x 7 = 21.
    QTest::keyClick(table, Qt::Key_F11);
    QTest::keyClick(table, Qt::Key_3);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.at(0).quantity, 3);
    QTest::keyClick(table, Qt::Key_F12);
    QTest::keyClick(table, Qt::Key_7);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(page->cart()->cartItems.at(0).price, 7);
    EXPECT_DOUBLE_EQ(page->cart()->totalAmount(), 21);
}

// The payment dialog carries the card-payment block only while Moyasar is on.
TEST_F(PosScreenTest, ThePaymentDialogOffersTheCardLinkWhileMoyasarIsOn) {
    Services::put<PaymentService>(new PaymentService, true);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        prefs().setBool("moyasar_enabled", on);
        LocalSalesInvoiceAdd* page = openPos();
        ASSERT_NE(page, nullptr);
        page->cart()->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
        showInvoiceOptionsDialog(*page->cart(), page);
        RealScreens::settle();
        auto* dialog = openDialog<InvoiceOptionsDialog>();
        ASSERT_NE(dialog, nullptr);
        auto* block = dialog->findChild<CardPaymentBlock*>();
        // The block exists in both rounds, and the preference decides just whether it is visible.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->isVisible(), on);
        dialog->close();
        screens.reset();
    }
}

}  // namespace
