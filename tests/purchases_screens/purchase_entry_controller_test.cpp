/*
 * Tests the logic behind entering a purchase without opening its page: item search, barcode
 * lookup, quantity steps, the add and edit forms, and the pausing of barcode scans. The fixture
 * replaces the dialog openers with recorders, so showing a dialog only notes which item or line
 * was asked for. The tests then call the submit methods themselves and read the cart and the
 * recorded errors. A dialog or a focused field stops the scan listener, and dialogClosed or
 * leaving the field starts it again. Grid sizes, balance texts and cell pictures are checked
 * through static functions.
 */
#include "purchases_screens_fixture.h"
#include "support/held_search.h"

#include "core/services/my_services.h"

#include "widget/purchases/custom_purchases_supplier_dialog.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/general/kit_palette.h"
#include "widget/purchases/purchase_item_cell_delegate.h"
#include "support/quiet_wait.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

class PurchaseEntryControllerTest : public PurchasesScreensTest {
protected:
    void SetUp() override {
        PurchasesScreensTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the set-up would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        bindControllers();
        // The recorders capture this fixture and stand in for the dialogs: the add opener notes
        // the item's id, or an empty string if it has none, and the edit opener notes the line's
        // index.
        entry()->setDialogOpeners([this](const ItemsModel& item) { opened.append(item.itemsId.value_or(QString())); },
                                  [this](PurchasesCartController*, int index) { editedLine = index; });
    }
    static QStringList namesOf(const QList<ItemsModel>& items) {
        QStringList out;
        for (const ItemsModel& i : items) out.append(i.itemsNameEn.value_or(QString()));
        return out;
    }
    QStringList opened;
    // -1 is no valid line index, so it means that no edit dialog was asked for.
    int editedLine = -1;
};

TEST_F(PurchaseEntryControllerTest, SearchMatchesNamesAndBarcodeInAnyCaseOverAllItems) {
    struct Case { QString query; QStringList shown; };
    // "12" finds Rice through part of its barcode, and "abc" finds Salt, whose barcode is "ABC".
    // "123  " finds nothing, because the search text keeps its trailing blanks.
    const QList<Case> cases = {
        {"", {"Rice", "Salt"}},   {"RI", {"Rice"}},       {"أرز", {"Rice"}},
        {"12", {"Rice"}},         {"abc", {"Salt"}},      {"123  ", {}},
        {"zzz", {}},
    };
    // A chosen category does not narrow the search: it runs over every item.
    entry()->changeCategories(0, QString::number(category + 1000));
    // The id lies 1000 above the seeded category, so no item belongs to it and the list is empty
    // until a search runs.
    EXPECT_TRUE(entry()->filteredItems().isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        ASSERT_TRUE(searchShown(*entry(), c.query, &waitFor));
        EXPECT_EQ(namesOf(entry()->filteredItems()), c.shown);
    }
    // A category chosen while a search waits for the pause shows its items.
    entry()->setSearchQuery("ri");
    entry()->changeCategories(0, QString::number(category));
    EXPECT_EQ(namesOf(entry()->filteredItems()), QStringList({"Rice", "Salt"}));
    entry()->showAllItems();
    EXPECT_FALSE(entry()->selectedCategoryIndex().has_value());
    ASSERT_TRUE(waitFor([this] { return entry()->shownSearch() == "ri"; }));
    EXPECT_EQ(namesOf(entry()->filteredItems()), QStringList({"Rice"}));
}

TEST_F(PurchaseEntryControllerTest, BarcodeMatchesTheTrimmedOwnBarcodeExactly) {
    struct Case { QString code; QString found; };
    // Blanks around the code are cut off, but case and length count: "abc" misses "ABC", and "12"
    // misses "123". A code of blanks only finds nothing.
    const QList<Case> cases = {{" 123 ", "Rice"}, {"123", "Rice"}, {"abc", ""}, {"ABC", "Salt"}, {"12", ""}, {"  ", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const std::optional<ItemsModel> item = entry()->itemWithBarcode(c.code);
        EXPECT_EQ(item ? item->itemsNameEn.value_or(QString()) : QString(), c.found);
    }
}

TEST_F(PurchaseEntryControllerTest, QuantityStepsAndTheEditDialogsStartingText) {
    using C = PurchasesInvoiceAddControllerImp;
    struct Step { QString text; int step; QString result; };
    // A whole result has no decimals and a fraction gets two: 2.5 + 1 gives "3.50". Unreadable
    // text counts as 1, so "abc" steps up to "2". A step down that would reach 0 or less leaves
    // the text as it was, so "0.5" does not become "0.50".
    for (const Step& s : QList<Step>{{"2.5", 1, "3.50"}, {"abc", 1, "2"}, {"1", -1, "1"}, {"3", -1, "2"},
                                     {"0.5", -1, "0.5"}, {"2.25", -1, "1.25"}}) {
        SCOPED_TRACE((s.text + " " + QString::number(s.step)).toStdString());
        EXPECT_EQ(C::stepQuantity(s.text, s.step), s.result);
    }
    // A whole number keeps one decimal, so 2 becomes "2.0", while fractions are written without
    // padding.
    EXPECT_EQ(C::editQuantityText(2), "2.0");
    EXPECT_EQ(C::editQuantityText(2.5), "2.5");
    EXPECT_EQ(C::editQuantityText(0.1), "0.1");
}

TEST_F(PurchaseEntryControllerTest, AddDialogPausesScansTakesTheChosenUnitAndRefusesBadInput) {
    entry()->showAddToCartDialog(riceItem());
    ASSERT_EQ(opened, QStringList{QString::number(rice)});
    EXPECT_FALSE(entry()->barcodeListenerActive());
    // The form controller holds the chosen unit, and submitAddToCart reads it from there, not from
    // its arguments. The same object serves each dialog opened below.
    auto* form = Services::find<ItemAddController>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->selectedUnit().value_or(QString()), "كيس");

    struct Bad { QString quantity, price; };
    // One fault in each pair: empty price, zero quantity, quantity that is no number, negative
    // price. Each adds one error 225, hence 4, and nothing reaches the cart.
    for (const Bad& b : QList<Bad>{{"1", ""}, {"0", "5"}, {"x", "5"}, {"2", "-1"}}) {
        EXPECT_FALSE(entry()->submitAddToCart(riceItem(), b.quantity, b.price));
    }
    EXPECT_EQ(errorsWith(txt("225")), 4);
    EXPECT_TRUE(cart()->cartItems.isEmpty());

    form->setSelectedUnit(QString("كرتون"));
    EXPECT_TRUE(entry()->submitAddToCart(riceItem(), "2", "7.5"));
    entry()->dialogClosed();
    EXPECT_TRUE(entry()->barcodeListenerActive());
    // A unit name the item does not have is not written on the line.
    entry()->showAddToCartDialog(saltItem());
    EXPECT_TRUE(form->itemUnits().isEmpty());
    // Salt has no units, so the name set here matches nothing: the line is still added, but with
    // no unit at all.
    form->setSelectedUnit(QString("كيس"));
    EXPECT_TRUE(entry()->submitAddToCart(saltItem(), "1", "3"));
    ASSERT_EQ(cart()->cartItems.size(), 2);
    EXPECT_EQ(cart()->cartItems[0].unit.value_or("-"), "كرتون");
    EXPECT_DOUBLE_EQ(cart()->cartItems[0].quantity, 2);
    EXPECT_DOUBLE_EQ(cart()->cartItems[0].price, 7.5);
    EXPECT_FALSE(cart()->cartItems[1].unit.has_value());

    // In English the chooser offers and starts at the English names.
    MyTranslation::setCurrentLanguage("en");
    // The language is held in two places, and both are switched before the dialog opens, because
    // opening it is what picks the starting unit.
    MyServices::instance()->lang = "en";
    entry()->showAddToCartDialog(riceItem());
    EXPECT_EQ(form->selectedUnit().value_or(QString()), "bag");
    EXPECT_EQ(PurchasesInvoiceAddControllerImp::unitNames(form->itemUnits()), QStringList({"bag", "carton"}));
    EXPECT_TRUE(entry()->submitAddToCart(riceItem(), "1", "9"));
    EXPECT_EQ(cart()->cartItems.last().unit.value_or(QString()), "bag");
}

TEST_F(PurchaseEntryControllerTest, AnEditedLineSurvivesARestart) {
    cart()->addToCart(riceItem(), QString("كيس"), 2, 10);
    entry()->showEditCartItemDialog(cart(), 0);
    EXPECT_EQ(editedLine, 0);
    EXPECT_FALSE(entry()->barcodeListenerActive());
    // A price of 0 is refused here with its own message, 106, and the line stays as it was until
    // the valid submit.
    EXPECT_FALSE(entry()->submitEditLine(cart(), 0, "3", "0"));
    EXPECT_EQ(errorsWith(txt("106")), 1);
    ASSERT_TRUE(entry()->submitEditLine(cart(), 0, "3", "12.5"));
    EXPECT_EQ(dialogs->lastRequest().title, txt("113"));
    entry()->dialogClosed();

    // A second cart, built without being handed the first, still has the new values, so
    // submitEditLine must have saved the line outside the cart object.
    const auto restarted = newCart();
    ASSERT_EQ(restarted->cartItems.size(), 1);
    EXPECT_DOUBLE_EQ(restarted->cartItems[0].quantity, 3);
    EXPECT_DOUBLE_EQ(restarted->cartItems[0].price, 12.5);
}

TEST_F(PurchaseEntryControllerTest, AFocusedFieldPausesScansUntilAfterTheLastOneIsLeft) {
    PurchasesInvoiceAddControllerImp* c = entry();
    // The delay is cut to 80 ms to keep the test short. The wait of 160 ms below is twice that,
    // long enough for a resume that was not cancelled to show itself.
    c->setResumeDelay(80);
    FocusNode tax;
    c->watchFocus(&tax);
    c->searchFocusNode.setHasFocus(true);
    EXPECT_FALSE(c->barcodeListenerActive());
    c->searchFocusNode.setHasFocus(false);
    // Leaving a field does not start the listener at once but only schedules it, which leaves time
    // for the focus to reach another field.
    EXPECT_TRUE(c->isResumePending());
    // Moving on to another watched field cancels the pending resume.
    tax.setHasFocus(true);
    EXPECT_FALSE(c->isResumePending());
    waitForNothing(160);
    EXPECT_FALSE(c->barcodeListenerActive());
    tax.setHasFocus(false);
    ASSERT_TRUE(waitFor([&] { return c->barcodeListenerActive(); }, 2000));
}

TEST(PurchaseEntryLook, GridColumnsCellRatiosAndSupplierBalances) {
    // Each limit is tested from both sides and belongs to the wider step: 699 gives 2 columns, 700
    // already gives 3.
    const QList<std::pair<double, int>> columns = {{699, 2}, {700, 3}, {899, 3}, {900, 4},
                                                   {1199, 4}, {1200, 5}, {1599, 5}, {1600, 6}};
    for (const auto& [width, n] : columns) EXPECT_EQ(PurchaseItemsGrid::columnsFor(width), n) << width;
    const QList<std::pair<double, double>> ratios = {{599, 0.75}, {600, 0.8}, {1199, 0.8},
                                                     {1200, 0.9}, {1599, 0.9}, {1600, 1.0}};
    for (const auto& [width, r] : ratios) EXPECT_DOUBLE_EQ(PurchaseItemsGrid::cellRatioFor(width), r) << width;

    struct Balance { double b; QString text; QColor colour; };
    // The number is shown without its sign, so -20 reads "20.00"; only the text after it and the
    // colour tell which way the balance goes.
    for (const Balance& c : QList<Balance>{{150.5, "150.50 " + txt("260"), KitPalette::red},
                                           {-20, "20.00 " + txt("259"), KitPalette::green},
                                           {0, "0.00 " + txt("317"), KitPalette::gold}}) {
        EXPECT_EQ(CustomPurchasesSupplierDialog::balanceText(c.b), c.text);
        EXPECT_EQ(CustomPurchasesSupplierDialog::balanceColor(c.b), c.colour);
    }
}

TEST_F(PurchaseEntryControllerTest, CellPicturesFillTheirBoxOrFallBackToThePlaceholder) {
    QTemporaryDir dir;
    const QString png = dir.filePath("rice.png");
    QImage(40, 20, QImage::Format_RGB32).save(png);
    // The name ends in .png but the content is plain text, so the file exists and yet cannot be
    // decoded as a picture.
    const QString text = dir.filePath("notes.png");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    // Closing writes out the buffered bytes, so the file has its content before pictureFor reads
    // it.
    f.close();
    struct Case { QString path; bool shown; };
    for (const Case& c : QList<Case>{{png, true}, {"", false}, {dir.filePath("gone.png"), false}, {text, false}}) {
        SCOPED_TRACE(c.path.toStdString());
        const QPixmap pm = PurchaseItemCellDelegate::pictureFor(c.path, QSize(30, 30));
        EXPECT_EQ(!pm.isNull(), c.shown);
        if (c.shown) {
            // The source is 40 × 20 and the box 30 × 30: the result fills the square box instead
            // of keeping the 2:1 shape with a gap.
            EXPECT_EQ(pm.size(), QSize(30, 30));
        }
    }
}
