/*
 * Drives the purchase invoice page with real clicks and key presses, then compares the widgets
 * with the controller's state and the stored rows. Each test seeds its invoices before it opens
 * the page, because the view chooses and loads an invoice as it opens. Later changes to the stored
 * creation time or the controller's clock are followed by another loadInvoiceDetails call. Message
 * dialogs and printed files are read from recorders shared with the fixture, so a test clears or
 * counts them around the step it checks. Results that arrive late are awaited with waitFor or
 * RealScreens::settle.
 */
#include "purchases_register/purchases_register_fixture.h"
#include "core/functions/app_clock.h"

#include "routes/app_routes.h"
#include "screen/local_screen/purchases_register/local_purchases_invoice_view.h"
#include "support/real_screens.h"
#include "support/register_page_kit.h"
#include "support/table_pixels.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases_register/custom_add_invoice_item_dialog.h"
#include "widget/purchases_register/purchases_quantity_price_edit_dialog.h"
#include "widget/purchases_register/purchases_lines_section.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class PurchasesRegisterPageTest : public RegisterPageFixture<PurchasesRegisterTest, LocalPurchasesInvoiceView> {
protected:
    LocalPurchasesInvoiceView* openPage() { return openView(QStringLiteral("/localPurchasesInvoiceView")); }
    // Gives -1 when no invoice is loaded and 0 when one is loaded without an id, so neither case
    // can pass for the seeded ids used here, which start at 1.
    static qint64 shownId(LocalPurchasesInvoiceView* v) {
        return v->controller()->currentInvoice ? v->controller()->currentInvoice->id.value_or(0) : -1;
    }
};

}  // namespace

// Seeds 23 cash invoices of one supplier and a single deferred one without a supplier. Number
// search, supplier filter, paging and printing then run on one page, so each block starts from the
// state the block before it left.
TEST_F(PurchasesRegisterPageTest, SearchFiltersShowMoreDetailsAndBothPrints) {
    const QString t = isoAt(AppClock::now().addSecs(-3600));
    const qint64 nile = namedSupplier("Nile");
    for (qint64 id = 1; id <= 23; ++id) bareInvoice(id, t, 100, "cash", nile);
    // Id 120 is the highest, so the page opens on it, and it begins with "12", so the number
    // search below has two candidates to tell apart.
    bareInvoice(120, t, 99.5, "deferred");
    auto* v = openPage();
    ASSERT_TRUE(v);
    ASSERT_EQ(shownId(v), 120);
    EXPECT_FALSE(find<QLabel>(v, "purchasePaidBadge")->isVisible());
    EXPECT_FALSE(find<QLabel>(v, "purchaseSupplierChip")->isVisible());
    EXPECT_EQ(find<QLabel>(v, "purchasePaymentChip")->text(), txt("187") + "  " + txt("143"));
    auto* search = find<QLineEdit>(v, "purchaseSearch");
    auto* printResults = find<QPushButton>(v, "purchasePrintResults");
    EXPECT_FALSE(printResults->isEnabled());

    QTest::keyClicks(search, "12");
    // The number has to match whole: 12 is shown although 120 also begins with the typed digits.
    EXPECT_EQ(shownId(v), 12);
    EXPECT_EQ(find<QLabel>(v, "purchaseNet")->text(), txt("194") + "\n100.00");
    EXPECT_TRUE(find<QLabel>(v, "purchasePaidBadge")->isVisible());
    EXPECT_FALSE(find<QWidget>(v, "purchaseResults")->isVisible()) << "a number search alone is no filter";
    // Ctrl+A and Backspace empty the field as a user would, and an empty search goes back to the
    // invoice with the highest id.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(shownId(v), 120);
    QTest::mouseClick(find<QToolButton>(v, "purchaseFirst"), Qt::LeftButton);
    EXPECT_EQ(shownId(v), 1);
    QTest::mouseClick(find<QToolButton>(v, "purchaseLast"), Qt::LeftButton);
    EXPECT_EQ(shownId(v), 120);

    QTest::keyClicks(find<QLineEdit>(v, "purchaseSupplier"), "Nile");
    auto* table = v->resultsTable();
    // The filter result comes some time after typing, hence the wait. Only the first 10 of the 23
    // matches are listed, while the heading below counts them all.
    ASSERT_TRUE(waitFor([&] { return table->isVisible() && table->rowCount() == 10; }));
    EXPECT_TRUE(printResults->isEnabled());
    EXPECT_EQ(find<QLabel>(v, "purchaseResultsHeading")->text(), "Results (23)");
    // Rows run from the highest id down, so row 0 is 23; invoice 120 has no supplier and drops out
    // of the filter.
    EXPECT_EQ(table->cellText(0, 0), "23");
    EXPECT_EQ(table->cellText(0, 2), "Nile");
    EXPECT_EQ(table->cellText(0, 3), "100.00");
    auto* more = find<QPushButton>(v, "purchaseShowMore");
    // Each click adds 5 rows up to the number of matches: 10 + 5 = 15, then 20, then 23 instead of
    // 25. With nothing left to show, the button hides.
    for (int expected : {15, 20, 23}) {
        ASSERT_TRUE(more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        EXPECT_EQ(table->rowCount(), expected);
    }
    EXPECT_FALSE(more->isVisible());

    QTest::mouseClick(printResults, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }));
    EXPECT_EQ(printer->shares.first().name, "Purchase_Invoices_List.pdf");

    // A supplier nobody has: the no-match card, the print still offered.
    QTest::keyClicks(find<QLineEdit>(v, "purchaseSupplier"), "x");
    ASSERT_TRUE(waitFor([&] { return find<QLabel>(v, "purchaseNoMatch")->isVisible(); }));
    EXPECT_TRUE(printResults->isEnabled());
    EXPECT_TRUE(find<QWidget>(v, "purchaseEmpty")->isVisible());
    QTest::keyClick(find<QLineEdit>(v, "purchaseSupplier"), Qt::Key_Backspace);
    // Removing the "x" restores the filter "Nile" with all 23 rows, so the list keeps the length
    // reached through the button and does not fall back to 10.
    ASSERT_TRUE(waitFor([&] { return table->isVisible() && table->rowCount() == 23; }));

    // Details clears the filters and searches that number.
    RealScreens::clickAction(table, 4, 5);
    // The click was on row 4. With 23 in row 0 and ids falling by one, that row holds 23 - 4 = 19,
    // the number expected in the search field.
    EXPECT_FALSE(v->controller()->isFilterActive);
    EXPECT_FALSE(find<QWidget>(v, "purchaseResults")->isVisible());
    EXPECT_EQ(search->text(), "19");
    EXPECT_EQ(shownId(v), 19);
}

// A purchase past its 24 hours shows every line on the closed blue-grey
// #E8EFF8 (not a faint wash of it); a young one keeps the plain rows.
TEST_F(PurchasesRegisterPageTest, LinesOfAnInvoicePastItsDayAreShadedBlueGrey) {
    const QColor closed(0xE8, 0xEF, 0xF8);
    const qint64 id = storeOk({line(rice, "Rice", 2, 10, "كيس"), line(salt, "Salt", 1, 5, "")}, "cash");
    auto* v = openPage();
    ASSERT_TRUE(v);
    CustomDataTable* table = v->linesSection()->table();
    ASSERT_EQ(table->rowCount(), 2);
    // The pixels are read only after pending layout and paint work has run, otherwise the table
    // could be measured before its rows are drawn.
    RealScreens::settle();
    // The limits 0.05 here and 0.6 below lie far apart, so a few pixels of another colour, such as
    // the cell text, do not decide the result.
    EXPECT_LT(TablePixels::rowShare(table, 0, closed), 0.05) << "an open invoice";

    // The stored invoice keeps its date; the controller's clock moves 25 hours ahead, one hour
    // past the limit. The details are loaded again so that isExpired and the row shading follow
    // the new clock.
    v->controller()->setClock([] { return AppClock::now().addSecs(25 * 3600); });
    v->controller()->loadInvoiceDetails(id);
    RealScreens::settle();
    ASSERT_TRUE(v->controller()->isExpired);
    for (int row : {0, 1}) EXPECT_GT(TablePixels::rowShare(table, row, closed), 0.6) << row;
}

// Uses one invoice in both states by rewriting its creation time: 25 hours old first, where every
// change must be refused, then one minute old, where edit and delete go through.
TEST_F(PurchasesRegisterPageTest, ClosedWindowOnlyWarnsAndOpenLinesChangeThroughTheirDialogs) {
    const qint64 id = storeOk({line(rice, "Rice", 2.75, 10, "كيس"), line(salt, "Salt", 1, 5, "")}, "cash");
    // Has to come before openPage, since the page judges the invoice's age when it loads it.
    setCreatedAt(id, isoAt(AppClock::now().addSecs(-25 * 3600)));
    auto* v = openPage();
    ASSERT_TRUE(v);
    PurchasesLinesSection* lines = v->linesSection();
    CustomDataTable* table = lines->table();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->cellText(0, 2), "2.75");
    // Taken before the refused attempts and compared after them, to prove that edit, delete and
    // add wrote nothing.
    const PurchaseSnapshot before = purchaseSnapshot();
    // Column 5 holds the edit action and column 6 the delete action. The recorder is cleared for
    // each, so the exact list comparison also proves that one warning appears per click.
    for (int column : {5, 6}) {
        dialogs->clear();
        RealScreens::clickAction(table, 0, column);
        EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")})) << column;
    }
    dialogs->clear();
    QTest::mouseClick(lines->addButton(), Qt::LeftButton);
    EXPECT_EQ(dialogTexts(), QStringList({txt("123") + " | " + txt("244")}));
    // The warning has to take the place of the panel, not appear on top of it.
    EXPECT_EQ(openDialog<ItemPanelDialog>(), nullptr);
    EXPECT_EQ(purchaseSnapshot(), before);

    setCreatedAt(id, isoAt(AppClock::now().addSecs(-60)));
    // The page still holds the expired state, so changing the stored date alone would not open the
    // lines for editing; the reload does.
    v->controller()->loadInvoiceDetails(id);
    RealScreens::clickAction(table, 0, 5);
    auto* edit = openDialog<PurchasesQuantityPriceEditDialog>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->quantityField()->text(), "2.75");
    EXPECT_EQ(edit->priceField()->text(), "10.00");
    // Anything but a number above 0 is refused under its field.
    for (const char* bad : {"0", "-1", "abc"}) {
        edit->quantityField()->setText(QString::fromUtf8(bad));
        // Submits directly, without a key press. A refusal shows in two ways: the dialog stays
        // open and the message stands under the quantity.
        edit->_submit();
        EXPECT_TRUE(edit->isVisible()) << bad;
        EXPECT_EQ(edit->quantityError()->text(), txt("226")) << bad;
    }
    edit->quantityField()->setText("2.75");
    edit->priceField()->setText("12");
    dialogs->clear();
    // Return in the price field submits the form. A successful edit shows no message dialog, so
    // the recorder has to stay empty.
    QTest::keyClick(edit->priceField(), Qt::Key_Return);
    RealScreens::settle();
    EXPECT_EQ(dialogs->count(), 0) << dialogTexts().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(scalar("SELECT quantity FROM purchases_invoice_details WHERE id = ?", {firstLineOf(id)}).toDouble(), 2.75);
    // 2.75 × 12 = 33.00 for the edited line. With the untouched Salt line, 1 × 5, the invoice net
    // becomes 33 + 5 = 38.00, so the total is worked out again too.
    EXPECT_EQ(table->cellText(0, 4), "33.00");
    EXPECT_EQ(find<QLabel>(v, "purchaseNet")->text(), txt("194") + "\n38.00");

    // Deleting asks first, and the question names the item, which proves that the panel belongs to
    // row 1 and not to the line edited before.
    RealScreens::clickAction(table, 1, 6);
    auto* confirm = openDialog<ItemPanelDialog>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(find<QLabel>(confirm, "purchaseDeleteQuestion")->text(), txt("246") + "\"Salt\"؟");
    QTest::mouseClick(find<QPushButton>(confirm, "purchaseDeleteConfirm"), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(count("purchases_invoice_details"), 1);
}

// Walks the add dialog from refused input to a stored line, then prints the invoice twice, once
// with success and once with a failure.
TEST_F(PurchasesRegisterPageTest, AddLineFindsByNameChecksTheFieldsAndAddsIt) {
    const qint64 id = storeOk({line(rice, "Rice", 1, 10, "كيس")}, "cash");
    auto* v = openPage();
    ASSERT_TRUE(v);
    QTest::mouseClick(v->linesSection()->addButton(), Qt::LeftButton);
    auto* d = openDialog<CustomAddInvoiceItemDialog>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->proposalsFor("").isEmpty());
    EXPECT_EQ(d->proposalsFor("RI"), QStringList({"Rice"}));
    EXPECT_TRUE(d->proposalsFor("أرز").isEmpty()) << "the other language is not searched";

    // Nothing picked, price empty.
    QTest::mouseClick(d->saveButton(), Qt::LeftButton);
    // Both errors show after one click: the check does not stop at the first bad field.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->itemError()->text(), txt("221"));
    EXPECT_EQ(d->priceError()->text(), txt("223"));

    QTest::keyClicks(d->searchField(), "ric");
    ASSERT_EQ(d->proposals()->model()->rowCount(), 1);
    // A list view takes its mouse events on the viewport, so the click is aimed at the centre of
    // the proposal's rectangle there.
    QTest::mouseClick(d->proposals()->viewport(), Qt::LeftButton, {},
                      d->proposals()->visualRect(d->proposals()->model()->index(0, 0)).center());
    EXPECT_EQ(d->searchField()->text(), "Rice");
    ASSERT_EQ(d->unitBox()->count(), 2);
    EXPECT_EQ(d->unitBox()->currentText(), "bag");
    d->unitBox()->setCurrentIndex(1);
    // A price of 0 gets a different message from an empty price: 226 here, 223 above.
    d->priceField()->setText("0");
    QTest::mouseClick(d->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->priceError()->text(), txt("226"));

    d->quantityField()->setText("1.5");
    d->priceField()->setText("8");
    dialogs->clear();
    QTest::mouseClick(d->saveButton(), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(dialogTexts(), QStringList({txt("24") + " | " + txt("237")}));
    // Reads one column of the newest line, the one with the highest id. A column name cannot be
    // bound as a query parameter, so it is put into the text; pass only literals.
    const auto last = [](const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM purchases_invoice_details ORDER BY id DESC LIMIT 1").arg(QLatin1String(column)));
    };
    EXPECT_EQ(last("invoice_id").toLongLong(), id);
    EXPECT_EQ(last("product_id").toString(), QString::number(rice));
    EXPECT_EQ(last("unit").toString(), "carton");
    EXPECT_DOUBLE_EQ(last("quantity").toDouble(), 1.5);
    // 1.5 × 8 = 12, stored with the line.
    EXPECT_DOUBLE_EQ(last("total_price").toDouble(), 12);
    EXPECT_EQ(v->linesSection()->table()->rowCount(), 2);

    // The card's print button reprints the stored invoice; a failure is told once.
    QTest::mouseClick(find<QPushButton>(v, "purchasePrintInvoice"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }));
    EXPECT_EQ(printer->shares.first().name, "Purchase_Invoice_" + QString::number(id) + ".pdf");
    EXPECT_FALSE(v->controller()->isPrinting);
    // Removing the company row is the only change between the two print clicks, and it makes the
    // second one fail. The share count stays at 1, and the button gets its normal text back.
    run("DELETE FROM company_info");
    dialogs->clear();
    QTest::mouseClick(find<QPushButton>(v, "purchasePrintInvoice"), Qt::LeftButton);
    RealScreens::settle();
    EXPECT_EQ(dialogTexts(), QStringList({txt("105") + " | Invoice print error"}));
    EXPECT_EQ(printer->shares.size(), 1);
    EXPECT_EQ(find<QPushButton>(v, "purchasePrintInvoice")->text(), txt("213"));
}

TEST_F(PurchasesRegisterPageTest, WithoutUnitsTheLinesHaveNoUnitColumn) {
    storeOk({line(rice, "Rice", 1, 10, "كيس")}, "cash");
    // The preference has to be set before the page opens. The stored line still has its unit; only
    // the column goes, so the quantity moves from column 2 to column 1.
    prefs().setBool(QStringLiteral("use_units"), false);
    auto* v = openPage();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->linesSection()->table()->columns().contains(txt("197")));
    EXPECT_EQ(v->linesSection()->table()->cellText(0, 1), "1");
}
