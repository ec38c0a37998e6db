/*
 * Drives the barcode cart widget with real key presses and mouse clicks over a cart and an item
 * browser that read the test database. A code typed into the code field and ended with Return is
 * looked up and either becomes a cart line, opens a dialog or gives a warning. Keys on the table
 * and the on-screen buttons change the widget's state, meaning the selected row, edit mode and
 * typed text, and a commit writes that text to the cart line. The widget is handed plain pointers
 * to the cart and the browser, so it is built after them and built again when the cart is
 * replaced.
 */
#include "cart_dialogs/cart_sale_fixture.h"
#include "support/sales_carts.h"

#include "controller/items/local_item_pages.h"
#include "controller/sales/sales_invoice_add_controller.h"
#include "core/localization/my_translation.h"
#include "widget/sales/barcode_mode/barcode_cart_model.h"
#include "widget/sales/barcode_mode/custom_sales_invoice_cart_barcode_mode.h"
#include "widget/sales/cart_dialogs/cart_line_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The barcode cart over the real cart and browser on the real file:
// "Tea" 111 (box 10, carton 100), "Cup" 222 (piece 3), "Lamp" L-ab (an
// unpriced unit, then a priced one at 7), "Stone" 999 (no priced unit),
// "Water" 333 (no unit).
class BarcodeCartModeTest : public CartSaleTest {
protected:
    void SetUp() override {
        CartSaleTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function only, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        lamp = addItem("مصباح", "Lamp", "L-ab");
        // The unpriced unit goes in first, so a scan that simply took the first unit would meet
        // price 0 instead of the pack at 7.
        addUnit(lamp, "حبة", "piece", 0, 10);
        addUnit(lamp, "علبة", "pack", 7, 10);
        const qint64 stone = addItem("حجر", "Stone", "999");
        addUnit(stone, "حبة", "piece", 0, 10);
        addItem("ماء", "Water", "333");
        prefs().setBool("use_barcode", true);
        makeCart();
        browser = std::make_unique<SalesInvoiceAddControllerImp>(std::make_unique<LocalItemPages>());
        browser->onInit();
        host.resize(1200, 800);
        // The host is the Qt parent, but TearDown() deletes the view itself, ahead of the objects
        // it points to.
        view = new CustomSalesInvoiceCartBarcodeMode(cart.get(), browser.get(), &host);
        view->resize(host.size());
        host.show();
        // Clicks and focus need a window that is really on screen, so no test starts before it is.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // The view goes first because it was given pointers to the browser and the cart. Deleting a
    // child takes it off its parent, so host doesn't delete it a second time.
    void TearDown() override {
        delete view;
        browser.reset();
        CartSaleTest::TearDown();
    }
    // Return submits the code; the key presses alone only fill the field.
    void scanCode(const QString& code) {
        QTest::keyClicks(view->codeField(), code);
        QTest::keyClick(view->codeField(), Qt::Key_Return);
    }
    void press(Qt::Key key, const QString& text = {}) {
        QTest::keyClick(view->table(), key, Qt::NoModifier);
        Q_UNUSED(text)
    }
    // Takes digits and the point only. Qt numbers the digit keys in a row, so '5' gives Key_0 + 5
    // = Key_5; another character would land on an unrelated key.
    void typeOnTable(const QString& chars) {
        for (const QChar ch : chars) {
            const Qt::Key key = ch == u'.' ? Qt::Key_Period : Qt::Key(Qt::Key_0 + (ch.unicode() - u'0'));
            QTest::keyClick(view->table(), key, Qt::NoModifier);
        }
    }
    // Finds the button by object name. A failed ASSERT here leaves this helper but not the test
    // that called it.
    void button(const char* name) {
        QPushButton* b = view->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The position is asked from the model because it depends on the columns in use: Operations,
    // for one, gives -1 under fixed prices.
    QString cell(int row, BarcodeCartModel::Column c) const {
        return view->model()->index(row, view->model()->columnOf(c)).data().toString();
    }

    QWidget host;
    CustomSalesInvoiceCartBarcodeMode* view = nullptr;
    std::unique_ptr<SalesInvoiceAddControllerImp> browser;
    qint64 lamp = 0;
};

TEST_F(BarcodeCartModeTest, TwoScansOfOneItemGiveOneSelectedLineOfTwo) {
    scanCode("111");
    scanCode("111");
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 2);
    // Tea also has a carton at 100; a scan takes the box at 10, and the second scan raises the
    // quantity of that line: 2 x 10 = 20.00.
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 10);
    EXPECT_EQ(cart->cartItems.at(0).unit.value_or(""), "علبة");
    EXPECT_EQ(view->state().selected(), 0);
    EXPECT_EQ(view->codeField()->text(), "");
    EXPECT_EQ(cell(0, BarcodeCartModel::Column::Quantity), "2.0");
    EXPECT_TRUE(view->totalLabel()->text().endsWith("20.00")) << view->totalLabel()->text().toStdString();
    EXPECT_EQ(view->model()->columnOf(BarcodeCartModel::Column::Operations), -1) << "fixed prices: no operations";
}

TEST_F(BarcodeCartModeTest, FixedPriceScansFindTheirUnitOrSayWhyNot) {
    setLanguage("en");
    // unit and price are compared only in rows without a warning.
    struct Case {
        QString code;
        QString warning;  // empty: added
        QString unit;
        double price;
    };
    // Blanks around a code are dropped, as "  222 " shows. Otherwise it must match exactly: "l-AB"
    // doesn't find L-ab, and "11" doesn't find 111. An item that is found but can't be sold gets
    // its own warning, different from that of an unknown code.
    const QList<Case> cases{
        {"L-ab", "", "pack", 7},
        {"  222 ", "", "piece", 3},
        {"999", "Item price is invalid", "", 0},
        {"333", "Item has no units", "", 0},
        {"l-AB", txt("249"), "", 0},
        {"11", txt("249"), "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Each row needs an empty cart, and the view has to be replaced along with it because it
        // was built on the former one.
        makeCart();
        delete view;
        view = new CustomSalesInvoiceCartBarcodeMode(cart.get(), browser.get(), &host);
        view->show();
        dialogs->clear();
        scanCode(c.code);
        // The field is emptied after a refused code as well, so the next scan isn't appended to
        // the old one.
        EXPECT_EQ(view->codeField()->text(), "");
        if (c.warning.isEmpty()) {
            ASSERT_EQ(cart->cartItems.size(), 1);
            EXPECT_EQ(cart->cartItems.at(0).unit.value_or(""), c.unit);
            EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, c.price);
            EXPECT_EQ(dialogs->count(), 0);
        } else {
            EXPECT_TRUE(cart->cartItems.isEmpty());
            EXPECT_EQ(dialogs->lastRequest().title, txt("123"));
            EXPECT_EQ(dialogs->lastRequest().message, c.warning);
        }
    }
}

TEST_F(BarcodeCartModeTest, ArrowsWrapAndAnEmptyCartTakesNoKey) {
    // One key of each sort: F11 would start an edit, up would move the selection, del would remove
    // a line. With no lines, the selection stays at -1 and no edit mode opens.
    for (const QString& key : {QStringLiteral("F11"), QStringLiteral("up"), QStringLiteral("del")}) {
        SCOPED_TRACE(key.toStdString());
        press(key == "F11" ? Qt::Key_F11 : key == "up" ? Qt::Key_Up : Qt::Key_Delete);
        EXPECT_EQ(view->state().selected(), -1);
        EXPECT_EQ(view->state().mode(), BarcodeCartState::EditMode::None);
    }
    EXPECT_FALSE(view->findChild<QPushButton*>("barcodeDeleteAll")->isEnabled());
    EXPECT_FALSE(view->findChild<QLabel*>("barcodeEmptyCart")->isHidden());

    scanCode("111");
    scanCode("222");
    scanCode("L-ab");
    ASSERT_EQ(cart->cartItems.size(), 3);
    EXPECT_EQ(view->state().selected(), 2) << "a scan selects the last line";
    view->table()->setFocus();
    press(Qt::Key_Escape);
    // Escape drops the selection but not the lines, since Down finds the first one again below.
    EXPECT_EQ(view->state().selected(), -1);
    view->table()->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(view->state().selected(), 0) << "down with none selected is the first";
    press(Qt::Key_Up);
    EXPECT_EQ(view->state().selected(), 2) << "up from the first line is the last";
    // With three lines, Down from row 2 wraps round to row 0.
    press(Qt::Key_Down);
    EXPECT_EQ(view->state().selected(), 0);
}

TEST_F(BarcodeCartModeTest, TypedQuantitiesAndPricesTakeAPointAndAreStoredAtOnce) {
    scanCode("111");
    scanCode("222");
    view->table()->setFocus();
    press(Qt::Key_Down);  // the first line
    press(Qt::Key_F11);
    typeOnTable("1.5");
    // The cell shows the typed text before Return, and EditedRole marks it as not yet committed.
    EXPECT_EQ(cell(0, BarcodeCartModel::Column::Quantity), "1.5");
    EXPECT_TRUE(view->model()->index(0, view->model()->columnOf(BarcodeCartModel::Column::Quantity))
                    .data(BarcodeCartModel::EditedRole)
                    .toBool());
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 1.5);
    EXPECT_EQ(view->state().mode(), BarcodeCartState::EditMode::None);
    // The commit kept the line selected, so F12 goes on to edit the price of the same line.
    press(Qt::Key_F12);
    // The second point is ignored, so "2..5" reads as 2.5.
    typeOnTable("2..5");
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).price, 2.5);
    // 1.5 x 2.5 = 3.75 for the Tea, plus one Cup at 3, makes 6.75.
    EXPECT_TRUE(view->totalLabel()->text().endsWith(QString::number(1.5 * 2.5 + 3, 'f', 2)));

    // A restart brings back what was typed.
    std::unique_ptr<SalesCartController> restartedOwned = SalesCarts::local();
    SalesCartController& restarted = *restartedOwned;
    // The first cart is still alive here, so these values were stored when they were typed and not
    // when a cart closed.
    restarted.onInit();
    ASSERT_EQ(restarted.cartItems.size(), 2);
    EXPECT_DOUBLE_EQ(restarted.cartItems.at(0).quantity, 1.5);
    EXPECT_DOUBLE_EQ(restarted.cartItems.at(0).price, 2.5);
}

TEST_F(BarcodeCartModeTest, ZeroLeavesTheLineEnterLeavesEditingSaveStaysInIt) {
    scanCode("111");
    view->table()->setFocus();
    press(Qt::Key_Down);
    press(Qt::Key_F11);
    // A quantity of 0 isn't accepted. Save keeps the edit open with "0" still typed, whereas
    // Return gives the edit up and the line keeps its quantity of 1.
    typeOnTable("0");
    button("barcodeSave");
    EXPECT_EQ(view->state().mode(), BarcodeCartState::EditMode::Quantity) << "Save stays in the edit mode";
    EXPECT_EQ(view->state().typed(), "0");
    view->table()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(view->state().mode(), BarcodeCartState::EditMode::None) << "Enter always leaves it";
    EXPECT_EQ(view->state().selected(), 0);
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 1);

    // The on-screen keypad and the Save button commit too.
    button("barcodeQty");
    // The line is still selected from before, so the keypad types into its quantity; the second
    // point is dropped here too, giving "3.5".
    button("barcodeKey_3");
    button("barcodeKey_.");
    button("barcodeKey_.");
    button("barcodeKey_5");
    EXPECT_EQ(view->state().typed(), "3.5");
    button("barcodeSave");
    EXPECT_DOUBLE_EQ(cart->cartItems.at(0).quantity, 3.5);
    // With a value that can be stored, Save does leave the edit mode, unlike with 0 above.
    EXPECT_EQ(view->state().mode(), BarcodeCartState::EditMode::None);
}

TEST_F(BarcodeCartModeTest, DeleteTakesEveryLineOfTheItemAndKeepsTheSelectionInRange) {
    scanCode("222");
    // Another unit of the same item makes a line of its own, so the cart holds Cup, a Tea carton
    // and then a Tea box.
    cart->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("كرتون"), 1, 100);
    scanCode("111");
    ASSERT_EQ(cart->cartItems.size(), 3);
    ASSERT_EQ(view->state().selected(), 2);
    view->table()->setFocus();
    // The selected box takes the carton with it, as both are Tea. Only Cup is left, and row 2 no
    // longer exists, so the selection moves to 0.
    press(Qt::Key_Delete);
    ASSERT_EQ(cart->cartItems.size(), 1);
    EXPECT_EQ(view->state().selected(), 0);
    button("barcodeDel");
    EXPECT_TRUE(cart->cartItems.isEmpty());
    // Once the last line is gone, -1 again stands for no selection.
    EXPECT_EQ(view->state().selected(), -1);
    button("barcodeSave");  // nothing selected: nothing opens
    EXPECT_EQ(host.findChild<CartLineDialog*>(), nullptr);
}

TEST_F(BarcodeCartModeTest, OutsideFixedPricesAScanOpensTheAddDialogAndRowsCarryOperations) {
    // The preference changes after the view was built and the next scan already follows it, so it
    // isn't fixed at construction.
    prefs().setBool("use_barcode", false);
    scanCode("111");
    CartLineDialog* dialog = host.window()->findChild<CartLineDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(cart->cartItems.isEmpty());
    // Deleting the dialog ends it without adding a line, so the line below is the first in the
    // cart.
    delete dialog;
    cart->addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
    EXPECT_GE(view->model()->columnOf(BarcodeCartModel::Column::Operations), 0);
}

}  // namespace

namespace {

TEST_F(BarcodeCartModeTest, AFailedReadOfTheUnitsLeavesTheCartAndSaysSo) {
    setLanguage("en");
    // With the table renamed, the query for units fails. That must be told apart from an item that
    // merely has no units, which gets a different message.
    run("ALTER TABLE items_units RENAME TO items_units_away");
    scanCode("111");
    EXPECT_TRUE(cart->cartItems.isEmpty());
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, "Error loading item data");
    EXPECT_EQ(view->codeField()->text(), "");
    // The checks above are EXPECTs, so the table gets its name back even when one of them fails.
    run("ALTER TABLE items_units_away RENAME TO items_units");
}

}  // namespace
