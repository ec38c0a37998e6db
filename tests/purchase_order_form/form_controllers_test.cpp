/*
 * Runs the controllers behind the add and edit forms of local purchase orders, each reached
 * through its opened page. A test fills the controller as a user would fill the form, saves, and
 * then compares the dialogs, the status and the stored rows. The page has to be opened first,
 * since it supplies the controller. Where dialogs are counted, they are cleared after the page
 * opens, so that only those of the save remain.
 */
#include "po_form_fixture.h"

#include <QTest>

namespace {

// Tax and discount are both taken on the net sum, and final is net + tax - discount. With
// inclusive set the entered 345 already holds 15 % tax, so net is 345 / 1.15 = 300, tax 45, a 10 %
// discount 30 and final 315. Without it net stays 345 and final is 345 + 51.75 - 34.5 = 362.25.
struct TotalsCase {
    bool inclusive;
    double tax, discount;
    QList<double> lines;
    double net, taxAmount, discountAmount, final;
};

class LocalFormControllerTest : public PoFormTest {};

TEST_F(LocalFormControllerTest, TotalsTakeTaxAndDiscountOnTheNetAmount) {
    // The last two cases are the edges: no lines give zero throughout, and a discount above 100 %
    // is taken as entered, so 100 - 150 = -50.
    const QList<TotalsCase> cases = {
        {true, 15, 10, {115, 230}, 300, 45, 30, 315},
        {false, 15, 10, {115, 230}, 345, 51.75, 34.5, 362.25},
        {true, 0, 0, {115, 230}, 345, 0, 0, 345},
        {false, 15, 0, {}, 0, 0, 0, 0},
        {false, 0, 150, {100}, 100, 0, 150, -50},
    };
    PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
    ASSERT_NE(p, nullptr);
    PurchaseOrderFormController* c = p->formController();
    // One page serves all the cases, so each round first removes the lines of the round before and
    // sets the switch and both percentages anew.
    for (const TotalsCase& t : cases) {
        while (!c->items.isEmpty()) c->removeItem(0);
        for (double v : t.lines) c->addItem(line("x", 1, v));
        c->toggleTaxInclusive(t.inclusive);
        c->setTaxPercent(t.tax);
        c->setDiscountPercent(t.discount);
        // The small tolerance absorbs the floating-point error of divisions such as 345 / 1.15.
        EXPECT_NEAR(c->totalAmount(), t.net, 1e-9);
        EXPECT_NEAR(c->taxAmount(), t.taxAmount, 1e-9);
        EXPECT_NEAR(c->discountAmount(), t.discountAmount, 1e-9);
        EXPECT_NEAR(c->finalAmount(), t.final, 1e-9);
    }
}

TEST_F(LocalFormControllerTest, SavingWithoutLinesOnlyWarnsAndTakesNoNumber) {
    setLanguage("en");
    PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
    ASSERT_NE(p, nullptr);
    auto* c = qobject_cast<PurchaseOrdersAddController*>(p->formController());
    ASSERT_NE(c, nullptr);
    dialogs->clear();
    c->saveOrder();
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, "Notice");
    EXPECT_EQ(dialogs->lastRequest().message, "Please add order items");
    // The refused save must leave no trace: no row is written, the next order still gets the first
    // number, and the status is not left at loading or failure.
    EXPECT_EQ(count("purchase_orders"), 0);
    EXPECT_EQ(orders.generateOrderNumber(), "PO-000001");
    EXPECT_EQ(c->statusRequest, StatusRequest::none);
}

TEST_F(LocalFormControllerTest, NewOrderIsStoredAsDraftThenTheRegisterOpensReloaded) {
    setLanguage("en");
    // This user id is not a number. The order must still be saved, and its creator is then stored
    // as 1.
    prefs().setString("id", "abc");
    PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
    ASSERT_NE(p, nullptr);
    auto* c = qobject_cast<PurchaseOrdersAddController*>(p->formController());
    // Set before the save, and the wait for the register further down has to outlast it.
    c->setLeaveDelayForTesting(200);
    ASSERT_EQ(c->suppliers.size(), 1);
    ASSERT_EQ(c->allItems.size(), 2);
    // 2 × 57.5 = 115. The switch is turned on only after the line is added, and the totals must
    // still follow it: 115 with 15 % tax inside is stored as 100 net, 15 tax and 115 final.
    c->addItem(line("أرز", 2, 57.5, rice));
    c->toggleTaxInclusive(true);
    c->notesCtrl.setText("");
    dialogs->clear();
    c->saveOrder();
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, "Purchase order added successfully");
    EXPECT_EQ(c->statusRequest, StatusRequest::success);
    const QVariantMap row = firstRow("SELECT order_number, status, supplier_id, supplier_name, "
                                               "expected_delivery_date, notes, created_by, total_amount, tax_amount, "
                                               "final_amount FROM purchase_orders");
    EXPECT_EQ(row["order_number"].toString(), "PO-000001");
    EXPECT_EQ(row["status"].toString(), "draft");
    // No supplier and no delivery date were chosen, so both columns must hold NULL and not a zero
    // or an empty text.
    EXPECT_TRUE(row["supplier_id"].isNull());
    EXPECT_EQ(row["supplier_name"].toString(), "");
    EXPECT_TRUE(row["expected_delivery_date"].isNull());
    EXPECT_EQ(row["notes"].toString(), "");
    EXPECT_EQ(row["created_by"].toInt(), 1);
    EXPECT_NEAR(row["total_amount"].toDouble(), 100, 1e-9);
    EXPECT_NEAR(row["tax_amount"].toDouble(), 15, 1e-9);
    EXPECT_NEAR(row["final_amount"].toDouble(), 115, 1e-9);
    // The switch is kept, so the edit form starts from it.
    EXPECT_EQ(scalar("SELECT tax_inclusive FROM ext_purchase_order_flags").toInt(), 1);
    // A second later the form gives way to the register, which shows the order.
    ASSERT_TRUE(waitFor([&] { return screens->nav()->currentRoute() == "/local-purchase-orders_view"; }, 3000));
    // The route changes before the register's list is sure to be loaded, so the order is waited
    // for separately.
    auto* reg = Services::find<PurchaseOrdersViewController>();
    ASSERT_NE(reg, nullptr);
    ASSERT_TRUE(waitFor([&] { return reg->orders.size() == 1; }));
}

TEST_F(LocalFormControllerTest, EditKeepsNumberStatusCreatorAndLineIds) {
    setLanguage("en");
    const qint64 id = addOrder("sent", {orderLine(rice, "أرز", 2, 50, "default"), orderLine(salt, "ملح", 1, 10)},
                               {{"tax_percent", 15}, {"discount_percent", 5}});
    // Taken before the form opens, to compare with the ids after the save.
    const QList<qint64> before = lineIds();
    const PurchaseOrderModel order = orders.getRecords().first();
    PurchaseOrderFormPage* p = open("/local-purchase-orders_edit", QVariantMap{{"order", QVariant::fromValue(order)}});
    ASSERT_NE(p, nullptr);
    auto* c = qobject_cast<PurchaseOrdersEditController*>(p->formController());
    ASSERT_NE(c, nullptr);
    c->setLeaveDelayForTesting(50);
    EXPECT_EQ(c->taxPercent, 15);
    EXPECT_EQ(c->discountPercent, 5);
    ASSERT_TRUE(c->selectedSupplier.has_value());
    // Rice has two units to choose from and salt has none, so the list is filled for each line
    // from its own product.
    EXPECT_EQ(c->items[0].availableUnits, QStringList({"كيس", "كرتون"}));
    EXPECT_TRUE(c->items[1].availableUnits.isEmpty());
    PurchaseOrderItemModel changed = c->items[0];
    // The line's total is a field of its own, so it is changed along with the quantity: 3 × 50 =
    // 150. With the 10 of the salt line the order comes to 160.
    changed.quantity = 3;
    changed.totalPrice = 150;
    c->updateItem(0, changed);
    c->saveEdit();
    EXPECT_EQ(dialogs->lastRequest().message, "Purchase order updated successfully");
    const QVariantMap row = firstRow(
        "SELECT order_number, status, created_by, total_amount FROM purchase_orders WHERE id = ?", {id});
    EXPECT_EQ(row["order_number"].toString(), "PO-000001");
    EXPECT_EQ(row["status"].toString(), "sent");
    // The creator is the one the order was stored with, not the user who saves the edit.
    EXPECT_EQ(row["created_by"].toInt(), 7);
    EXPECT_NEAR(row["total_amount"].toDouble(), 160, 1e-9);
    // The lines must keep their ids through the edit, which is also why before[0] still finds the
    // rice line in the next check.
    EXPECT_EQ(lineIds(), before);
    EXPECT_NEAR(scalar("SELECT quantity FROM purchase_order_items WHERE id = ?", {before[0]}).toDouble(), 3, 1e-9);
}

}  // namespace
