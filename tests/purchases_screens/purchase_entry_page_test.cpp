/*
 * Enters purchases through the real page: items tapped in the grid, codes typed into the barcode
 * field, the supplier picker, the summary lines, the bottom bar and the completion dialog. The
 * fixture opens the route and keeps a pointer to the page, and the helpers click, retype and look
 * for whichever dialog is visible. Input made in the widgets is checked in the cart, in the scan
 * listener and, after saving, in the database. Dialogs open and close with some delay and the
 * barcode field gets its focus back late, so those steps are awaited.
 */
#include "purchases_screens_fixture.h"

#include "routes/app_routes.h"
#include "screen/local_screen/purchases/local_purchases_invoice_add.h"
#include "support/real_screens.h"
#include "widget/general/custom_data_table.h"
#include "widget/purchases/custom_barcode_listener_input.h"
#include "widget/purchases/custom_purchases_invoice_cart_summary.h"
#include "widget/purchases/custom_purchases_supplier_dialog.h"
#include "widget/purchases/purchase_completion_dialog.h"
#include "widget/purchases/purchase_invoice_bottom_bar.h"
#include "widget/purchases/purchase_items_grid.h"
#include "widget/purchases/purchase_items_picker.h"
#include "widget/purchases/purchase_line_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QStandardItemModel>

class PurchaseEntryPageTest : public PurchasesScreensTest {
protected:
    void SetUp() override {
        PurchasesScreensTest::SetUp();
        if (HasFatalFailure()) return;
        screens = std::make_unique<RealScreens>(appRoutes());
        screens->nav()->offAllNamed(QStringLiteral("/localPurchasesInvoiceAdd"));
        // Navigation finishes through the event loop; without this the page read below might not
        // be the new one.
        RealScreens::settle();
        // The cast gives null for a page of another type, and the fatal check after it then keeps
        // the test body from running.
        page = qobject_cast<LocalPurchasesInvoiceAdd*>(screens->nav()->currentPage());
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->picker());
    }
    void TearDown() override {
        // The screens go first, so no page is left using what the base fixture tears down next.
        screens.reset();
        PurchasesScreensTest::TearDown();
    }
    // Searches the children of the page's window and skips hidden ones, since a closed dialog may
    // still exist as a child. Gives null when none is open, which the tests also use to wait for a
    // dialog to close.
    template <class D> D* openDialog() const {
        for (D* d : page->window()->findChildren<D*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    // Finds the cell by its English name, so the order of the grid does not matter, and clicks its
    // centre on the viewport. A missing name is recorded as a failure but does not stop the
    // calling test.
    void tapItem(const QString& englishName) {
        PurchaseItemsGrid* grid = page->picker()->grid();
        for (int row = 0; row < grid->itemsModel()->rowCount(); ++row) {
            if (grid->itemsModel()->itemAt(row).itemsNameEn != englishName) continue;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row).center());
            return;
        }
        ADD_FAILURE() << "no cell " << englishName.toStdString();
    }
    static void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // NAVO_SHOTS=1 keeps a picture of the window in /tmp/kit_shots/.
    void shot(const QString& name) const {
        if (!qEnvironmentVariableIsSet("NAVO_SHOTS")) return;
        QDir().mkpath("/tmp/kit_shots");
        page->window()->grab().save("/tmp/kit_shots/" + name + ".png");
    }

    std::unique_ptr<RealScreens> screens;
    // Not owned here. It points at one page only, so a test that navigates away and back has to
    // fetch it again.
    LocalPurchasesInvoiceAdd* page = nullptr;
};

TEST_F(PurchaseEntryPageTest, ACreditPurchaseIsEnteredAndSavedThroughThePage) {
    tapItem("Rice");
    PurchaseLineDialog* add = nullptr;
    // The assignment inside the condition keeps the dialog that was found, so add can be used as
    // soon as the wait succeeds.
    ASSERT_TRUE(waitFor([&] { return (add = openDialog<PurchaseLineDialog>()) != nullptr; }));
    EXPECT_FALSE(page->picker()->barcodeInput()->field()->isVisibleTo(page));
    shot("purchase_add_to_cart");
    ASSERT_TRUE(add->unitBox());
    EXPECT_EQ(add->unitBox()->currentText(), "كيس");
    // The unit is chosen by its text, so the test does not depend on the order of the units.
    add->unitBox()->setCurrentIndex(add->unitBox()->findText("كرتون"));
    retype(add->quantityField(), "2");
    click(add->plusButton());
    EXPECT_EQ(add->quantityField()->text(), "3");
    retype(add->priceField(), "40");
    // 3 × 40 = 120.00 after the plus button has raised the quantity from 2 to 3. Only the end is
    // compared, as a caption comes before the amount.
    EXPECT_TRUE(add->totalLabel()->text().endsWith("120.00")) << add->totalLabel()->text().toStdString();
    click(add->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    ASSERT_EQ(cart()->cartItems.size(), 1);
    EXPECT_EQ(cart()->cartItems[0].unit.value_or(QString()), "كرتون");
    EXPECT_TRUE(entry()->barcodeListenerActive());
    EXPECT_EQ(page->summary()->lines()->rowCount(), 1);

    // The supplier from the picker.
    QTest::mouseClick(page->summary()->supplierField(), Qt::LeftButton);
    CustomPurchasesSupplierDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<CustomPurchasesSupplierDialog>()) != nullptr; }));
    EXPECT_FALSE(entry()->barcodeListenerActive());
    // The dialog can be visible before its list is filled, so the row is awaited before it is
    // clicked.
    ASSERT_TRUE(waitFor([&] { return picker->rows()->rowCount() == 1; }));
    QListView* rows = picker->list();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(picker->rows()->index(0, 0)).center());
    ASSERT_TRUE(waitFor([&] { return openDialog<CustomPurchasesSupplierDialog>() == nullptr; }));
    // The name also proves that the choice reached the summary, not just that the picker closed.
    EXPECT_EQ(page->summary()->supplierField()->text(), "مورد");
    // The listener comes back a moment after the picker has closed, so it is awaited here and not
    // read at once.
    ASSERT_TRUE(waitFor([&] { return entry()->barcodeListenerActive(); }));

    // Discount 10 on 120 + 15 % tax: 138 − 13.80.
    PurchaseInvoiceBottomBar* bar = page->bottomBar();
    retype(bar->discountField(), "10");
    // The percent field holds the keyboard: no scan is taken meanwhile.
    EXPECT_FALSE(entry()->barcodeListenerActive());
    EXPECT_TRUE(bar->netChip()->text().endsWith("124.20")) << bar->netChip()->text().toStdString();

    click(bar->continueButton());
    PurchaseCompletionDialog* done = nullptr;
    ASSERT_TRUE(waitFor([&] { return (done = openDialog<PurchaseCompletionDialog>()) != nullptr; }));
    click(done->creditCard());
    shot("purchase_completion");
    EXPECT_EQ(cart()->selectedPaymentMethod, "deferred");
    click(done->saveButton());
    // Saving ends in a message dialog, recognised by its id. If it never comes, the last message
    // is printed to show what was reported instead.
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().id == "purchase_success"; }))
        << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(dialogs->lastRequest().title, txt("139"));
    // The stored "deferred" is told by its text.
    EXPECT_TRUE(dialogs->lastRequest().message.endsWith(txt("187") + txt("143"))) << dialogs->lastRequest().message.toStdString();
    EXPECT_FALSE(dialogs->lastRequest().message.contains("deferred"));

    EXPECT_EQ(count("purchases_invoices"), 1);
    EXPECT_EQ(scalar("SELECT selected_payment_method FROM purchases_invoices").toString(), "deferred");
    EXPECT_EQ(scalar("SELECT supplier_id FROM purchases_invoices").toLongLong(), supplier);
    // The amount comes from sums of doubles, so it is compared within a tiny margin and not for
    // equality.
    EXPECT_NEAR(scalar("SELECT final_amount FROM purchases_invoices").toDouble(), 124.2, 1e-9);
    EXPECT_EQ(scalar("SELECT unit FROM purchases_invoice_details").toString(), "كرتون");
    // The stock is counted in the unit that was bought: three cartons, the quantity of the line.
    EXPECT_DOUBLE_EQ(unitQuantity(rice, "كرتون"), 3);
    // Nothing is paid on a deferred purchase, so the whole net of 124.20 stands on the supplier's
    // balance.
    EXPECT_NEAR(supplierBalance(supplier), 124.2, 1e-9);
    // Saving empties the cart; the summary shows its empty state and the continue button hides, so
    // the same purchase cannot be sent twice from here.
    EXPECT_TRUE(cart()->cartItems.isEmpty());
    EXPECT_TRUE(page->summary()->showsEmptyState());
    EXPECT_FALSE(bar->continueButton()->isVisibleTo(page));
}

TEST_F(PurchaseEntryPageTest, ACodeTypedIntoThePageOpensItsItemAndAnUnknownCodeIsNamed) {
    CustomBarcodeListenerInput* input = page->picker()->barcodeInput();
    // No click is made: the barcode field takes the keyboard by itself some time after the page
    // opens, hence the long limit.
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == input->field(); }, 4000));
    QWidget* focused = QApplication::focusWidget();
    // The blanks around the code are cut off before the lookup, so this still finds the item with
    // barcode 123.
    type(focused, " 123 ");
    QTest::keyClick(focused, Qt::Key_Return);
    PurchaseLineDialog* add = nullptr;
    ASSERT_TRUE(waitFor([&] { return (add = openDialog<PurchaseLineDialog>()) != nullptr; }));
    EXPECT_TRUE(add->findChild<QLabel*>("purchaseLineItemName")->text() == "أرز");
    // The field is emptied once a code is taken; otherwise the next code would be added to the end
    // of this one.
    EXPECT_TRUE(input->field()->text().isEmpty());
    EXPECT_FALSE(input->field()->isVisibleTo(page));

    click(add->cancelButton());
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == input->field(); }, 4000));
    // Case counts in a barcode, so "abc" matches no item. The error puts the code as typed between
    // two texts.
    type(input->field(), "abc");
    QTest::keyClick(input->field(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return errorsWith(txt("262") + "abc" + txt("261")) == 1; }));
    EXPECT_TRUE(cart()->cartItems.isEmpty());

    // The search field takes the keyboard: no scan until it is left.
    page->picker()->searchField()->setFocus();
    ASSERT_TRUE(waitFor([&] { return !entry()->barcodeListenerActive(); }));
    EXPECT_FALSE(input->field()->isVisibleTo(page));
    // A resume is scheduled only when a field is left, and the search field still has the focus.
    EXPECT_TRUE(entry()->isResumePending() == false);
}

TEST_F(PurchaseEntryPageTest, ALineIsEditedAndDeletedAloneFromTheSummary) {
    // The lines go straight into the cart, and the summary has to follow without being told. Two
    // of them are the same item in different units and must stay separate lines.
    cart()->addToCart(riceItem(), QString("كيس"), 2, 10);
    cart()->addToCart(riceItem(), QString("كرتون"), 1.5, 4);
    cart()->addToCart(saltItem(), std::nullopt, 1, 3);
    CustomDataTable* lines = page->summary()->lines();
    ASSERT_EQ(lines->rowCount(), 3);
    EXPECT_EQ(page->summary()->countBadge()->text(), "3");
    // Column 0 numbers the lines from 1, so row 1 shows "2".
    EXPECT_EQ(lines->cellText(1, 0), "2");
    EXPECT_EQ(lines->cellText(1, 1), "أرز | " + txt("158") + " كرتون\n" + txt("131") + " 1.50 | " + txt("132") + " 4.00");
    // Salt has no unit, so the first line of its cell is the name alone, without the separator and
    // unit caption.
    EXPECT_EQ(lines->cellText(2, 1).section('\n', 0, 0), "ملح");
    EXPECT_EQ(lines->cellText(2, 2), "3.00");
    shot("purchase_entry_lines");

    // The last argument picks the button within the cell: 0 edits the line, 1 deletes it.
    RealScreens::clickAction(lines, 0, 2, 0);
    PurchaseLineDialog* edit = nullptr;
    ASSERT_TRUE(waitFor([&] { return (edit = openDialog<PurchaseLineDialog>()) != nullptr; }));
    EXPECT_EQ(edit->quantityField()->text(), "2.0");
    EXPECT_EQ(edit->priceField()->text(), "10.00");
    // There is no unit box when a line is edited: the unit is fixed once the line is in the cart,
    // only quantity and price can change.
    EXPECT_FALSE(edit->unitBox());
    click(edit->plusButton());
    click(edit->saveButton());
    ASSERT_TRUE(waitFor([&] { return openDialog<PurchaseLineDialog>() == nullptr; }));
    EXPECT_DOUBLE_EQ(cart()->cartItems[0].quantity, 3);
    // The plus button raises 2 to 3, and 3 × 10 = 30.00.
    EXPECT_EQ(lines->cellText(0, 2), "30.00");

    // Deleting the carton line leaves the bag line of the same item.
    RealScreens::clickAction(lines, 1, 2, 1);
    ASSERT_EQ(cart()->cartItems.size(), 2);
    EXPECT_EQ(cart()->cartItems[0].unit.value_or(QString()), "كيس");
    EXPECT_EQ(lines->rowCount(), 2);

    // Tax-inclusive: 30 + 3 hold 15 % tax.
    click(page->summary()->taxInclusiveChip());
    EXPECT_TRUE(page->summary()->inclusiveNote()->isVisibleTo(page));
    // The prices already contain the tax: 33 / 1.15 is about 28.70 without it, and 15 % of that,
    // about 4.30, is the tax. Together they give 33 again.
    EXPECT_EQ(page->summary()->inclusiveNote()->text(),
              CustomPurchasesInvoiceCartSummary::inclusiveNoteText("15", 33 / 1.15, 33 / 1.15 * 0.15));
    click(page->summary()->deleteChip());
    EXPECT_TRUE(page->summary()->showsEmptyState());
    EXPECT_EQ(dialogs->lastRequest().title, txt("127"));
    // The note goes with the lines: an empty cart has no amounts for it to state.
    EXPECT_FALSE(page->summary()->inclusiveNote()->isVisibleTo(page));
}

TEST_F(PurchaseEntryPageTest, BarcodeModeKeepsOnlyTheBottomBarAndTheTaxSwitchResetsThePercent) {
    EXPECT_FALSE(page->barcodeModeSlot());
    PurchaseInvoiceBottomBar* bar = page->bottomBar();
    retype(bar->taxField(), "5");
    // Switching the tax off writes 0 into the cart and hides its field and chip. Switching it on
    // again brings 15, not the 5 typed before.
    click(bar->taxSwitch());
    EXPECT_EQ(cart()->taxPercentController.text(), "0");
    EXPECT_FALSE(bar->taxField()->isVisibleTo(page));
    EXPECT_FALSE(bar->taxChip()->isVisibleTo(page));
    click(bar->taxSwitch());
    EXPECT_EQ(bar->taxField()->text(), "15");
    EXPECT_EQ(bar->taxChip()->text().section('\n', 0, 0), txt("205") + "15%");

    // Set before the page is opened again, because the page chooses its layout when it is built.
    // Going by way of the home route makes sure that a new page is built.
    prefs().setBool("use_barcode", true);
    screens->nav()->offAllNamed(QStringLiteral("/localHome"));
    screens->nav()->offAllNamed(QStringLiteral("/localPurchasesInvoiceAdd"));
    RealScreens::settle();
    // The earlier page was replaced by the navigation, so the old pointer must not be used from
    // here on.
    page = qobject_cast<LocalPurchasesInvoiceAdd*>(screens->nav()->currentPage());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->picker());
    EXPECT_FALSE(page->summary());
    EXPECT_TRUE(page->barcodeModeSlot());
    EXPECT_TRUE(page->bottomBar()->isVisibleTo(page));
}

TEST_F(PurchaseEntryPageTest, ThePickerNarrowsByNameAndTakesASupplierAddedFromIt) {
    // Added before the picker opens, so that its list holds this supplier and the seeded one.
    run("INSERT INTO supplier (name, address, phone, tax_number, email, balance) VALUES ('Gulf Trading', '', '', '', '', 0)");
    QTest::mouseClick(page->summary()->supplierField(), Qt::LeftButton);
    CustomPurchasesSupplierDialog* picker = nullptr;
    ASSERT_TRUE(waitFor([&] { return (picker = openDialog<CustomPurchasesSupplierDialog>()) != nullptr; }));
    ASSERT_EQ(picker->rows()->rowCount(), 2);
    struct Case { QString typed; QStringList names; };
    // "gulf" finds "Gulf Trading" whatever the case, and an empty text brings both back in their
    // first order. The rows are read right after typing, so this filter works without the pause of
    // the item search.
    for (const Case& c : QList<Case>{{"gulf", {"Gulf Trading"}}, {"zz", {}}, {"", {"مورد", "Gulf Trading"}}}) {
        SCOPED_TRACE(c.typed.toStdString());
        retype(picker->searchField(), c.typed);
        QStringList shown;
        for (int r = 0; r < picker->rows()->rowCount(); ++r) shown.append(picker->rows()->item(r)->text());
        EXPECT_EQ(shown, c.names);
    }

    click(picker->addSupplierButton());
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == "/localSupplierAdd"; }));
    // The flag tells the supplier form that it was opened from an invoice.
    EXPECT_TRUE(screens->nav()->arguments().toMap().value("fromInvoice").toBool());
    // What the supplier form hands back after saving.
    screens->nav()->back(QVariantMap{{"id", "44"}, {"name", "New Supplier"}});
    // The test stores no supplier of this name, so name and id must come from the returned map and
    // not from a new read of the table.
    ASSERT_TRUE(waitFor([&] { return cart()->supplierNameController.text() == "New Supplier"; }));
    EXPECT_EQ(cart()->selectedSupplier->id.value_or(QString()), "44");
    ASSERT_TRUE(waitFor([&] { return page->summary()->supplierField()->text() == "New Supplier"; }));
}
