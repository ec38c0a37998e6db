/*
 * Drives the purchase-order form with clicks and keystrokes, then checks both what the page shows
 * and what its controller holds. A test opens the add page with openAdd(), which also sets the
 * shared pointer c, or opens the edit page with open() and sets c by hand; c must be set before a
 * test uses it. Input is followed by settle(), because the page is read straight afterwards. The
 * path runs from the item picker, through the lines and the totals, to the stored order.
 */
#include "po_form_fixture.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// An unqualified retype() in these tests reaches the version below, which hides the one inherited
// from PoFormInput. tapRow() still comes from that base.
class FormScreenTest : public PoFormTest, protected PoFormInput {
protected:
    // Sets c as a side effect. If the page does not open, the result is null and c stays null, so
    // callers assert on the page first. The language is set before opening because the tests
    // compare English texts.
    PurchaseOrderFormPage* openAdd() {
        setLanguage("en");
        PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
        if (p) c = p->formController();
        return p;
    }
    // The picker is asked for after the click has settled, as the click is what brings it up. Null
    // means that it did not open.
    ItemPickerDialog* openPicker(PurchaseOrderFormPage* p) {
        WindowInput::click(p->addItemButton());
        RealScreens::settle();
        ItemPickerDialog* d = p->picker();
        if (d) WindowInput::ready(d);
        return d;
    }
    static void retype(QLineEdit* e, const QString& text) {
        ASSERT_NE(e, nullptr);
        WindowInput::click(e);
        e->selectAll();
        // Empty text has no key to type, so the selection is deleted with Backspace; otherwise the
        // old value would stay in the field.
        if (text.isEmpty())
            WindowInput::key(e, Qt::Key_Backspace);
        else
            WindowInput::type(e, text);
        RealScreens::settle();
    }

    PurchaseOrderFormController* c = nullptr;
};

TEST_F(FormScreenTest, PickerSearchesBothNamesAndKeepsAHiddenSelection) {
    // Brings the catalogue to three items, two of them rice. The capitals in this English name let
    // one search cover letter case too.
    run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, categories_id, barcode) "
        "VALUES ('أرز بسمتي', 'Basmati RICE', '', '', '', ?, 'R2')",
        {category});
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->addItemButton()->isEnabled());
    ItemPickerDialog* d = openPicker(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->list()->model()->rowCount(), 3);
    // The blanks and the capitals belong to the check: " RICE " must still find two of the three
    // rows.
    retype(d->searchField(), " RICE ");
    EXPECT_EQ(d->list()->model()->rowCount(), 2);
    retype(d->searchField(), "zzz");
    EXPECT_FALSE(d->list()->isVisible());
    EXPECT_TRUE(d->noItemsLabel()->isVisible());
    EXPECT_EQ(d->noItemsLabel()->text(), "No items found");
    retype(d->searchField(), "");
    // Salt is selected while the whole list is shown, then the search for rice takes its row away.
    // The line added below must still be salt.
    tapRow(d, "ملح");
    retype(d->searchField(), "rice");
    retype(d->quantityField(), "3");
    // The unit price is required: an empty one is refused, the picker kept.
    retype(d->priceField(), "");
    dialogs->clear();
    WindowInput::click(d->addButton());
    RealScreens::settle();
    EXPECT_EQ(dialogs->lastRequest().message, txt("7501"));
    EXPECT_TRUE(c->items.isEmpty());
    retype(d->priceField(), "4");
    WindowInput::click(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 1);
    EXPECT_EQ(c->items[0].productName.value_or(""), "ملح");
    EXPECT_EQ(c->items[0].unit.value_or(""), "default") << "an item with no named unit";
    EXPECT_EQ(c->items[0].unitPrice, 4);
    // The quantity typed before the refusal is still in its field, so 3 x 4 gives 12.
    EXPECT_EQ(c->items[0].totalPrice, 12);
    EXPECT_TRUE(p->picker() == nullptr || !p->picker()->isVisible());
}

TEST_F(FormScreenTest, PickerRefusesAMissingItemOrABadQuantityAndOffersOnlyTheItemsUnits) {
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    ItemPickerDialog* d = openPicker(p);
    ASSERT_NE(d, nullptr);
    // No item selected: the add panel is not even there; confirm through the picker's own action.
    dialogs->clear();
    d->_confirm();
    EXPECT_EQ(dialogs->lastRequest().message, "Please select an item and enter a valid quantity");
    tapRow(d, "أرز");
    for (const QString q : {"0", "-1", "abc", ""}) {
        // Cleared on each pass, so that the message read below belongs to this quantity and not to
        // the one before.
        dialogs->clear();
        retype(d->quantityField(), q);
        WindowInput::click(d->addButton());
        RealScreens::settle();
        EXPECT_EQ(dialogs->lastRequest().message, "Please select an item and enter a valid quantity") << q.toStdString();
        EXPECT_TRUE(c->items.isEmpty());
    }
    // Two named units: only those two offered, the first chosen.
    ASSERT_TRUE(d->unitBox()->isVisible());
    EXPECT_EQ(d->unitBox()->currentIndex(), 0);
    EXPECT_EQ(d->unitBox()->itemText(0), "كيس");
    EXPECT_EQ(d->unitBox()->count(), 2);
    retype(d->quantityField(), "2");
    retype(d->priceField(), "50");
    WindowInput::click(d->addButton());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 1);
    EXPECT_EQ(c->items[0].unit.value_or(""), "كيس");
    EXPECT_EQ(c->items[0].availableUnits, QStringList({"كيس", "كرتون"}));
    EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Unit), "كيس");
    EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Total), "100.00");
}

TEST_F(FormScreenTest, CardEditsReachTheLineAndRemovalKeepsEachCardsValues) {
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    c->addItem(line("A", 1, 10, rice));
    c->addItem(line("B", 2, 20, salt));
    c->addItem(line("C", 3, 30, salt, "علبة"));
    RealScreens::settle();
    auto* qty = editCell<QLineEdit>(p, 1, PurchaseOrderLinesModel::Quantity);
    ASSERT_NE(qty, nullptr);
    qty->selectAll();
    WindowInput::type(qty, "5");
    RealScreens::settle();
    // Line B began as 2 x 20. With 5 it comes to 100, and the subtotal to 10 + 100 + 90 = 200.
    EXPECT_EQ(c->items[1].quantity, 5);
    EXPECT_EQ(c->items[1].totalPrice, 100);
    EXPECT_EQ(p->totals()->subtotal()->text(), "200.00");
    // Removing the first card: the editor stays on its own line, now number 1.
    const QModelIndex removeCell = p->linesModel()->index(0, PurchaseOrderLinesModel::Remove);
    // The click is aimed at the viewport through the cell's rectangle, so the row must lie in the
    // visible part of the table.
    WindowInput::click(p->linesView()->viewport(), p->linesView()->visualRect(removeCell).center());
    RealScreens::settle();
    ASSERT_EQ(c->items.size(), 2);
    EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Number), "1");
    EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Product), "B");
    EXPECT_EQ(p->linesModel()->index(0, PurchaseOrderLinesModel::Quantity).data().toString(), "5");
    EXPECT_EQ(cell(p, 1, PurchaseOrderLinesModel::Product), "C");
    EXPECT_EQ(cell(p, 1, PurchaseOrderLinesModel::Unit), "علبة");
    EXPECT_EQ(p->linesModel()->index(1, PurchaseOrderLinesModel::Price).data().toString(), "30.00");
    // Letters make the line 0 at once; the save then stops on that card.
    qty = editCell<QLineEdit>(p, 1, PurchaseOrderLinesModel::Quantity);
    // Fetched anew because the rows have moved up: row 1 is now C, while the earlier pointer was
    // for the editor of B.
    ASSERT_NE(qty, nullptr);
    qty->selectAll();
    WindowInput::type(qty, "x");
    RealScreens::settle();
    EXPECT_EQ(c->items[1].quantity, 0);
    EXPECT_EQ(c->items[1].totalPrice, 0);
    // With a supplier chosen, the bad quantity is what is left to stop the save.
    c->selectSupplier(c->suppliers.first());
    WindowInput::click(p->saveButton());
    RealScreens::settle();
    EXPECT_EQ(error(p, 1, PurchaseOrderLinesModel::Quantity), "Enter valid quantity");
    EXPECT_EQ(error(p, 0, PurchaseOrderLinesModel::Quantity), "");
    EXPECT_EQ(count("purchase_orders"), 0);
}

TEST_F(FormScreenTest, TotalsCardFollowsThePercentsAndTheSwitch) {
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    c->addItem(line("A", 1, 115));
    c->addItem(line("B", 1, 230));
    RealScreens::settle();
    PurchaseOrderHeaderFields* h = p->header();
    retype(h->discountField(), "10");
    WindowInput::click(h->taxInclusiveSwitch());
    RealScreens::settle();
    PurchaseOrderTotalsCard* t = p->totals();
    // With the switch on, the prices contain the tax at the form's starting rate of 15%: 115 + 230
    // = 345, and 345 / 1.15 = 300, which leaves 45 of tax. The 10% discount is taken from the 300,
    // so the total is 300 + 45 - 30 = 315.
    EXPECT_EQ(t->subtotal()->text(), "300.00");
    EXPECT_EQ(t->tax()->text(), "45.00");
    EXPECT_EQ(t->discount()->text(), "-30.00");
    EXPECT_EQ(t->discountLabel()->text(), "Discount (10%):");
    EXPECT_EQ(t->grandTotal()->text(), "315.00");
    WindowInput::click(h->taxInclusiveSwitch());
    RealScreens::settle();
    // With the switch off, 345 is the sum before tax: 345 + 51.75 - 34.50 = 362.25.
    EXPECT_EQ(t->grandTotal()->text(), "362.25");
    retype(h->discountField(), "0");
    EXPECT_FALSE(t->discountRow()->isVisible());
    retype(h->discountField(), "150");
    retype(h->taxField(), "0");
    EXPECT_FALSE(t->taxRow()->isVisible());
    // A discount above 100% is not cut down: 345 - 517.50 = -172.50.
    EXPECT_EQ(t->grandTotal()->text(), "-172.50");
    // Nothing left: zero is never "-0.00".
    while (!c->items.isEmpty()) c->removeItem(0);
    RealScreens::settle();
    // The 150% discount is still entered, so the empty order is computed with it as well.
    EXPECT_EQ(t->grandTotal()->text(), "0.00");
    EXPECT_TRUE(p->emptyLines()->isVisible());
    EXPECT_TRUE(p->emptyLines()->text().endsWith("No items added yet"));
}

TEST_F(FormScreenTest, SaveChecksTheSupplierAndTheDateThenStoresTheOrder) {
    PurchaseOrderFormPage* p = openAdd();
    ASSERT_NE(p, nullptr);
    // The page leaves 100 ms after a save, well inside the 3000 ms allowed at the end of the test.
    qobject_cast<PurchaseOrderFormController*>(c)->setLeaveDelayForTesting(100);
    c->addItem(line("أرز", 2, 50, rice));
    RealScreens::settle();
    // The order has a valid line already, so the supplier is what this first save lacks.
    WindowInput::click(p->saveButton());
    RealScreens::settle();
    EXPECT_TRUE(p->header()->supplierError()->isVisible());
    EXPECT_EQ(p->header()->supplierError()->text(), "Please select a supplier");
    EXPECT_EQ(count("purchase_orders"), 0);
    // The supplier is picked by its id as text, which is the data the box holds for it, not by the
    // name shown.
    ASSERT_TRUE(WindowInput::pick(p->header()->supplierBox(), QString::number(supplier)));
    RealScreens::settle();
    ASSERT_TRUE(c->selectedSupplier.has_value());
    // The delivery date through its picker, and its clear button.
    EXPECT_FALSE(p->header()->clearDeliveryButton()->isVisible());
    // The dialog is returned while it is still open, so the test can set its calendar and press
    // its button, found by object name.
    QDialog* picker = p->header()->openDatePicker(true);
    RealScreens::settle();
    picker->findChild<QCalendarWidget*>()->setSelectedDate(QDate(2031, 5, 6));
    WindowInput::click(picker->findChild<QPushButton*>(QStringLiteral("poDateOk")));
    RealScreens::settle();
    EXPECT_EQ(p->header()->deliveryDateField()->text(), "2031-05-06");
    EXPECT_TRUE(p->header()->clearDeliveryButton()->isVisible());
    WindowInput::click(p->saveButton());
    RealScreens::settle();
    EXPECT_FALSE(p->header()->supplierError()->isVisible());
    // Polled, so the test does not depend on the row being written by the time the click has
    // settled.
    ASSERT_TRUE(waitFor([&] { return count("purchase_orders") == 1; }));
    const QVariantMap row = firstRow("SELECT supplier_id, supplier_name, expected_delivery_date FROM purchase_orders");
    EXPECT_EQ(row["supplier_id"].toLongLong(), supplier);
    EXPECT_EQ(row["supplier_name"].toString(), "مورد");
    EXPECT_EQ(row["expected_delivery_date"].toString(), "2031-05-06");
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == "/local-purchase-orders_view"; }, 3000));
}

TEST_F(FormScreenTest, EditPageStartsFromTheOrderWithItsUnitsAndTaxFlag) {
    setLanguage("en");
    addOrder("draft", {orderLine(rice, "أرز", 2, 57.5, "كرتونة قديمة")}, {{"tax_percent", 15}});
    // The tax flag lives in a table of its own. It must be written before getRecords(), since the
    // order read there is what the page is given.
    run("INSERT OR REPLACE INTO ext_purchase_order_flags (order_id, tax_inclusive) SELECT id, 1 FROM purchase_orders");
    const PurchaseOrderModel order = orders.getRecords().first();
    PurchaseOrderFormPage* p = open("/local-purchase-orders_edit", QVariantMap{{"order", QVariant::fromValue(order)}});
    ASSERT_NE(p, nullptr);
    c = p->formController();
    EXPECT_TRUE(c->isTaxInclusive);
    EXPECT_TRUE(p->header()->taxInclusiveSwitch()->isChecked());
    EXPECT_EQ(p->header()->supplierBox()->currentData().toString(), QString::number(supplier));
    // A unit no longer among the item's shows the first named unit.
    EXPECT_EQ(cell(p, 0, PurchaseOrderLinesModel::Unit), "كيس");
    EXPECT_EQ(p->saveButton()->text().contains("Save Changes"), true);
    while (!c->items.isEmpty()) c->removeItem(0);
    RealScreens::settle();
    // The add page's "No items added yet" would fail this check, so it also proves that the edit
    // page has its own text.
    EXPECT_TRUE(p->emptyLines()->text().endsWith("No items"));
}

}  // namespace
