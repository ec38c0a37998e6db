#include "po_form_fixture.h"

#include <QRegularExpression>

class BooksAddUp : public PoFormTest {};

// An order saved with its notes never touched keeps the empty text, and its
// creation time carries its milliseconds like every other stored time.
TEST_F(BooksAddUp, ANewOrderStoresEmptyNotesAndAFullCreationTime) {
    PurchaseOrdersAddController* c = openLocalAdd();
    ASSERT_NE(c, nullptr);
    c->addItem(line("أرز", 3, 25.925, rice));
    c->setTaxPercent(15);
    c->saveOrder();
    ASSERT_EQ(c->statusRequest, StatusRequest::success) << dialogs->lastRequest().message.toStdString();
    const QVariantMap row = firstRow("SELECT notes IS NULL AS no_notes, notes, created_at, total_amount, tax_amount, "
                                     "final_amount FROM purchase_orders");
    EXPECT_EQ(row["no_notes"].toInt(), 0);
    EXPECT_EQ(row["notes"].toString(), "");
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}$)").match(row["created_at"].toString()).hasMatch())
        << row["created_at"].toString().toStdString();
    // 77.775 of goods and 11.66625 of tax, kept in halalas.
    EXPECT_DOUBLE_EQ(row["total_amount"].toDouble(), 77.78);
    EXPECT_DOUBLE_EQ(row["tax_amount"].toDouble(), 11.67);
    EXPECT_DOUBLE_EQ(row["final_amount"].toDouble(), 89.45);
    EXPECT_DOUBLE_EQ(scalar("SELECT total_price FROM purchase_order_items").toDouble(), 77.78);
}

class AfterWeekOne : public PoFormTest {};

// A saved order's tax is the tax of its lines' sum, rounded once, which its
// purchase invoice keeps: two lines whose taxes, each rounded on its own,
// would sum a halala under it (77.99 + 8.03) store 86.03.
TEST_F(AfterWeekOne, AnOrdersStoredTaxIsTheTaxOfItsLinesSum) {
    PurchaseOrdersAddController* c = openLocalAdd();
    ASSERT_NE(c, nullptr);
    c->addItem(line("أرز", 1, 519.96, rice));
    c->addItem(line("كوب", 1, 53.55));
    c->setTaxPercent(15);
    c->saveOrder();
    ASSERT_EQ(c->statusRequest, StatusRequest::success) << dialogs->lastRequest().message.toStdString();
    const QVariantMap row = firstRow("SELECT total_amount, tax_amount, final_amount FROM purchase_orders");
    EXPECT_DOUBLE_EQ(row["total_amount"].toDouble(), 573.51);
    // 15 % of 573.51 is 86.0265.
    EXPECT_DOUBLE_EQ(row["tax_amount"].toDouble(), 86.03);
    EXPECT_DOUBLE_EQ(row["final_amount"].toDouble(), 659.54);
}
