/*
 * Tests the barcode-mode cart through the entry page: a scan is typed into the code field and
 * answered in the add-to-cart dialog, while keys and panel buttons select, edit and delete lines.
 * Each test checks the view's state, meaning the selected row, the entry mode and the typed text,
 * and most also compare the stored cart by restoring it into a second controller. Keys go to
 * whichever widget has the focus, so the tests set or await focus before pressing them. Rows count
 * from 0, and -1 means no selection.
 */
#include "purchases_barcode_fixture.h"

#include "core/localization/my_translation.h"
#include "widget/barcode_cart/barcode_lines_model.h"
#include "widget/purchases/barcode_mode/custom_purchases_invoice_cart_barcode_mode.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"
#include "widget/purchases/purchase_line_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>

namespace {

using Mode = BarcodeLineEditor::EditMode;

// The barcode-mode cart of the real entry page: scans through the real
// add-to-cart dialog, keys on the focused widget, taps on the panels, and
// the stored cart read back as a restart would.
class PurchaseBarcodeCartTest : public PurchasesBarcodeTest {
protected:
    void SetUp() override {
        PurchasesBarcodeTest::SetUp();
        if (HasFatalFailure()) return;
        openEntryPage(true);
        // A fatal assertion inside openEntryPage returns only from that function, so the failure
        // is checked before the page is used.
        if (HasFatalFailure()) return;
        view = qobject_cast<CustomPurchasesInvoiceCartBarcodeMode*>(page->barcodeModeSlot());
        ASSERT_TRUE(view);
    }
    // Keys go where the keyboard is, as a scanner's or a user's would.
    static QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        EXPECT_TRUE(w);
        return w;
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focused(), k, m); }
    // Sets the focus itself, so it can't show whether the field had it already. The text is added
    // to what the field holds.
    void scan(const QString& code) {
        view->codeField()->setFocus();
        QTest::keyClicks(view->codeField(), code);
        QTest::keyClick(view->codeField(), Qt::Key_Return);
    }
    // Answers the add-to-cart dialog the scan opened.
    void answerAdd(const QString& unit, const QString& quantity, const QString& price) {
        PurchaseLineDialog* add = nullptr;
        // The predicate also stores the dialog it finds, so the pointer is valid once the wait
        // succeeds.
        ASSERT_TRUE(waitFor([&] { return (add = openDialog<PurchaseLineDialog>()) != nullptr; }));
        // An empty unit leaves the unit box alone, as for Salt, which has no unit.
        if (!unit.isEmpty()) {
            ASSERT_TRUE(add->unitBox());
            add->unitBox()->setCurrentIndex(add->unitBox()->findText(unit));
        }
        retype(add->quantityField(), quantity);
        retype(add->priceField(), price);
        click(add->saveButton());
        // The cart is read only after the dialog has closed.
        ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    }
    void button(const char* name) {
        auto* b = view->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_TRUE(b) << name;
        click(b);
    }
    // Goes through columnOf, so the tests don't depend on the order of the columns.
    QString cell(int row, BarcodeLinesModel::Column c) const {
        return view->model()->index(row, view->model()->columnOf(c)).data().toString();
    }
    // The lines a restart restores: "name unit quantity@price". The file on
    // disk must already hold them: a killed program keeps only that.
    QStringList storedLines() {
        const QString key = PurchasesCartController::kCartKey;
        EXPECT_EQ(QSettings(prefs().filePath(), QSettings::IniFormat).value(key).toString(), prefs().getString(key));
        QStringList out;
        const std::unique_ptr<PurchasesCartController> restored = newCart();
        // The first arg call fills %1 and %2 together, and the later ones fill %3 and %4. Numbers
        // carry no padding zeros, so a price shown as 7.50 reads 7.5 here, and a line without a
        // unit gets "-": "Salt - 1@5".
        for (const CartItemsModel& l : restored->cartItems)
            out << QStringLiteral("%1 %2 %3@%4")
                       .arg(l.items.itemsNameEn.value_or(QString()), l.unit.value_or(QStringLiteral("-")))
                       .arg(l.quantity)
                       .arg(l.price);
        return out;
    }
    // Rice bag, Rice carton and Salt, each 1 at 10.
    void threeLines() {
        // The same item in two units makes two lines, so the item alone does not identify a line.
        cart()->addToCart(riceItem(), QStringLiteral("كيس"), 1, 10);
        cart()->addToCart(riceItem(), QStringLiteral("كرتون"), 1, 10);
        cart()->addToCart(saltItem(), std::nullopt, 1, 10);
    }

    CustomPurchasesInvoiceCartBarcodeMode* view = nullptr;
};

TEST_F(PurchaseBarcodeCartTest, AScanBeforeAnyClickAddsAndSelectsTheLineItLandedIn) {
    // The code field has the keyboard from the start: a scanner needs no click.
    ASSERT_TRUE(waitFor([&] { return view->codeField()->hasFocus(); }));
    // Typed at the focused widget and not through scan(), which would set the focus and hide a
    // missing one.
    QTest::keyClicks(focused(), "123");
    QTest::keyClick(focused(), Qt::Key_Return);
    answerAdd("كيس", "1", "10");
    ASSERT_EQ(cart()->cartItems.size(), 1);
    EXPECT_EQ(view->state().selected(), 0);

    scan("ABC");
    answerAdd({}, "1", "5");
    EXPECT_EQ(view->state().selected(), 1);
    EXPECT_EQ(view->codeField()->text(), "");

    // Merged into the first line, so the first line is selected (not the
    // former last one) and F11 edits it.
    scan(" 123 ");
    answerAdd("كيس", "2", "12");
    ASSERT_EQ(cart()->cartItems.size(), 2);
    EXPECT_EQ(view->state().selected(), 0);
    // The keys below go to the focused widget, so the table must have the focus before F11 is
    // pressed.
    ASSERT_TRUE(waitFor([&] { return view->table()->hasFocus(); }));
    shot("purchase_barcode_after_merge");
    key(Qt::Key_F11);
    key(Qt::Key_4);
    key(Qt::Key_Return);
    // The merge brought the new price 12, and the typed 4 replaces the quantity instead of adding
    // to it. The total is 4 × 12 + 1 × 5 = 53.
    EXPECT_EQ(storedLines(), QStringList({"Rice كيس 4@12", "Salt - 1@5"}));
    EXPECT_EQ(view->totalLabel()->text(), txt("189") + ": 53.00");
}

// The steps form one chain: each starts from the selection and cart the one before it left, so
// they can't be reordered or run singly. Deleting row 1 of three keeps index 1, which is now Salt;
// deleting that last row moves the selection to 0.
TEST_F(PurchaseBarcodeCartTest, ArrowsWrapAndDeleteRemovesOnlyTheSelectedLine) {
    threeLines();
    struct Step {
        const char* what;
        std::function<void()> act;
        int selected;
        QStringList stored;
    };
    const QStringList all{"Rice كيس 1@10", "Rice كرتون 1@10", "Salt - 1@10"};
    const QList<Step> steps{
        {"Up without a selection takes the last line", [] { key(Qt::Key_Up); }, 2, all},
        {"Down on the last line wraps", [] { key(Qt::Key_Down); }, 0, all},
        {"Up on the first line wraps", [] { key(Qt::Key_Up); }, 2, all},
        {"Escape drops the selection", [] { key(Qt::Key_Escape); }, -1, all},
        {"Down without a selection takes the first", [] { key(Qt::Key_Down); }, 0, all},
        {"Down", [] { key(Qt::Key_Down); }, 1, all},
        {"Delete leaves the item's other unit", [] { key(Qt::Key_Delete); }, 1, {"Rice كيس 1@10", "Salt - 1@10"}},
        {"Delete on the last line moves to the new last", [] { key(Qt::Key_Delete); }, 0, {"Rice كيس 1@10"}},
        {"Del empties the cart", [this] { button("purchaseBarcodeDel"); }, -1, {}},
        {"Up on an empty cart", [] { key(Qt::Key_Up); }, -1, {}},
    };
    view->table()->setFocus();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(view->state().selected(), s.selected);
        EXPECT_EQ(storedLines(), s.stored);
    }
    EXPECT_TRUE(view->findChild<QWidget*>("purchaseBarcodeEmptyCart")->isVisible());
}

TEST_F(PurchaseBarcodeCartTest, EscapeEmptiesAndFocusesTheCodeField) {
    threeLines();
    view->table()->setFocus();
    key(Qt::Key_Down);
    view->codeField()->setText("12");
    // One Escape does three things here: it drops the selection, clears the half-typed code and
    // returns the focus to the code field.
    key(Qt::Key_Escape);
    EXPECT_EQ(view->state().selected(), -1);
    EXPECT_EQ(view->codeField()->text(), "");
    ASSERT_TRUE(waitFor([&] { return view->codeField()->hasFocus(); }));
    // Arrows typed in the code field select lines and leave its text alone.
    QTest::keyClicks(view->codeField(), "77");
    // With nothing selected, Up takes the last of the three lines, index 2.
    key(Qt::Key_Up);
    EXPECT_EQ(view->state().selected(), 2);
    EXPECT_EQ(view->codeField()->text(), "77");
}

TEST_F(PurchaseBarcodeCartTest, KeysAndPanelButtonsTypeTheSelectedLinesValues) {
    cart()->addToCart(riceItem(), QStringLiteral("كيس"), 1, 10);
    cart()->addToCart(saltItem(), std::nullopt, 1, 5);
    view->table()->setFocus();

    key(Qt::Key_F11);
    EXPECT_EQ(view->state().mode(), Mode::None) << "no selection, no entry";
    key(Qt::Key_Down);
    key(Qt::Key_F11);
    // "..." stands in the cell while an entry is open and nothing has been typed yet.
    EXPECT_EQ(cell(0, BarcodeLinesModel::Column::Quantity), "...");
    // 1, two points (the second ignored), and 5 from the numeric keypad.
    key(Qt::Key_1);
    key(Qt::Key_Period);
    key(Qt::Key_Period);
    key(Qt::Key_5, Qt::KeypadModifier);
    // The cell shows the typed text before Enter applies it.
    EXPECT_EQ(cell(0, BarcodeLinesModel::Column::Quantity), "1.5");
    key(Qt::Key_Return);
    EXPECT_EQ(view->state().mode(), Mode::None);
    EXPECT_EQ(cell(0, BarcodeLinesModel::Column::Quantity), "1.5");
    EXPECT_EQ(storedLines(), QStringList({"Rice كيس 1.5@10", "Salt - 1@5"})) << "stored at once";

    // Enter on "." leaves the entry unchanged; the Enter button keeps it open.
    key(Qt::Key_F12);
    key(Qt::Key_Comma, Qt::KeypadModifier);
    EXPECT_EQ(view->state().typed(), ".");
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so both are
    // pressed in this test.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(view->state().mode(), Mode::None);
    key(Qt::Key_F12);
    key(Qt::Key_Period);
    button("purchaseBarcodeSave");
    EXPECT_EQ(view->state().mode(), Mode::Price);
    EXPECT_EQ(view->state().typed(), ".");

    // During an entry the F11 and Down keys do nothing; Backspace and the
    // numpad type; the Enter button applies.
    key(Qt::Key_F11);
    key(Qt::Key_Down);
    EXPECT_EQ(view->state().mode(), Mode::Price);
    EXPECT_EQ(view->state().selected(), 0);
    // Removes the "." left in the open entry. The buttons then build "7", "7.", "7.2", "7." and
    // "7.5".
    key(Qt::Key_Backspace);
    button("purchaseBarcodeKey_7");
    button("purchaseBarcodeKey_.");
    button("purchaseBarcodeKey_2");
    button("purchaseBarcodeKey_⌫");
    button("purchaseBarcodeKey_5");
    EXPECT_EQ(cell(0, BarcodeLinesModel::Column::Price), "7.5");
    button("purchaseBarcodeSave");
    EXPECT_EQ(view->state().mode(), Mode::None);
    // The applied price is shown with two decimals, while the open entry showed the text as typed.
    EXPECT_EQ(cell(0, BarcodeLinesModel::Column::Price), "7.50");

    // The buttons act in any mode: "↓" carries the digits, "F12" starts over.
    button("purchaseBarcodeQty");
    button("purchaseBarcodeKey_2");
    // The entry stays open while the selection moves from row 0 to row 1, so the typed 2 now shows
    // on Salt. Rice keeps 1.5, as the stored lines at the end confirm.
    button("purchaseBarcodeDown");
    EXPECT_EQ(view->state().selected(), 1);
    EXPECT_EQ(cell(1, BarcodeLinesModel::Column::Quantity), "2");
    button("purchaseBarcodePrice");
    EXPECT_EQ(view->state().mode(), Mode::Price);
    // Switching to the price starts with empty text, so the 2 typed for the quantity can't become
    // part of a price.
    EXPECT_EQ(view->state().typed(), "");
    key(Qt::Key_4);
    key(Qt::Key_Escape);
    EXPECT_EQ(view->state().mode(), Mode::None);
    EXPECT_EQ(view->state().selected(), 1) << "Escape in an entry keeps the selection";

    // The numpad waits for an entry; the Enter button then opens the line's dialog.
    button("purchaseBarcodeKey_9");
    EXPECT_EQ(view->state().typed(), "");
    // The button's effect depends on the mode: it applies an open entry, and without one it opens
    // the dialog for the selected line.
    button("purchaseBarcodeSave");
    PurchaseLineDialog* edit = nullptr;
    ASSERT_TRUE(waitFor([&] { return (edit = openDialog<PurchaseLineDialog>()) != nullptr; }));
    retype(edit->quantityField(), "2.75");
    click(edit->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    // Salt's price is still 5, so the 4 dropped with Escape was not applied.
    EXPECT_EQ(storedLines(), QStringList({"Rice كيس 1.5@7.5", "Salt - 2.75@5"}));
    EXPECT_EQ(cell(1, BarcodeLinesModel::Column::Quantity), "2.75");
}

TEST_F(PurchaseBarcodeCartTest, DeleteAllEmptiesUnaskedAndAnUnknownCodeStaysInTheField) {
    EXPECT_FALSE(view->deleteAllButton()->isEnabled());
    threeLines();
    EXPECT_TRUE(view->deleteAllButton()->isEnabled());
    // Forgets earlier requests, so the count below covers this click alone. A question before the
    // success message would make it 2.
    dialogs->clear();
    click(view->deleteAllButton());
    EXPECT_TRUE(cart()->cartItems.isEmpty());
    EXPECT_EQ(storedLines(), QStringList());
    ASSERT_EQ(dialogs->count(), 1) << "no confirmation before";
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Success);
    EXPECT_EQ(dialogs->lastRequest().title, txt("127"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("250"));
    EXPECT_FALSE(view->deleteAllButton()->isEnabled());

    // Codes match the trimmed stored barcode exactly, letter case included.
    for (const QString& code : {QStringLiteral("999"), QStringLiteral("abc")}) {
        SCOPED_TRACE(code.toStdString());
        dialogs->clear();
        // "ABC" adds Salt in the first test, so "abc" differs from a known barcode only in letter
        // case.
        scan(code);
        EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
        EXPECT_EQ(dialogs->lastRequest().title, txt("123"));
        EXPECT_EQ(dialogs->lastRequest().message, txt("249"));
        EXPECT_EQ(view->codeField()->text(), code);
        EXPECT_EQ(openDialog<PurchaseLineDialog>(), nullptr);
        // The rejected code stays in the field and scan() types after it, so without this the
        // second round would enter "999abc".
        view->codeField()->clear();
    }
}

TEST_F(PurchaseBarcodeCartTest, HidingThePanelsKeepsTheTableWidthAndTheSupplierFieldOpensThePicker) {
    threeLines();
    RealScreens::settle();
    // Measured after the layout has settled; a width still changing would make the later
    // comparison meaningless.
    const int width = view->table()->width();
    click(view->keypadToggle());
    RealScreens::settle();
    EXPECT_FALSE(view->findChild<QPushButton*>("purchaseBarcodeQty")->isVisible());
    // The area stays visible with its buttons hidden, and the table keeps its width.
    EXPECT_TRUE(view->panelArea()->isVisible());
    EXPECT_EQ(view->table()->width(), width);
    click(view->keypadToggle());
    EXPECT_TRUE(view->findChild<QPushButton*>("purchaseBarcodeQty")->isVisible());

    QTest::mouseClick(view->supplierField(), Qt::LeftButton);
    CustomPurchasesSupplierDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<CustomPurchasesSupplierDialog>()) != nullptr; }));
    // The page's barcode listener must be off while the picker is open.
    EXPECT_FALSE(entry()->barcodeListenerActive());
    // The picker's search has the keyboard: the cart's resume is counting.
    picker->searchField()->setFocus();
    EXPECT_TRUE(view->isRefocusPending());
    // The supplier row has to be in the model before its rectangle is taken, as an absent row
    // gives no place to click.
    ASSERT_TRUE(waitFor([&] { return picker->rows()->rowCount() == 1; }));
    QListView* rows = picker->list();
    // The click goes to the viewport because visualRect is in the viewport's coordinates.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(picker->rows()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([&] { return openDialog<CustomPurchasesSupplierDialog>() == nullptr; }));
    EXPECT_EQ(view->supplierField()->text(), "مورد");
    // Returning the focus to the cart by hand must cancel the pending refocus.
    view->codeField()->setFocus();
    EXPECT_FALSE(view->isRefocusPending()) << "back in the cart, nothing to resume";
}

}  // namespace
