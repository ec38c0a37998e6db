/*
 * Sends keystrokes to the sales and purchase entries through the window, as a scanner or a person
 * would, and varies which widget has the focus. The outcome is read from the dialogs shown and
 * from the cart's lines: a scan has to count once, and a repeated item has to raise its line's
 * quantity, not add a line. With the item grids a scan opens a dialog that must be submitted, and
 * the purchase barcode cart also opens one, while the sales barcode cart changes its line
 * directly. The barcode tests set their preference before the window opens.
 */
#include "pos_window_fixture.h"

#include "support/purchase_carts.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "screen/local_screen/sales/local_sales_invoice_add.h"
#include "widget/purchases/barcode_mode/custom_purchases_invoice_cart_barcode_mode.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialog.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"
#include "widget/sales/pos/pos_toolbar.h"
#include "support/quiet_wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Counts lines, not quantities: an item split over two lines gives 2, and one line of quantity 5
// gives 1. The model holds the id as text, so the number is converted; a line without an id
// compares as an empty string and never matches.
int riceLines(const QList<CartItemsModel>& lines, qint64 rice) {
    int n = 0;
    for (const CartItemsModel& l : lines)
        if (l.items.itemsId.value_or(QString()) == QString::number(rice)) ++n;
    return n;
}

}  // namespace

// A scanner types into the window, 15 ms a key, with the focus on nothing of
// the page and then in the search field: each scan opens the item's dialog
// once and leaves the search as it was; a person typing "rice" searches.
TEST_F(PosWindowTest, SalesScannerAddsWhateverHasTheFocusAndTypingStillSearches) {
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    // Precondition of the first scan: no field of the page has the focus, so the code can't arrive
    // by being typed into one.
    ASSERT_EQ(QApplication::focusWidget(), app->zoomFrame()) << "the window's keys go to the zoom frame";
    QLineEdit* search = pos->toolbar()->searchField();

    // A failed ASSERT in here leaves only the lambda and the test carries on; the cart checks
    // after each call then show the missing step.
    const auto addOneRice = [&] {
        ASSERT_EQ(shownDialogs<CartLineDialog>().size(), 1);
        CartLineDialog* d = shownDialogs<CartLineDialog>().constFirst();
        EXPECT_TRUE(d->findChild<QLabel*>("cartDialogItemName")->text().contains("أرز"));
        d->pressKey("1");
        clickOnWindow(d->findChild<QPushButton*>("cartDialogSubmit"));
        RealScreens::settle();
    };
    scanIntoWindow(kRiceCode);
    addOneRice();
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    EXPECT_EQ(riceLines(pos->cart()->cartItems, rice), 1);
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 1);
    EXPECT_TRUE(search->text().isEmpty());

    clickInWindow(search);
    // window()->focusWidget() gives the focus child the window remembers, even while the window
    // isn't the active one.
    ASSERT_EQ(pos->window()->focusWidget(), search);
    scanIntoWindow(kRiceCode);
    addOneRice();
    ASSERT_EQ(pos->cart()->cartItems.size(), 1) << "the same line grew";
    // 1 from the first scan and 1 from this one, each entered with the dialog's key.
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 2);
    EXPECT_TRUE(search->text().isEmpty());
    // Three is the count with no search applied; the search for "rice" further down brings it to
    // 1.
    EXPECT_EQ(pos->browser()->filteredCount(), 3) << "no filtered grid left behind";

    clickInWindow(search);
    // At this slower pace the keys and the Enter count as a person's, so the text stays in the
    // field and no item dialog opens.
    typeIntoWindow("rice", 150);
    enterIntoWindow();
    RealScreens::settle();
    EXPECT_EQ(search->text(), "rice");
    // Searched once typing pauses.
    ASSERT_TRUE(waitFor([&] { return pos->browser()->shownSearch() == "rice"; }));
    EXPECT_EQ(pos->browser()->filteredCount(), 1);
    EXPECT_TRUE(openDialogs().isEmpty()) << "a person's Enter in the search field is no scan";
}

// The barcode cart: a scan lands once whether its code field, its table or
// nothing has the focus.
TEST_F(PosWindowTest, SalesBarcodeCartTakesAScanWhereverTheFocusIs) {
    prefs().setBool("use_barcode", true);
    openWindow("/localSalesInvoiceAdd");
    auto* pos = page<LocalSalesInvoiceAdd>();
    ASSERT_NE(pos, nullptr);
    // The cast gives null if the slot holds any other widget, so the next check also proves that
    // the preference took effect.
    auto* mode = qobject_cast<CustomSalesInvoiceCartBarcodeMode*>(pos->barcodeMode());
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(pos->window()->focusWidget(), mode->codeField());

    scanIntoWindow(kRiceCode);
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 1);

    // Aims 5 pixels above the viewport's bottom edge, below the cart's single row, to take the
    // focus off the code field without hitting a cell.
    clickInWindow(mode->table()->viewport(), QPoint(5, mode->table()->viewport()->height() - 5));
    ASSERT_NE(pos->window()->focusWidget(), mode->codeField());
    scanIntoWindow(kRiceCode);
    ASSERT_EQ(pos->cart()->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 2);

    // focusWidget() may be null here, hence the guard. This is the third case, with no widget
    // focused.
    if (QWidget* f = pos->window()->focusWidget()) f->clearFocus();
    scanIntoWindow(kRiceCode);
    EXPECT_DOUBLE_EQ(pos->cart()->cartItems.first().quantity, 3);
    // Covers all three scans: none of them left a dialog open.
    EXPECT_TRUE(openDialogs().isEmpty());
}

// The purchase entry: the hidden input, the search field and the barcode-mode
// cart each take a scan once.
TEST_F(PosWindowTest, PurchaseScannerAddsFromTheGridAndTheSearchField) {
    openWindow("/localPurchasesInvoiceAdd");
    auto* entry = page<LocalPurchasesInvoiceAdd>();
    ASSERT_NE(entry, nullptr);
    PurchasesCartController* cart = Services::find<PurchasesCartController>();
    ASSERT_NE(cart, nullptr);
    QLineEdit* search = entry->picker()->searchField();

    // expectedQuantity is the line's running total after the save, not the quantity of one scan.
    // Only the price is typed, so each save adds the quantity the dialog opened with, which has to
    // be 1.
    const auto addOneRice = [&](int expectedQuantity) {
        ASSERT_EQ(shownDialogs<PurchaseLineDialog>().size(), 1);
        PurchaseLineDialog* d = shownDialogs<PurchaseLineDialog>().constFirst();
        EXPECT_TRUE(d->findChild<QLabel*>("purchaseLineItemName")->text().contains("أرز"));
        d->priceField()->setText("9");
        clickOnWindow(d->findChild<QPushButton*>("purchaseLineSave"));
        RealScreens::settle();
        // Proves that the cart isn't empty before first() is used.
        ASSERT_EQ(riceLines(cart->cartItems, rice), 1);
        EXPECT_DOUBLE_EQ(cart->cartItems.first().quantity, expectedQuantity);
    };
    scanIntoWindow(kRiceCode);
    addOneRice(1);

    clickInWindow(search);
    ASSERT_EQ(entry->window()->focusWidget(), search);
    scanIntoWindow(kRiceCode);
    addOneRice(2);
    EXPECT_TRUE(search->text().isEmpty());

    clickInWindow(search);
    typeIntoWindow("rice", 150);
    enterIntoWindow();
    RealScreens::settle();
    EXPECT_EQ(search->text(), "rice");
    EXPECT_TRUE(openDialogs().isEmpty());
}

TEST_F(PosWindowTest, PurchaseBarcodeCartTakesAScanOnce) {
    prefs().setBool("use_barcode", true);
    openWindow("/localPurchasesInvoiceAdd");
    auto* entry = page<LocalPurchasesInvoiceAdd>();
    ASSERT_NE(entry, nullptr);
    auto* mode = qobject_cast<CustomPurchasesInvoiceCartBarcodeMode*>(entry->barcodeModeSlot());
    ASSERT_NE(mode, nullptr);
    // The first pass scans with the code field focused, the second with the focus cleared.
    for (int focusOnCode : {1, 0}) {
        // The dialog of the pass before is never saved, so it has to be closed here or it would
        // still be open during the next scan.
        closeDialogs();
        if (focusOnCode) {
            clickInWindow(mode->codeField());
            ASSERT_EQ(entry->window()->focusWidget(), mode->codeField());
        } else if (QWidget* f = entry->window()->focusWidget()) {
            f->clearFocus();
        }
        scanIntoWindow(kRiceCode);
        // Exactly one, since a code handled by two listeners would open two.
        EXPECT_EQ(shownDialogs<PurchaseLineDialog>().size(), 1) << "focus on the code field: " << focusOnCode;
    }
}

// A scan over the error of an unknown code: the error closes and the known
// item's dialog opens, nothing of the second code lost.
TEST_F(PosWindowTest, AScanOverAnOpenErrorIsNotLost) {
    for (const QString route : {"/localPurchasesInvoiceAdd", "/localSalesInvoiceAdd"}) {
        SCOPED_TRACE(route.toStdString());
        openWindow(route);
        scanIntoWindow("9999");
        ASSERT_EQ(openDialogs().size(), 1);
        EXPECT_TRUE(openDialogs().constFirst()->findChild<QLabel*>("dialogMessage")->text().contains("9999"));
        waitForNothing(3000);  // the error stays up while it is read
        scanIntoWindow("111");
        // Counts dialogs of every kind, so a single one that is also the item's dialog proves that
        // the error has closed.
        const QList<QDialog*> open = openDialogs();
        ASSERT_EQ(open.size(), 1);
        // The two entries use different dialog classes and label names, but the second code has to
        // lead to the tea in both.
        if (route.contains("Purchases")) {
            ASSERT_EQ(shownDialogs<PurchaseLineDialog>().size(), 1);
            EXPECT_TRUE(shownDialogs<PurchaseLineDialog>().constFirst()->findChild<QLabel*>("purchaseLineItemName")->text().contains("شاي"));
        } else {
            ASSERT_EQ(shownDialogs<CartLineDialog>().size(), 1);
            EXPECT_TRUE(shownDialogs<CartLineDialog>().constFirst()->findChild<QLabel*>("cartDialogItemName")->text().contains("شاي"));
        }
        closeDialogs();
        // Destroys the window, so that the next route starts without this one's page or focus.
        app.reset();
        RealScreens::settle();
    }
}
