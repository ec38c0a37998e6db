// A purchase order typed with an Arabic keyboard, through the window: the
// picker's quantity and price and the header's discount in Arabic-Indic or
// Persian digits are the numbers they write, on screen and in the stored order.
#include "po_form_fixture.h"

#include "widget/general/number_field.h"

namespace {

class CashierHandsPurchaseOrder : public PoFormTest, protected PoFormInput {};

TEST_F(CashierHandsPurchaseOrder, ADiscountAndALineTypedInArabicDigitsAreStoredAsTheyRead) {
    setLanguage("en");
    PurchaseOrderFormPage* p = open("/local-purchase-orders_add");
    ASSERT_NE(p, nullptr);
    PurchaseOrderFormController* c = p->formController();
    qobject_cast<PurchaseOrderFormController*>(c)->setLeaveDelayForTesting(100);
    WindowInput::click(p->addItemButton());
    ASSERT_TRUE(waitFor([&] { return p->picker() != nullptr; }));
    ItemPickerDialog* d = p->picker();
    ASSERT_NE(d, nullptr);
    WindowInput::ready(d);
    tapRow(d, "ملح");
    retype(d->quantityField(), "٣");
    retype(d->priceField(), "٤");
    dialogs->clear();
    WindowInput::click(d->addButton());
    waitFor([&] { return c->items.size() == 1; });
    ASSERT_EQ(c->items.size(), 1) << dialogs->lastRequest().message.toStdString();
    EXPECT_EQ(c->items[0].quantity, 3);
    EXPECT_EQ(c->items[0].unitPrice, 4);
    // The line's own card takes the Persian digit too.
    auto* quantity = editCell<QLineEdit>(p, 0, PurchaseOrderLinesModel::Quantity);
    ASSERT_NE(quantity, nullptr);
    EXPECT_TRUE(NumberField::isMarked(quantity));
    quantity->selectAll();
    WindowInput::type(quantity, "۵");
    waitFor([&] { return c->items[0].quantity == 5; });
    EXPECT_EQ(c->items[0].quantity, 5);
    EXPECT_EQ(c->items[0].totalPrice, 20);

    PurchaseOrderHeaderFields* h = p->header();
    EXPECT_TRUE(NumberField::isMarked(h->discountField()));
    retype(h->discountField(), "۵");
    EXPECT_EQ(h->discountField()->text(), "5");
    // An order's tax and discount are both shares of its net: 20 + 3 - 1.
    EXPECT_EQ(p->totals()->discount()->text(), "-1.00");
    EXPECT_EQ(p->totals()->grandTotal()->text(), "22.00");
    ASSERT_TRUE(WindowInput::pick(h->supplierBox(), QString::number(supplier)));
    WindowInput::click(p->saveButton());
    ASSERT_TRUE(waitFor([&] { return count("purchase_orders") == 1; })) << dialogs->lastRequest().message.toStdString();
    const QVariantMap row = firstRow("SELECT discount_percent, final_amount FROM purchase_orders");
    EXPECT_DOUBLE_EQ(row["discount_percent"].toDouble(), 5);
    EXPECT_DOUBLE_EQ(row["final_amount"].toDouble(), 22);
}

}  // namespace
