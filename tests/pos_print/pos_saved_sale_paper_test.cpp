#include "pos_print/pos_print_fixture.h"

// The paper printed after the sale, at once or later from the success
// dialog, names the company the sale was admitted with, as the dialog does:
// a change of the company's row meanwhile is not on this sale's paper.
TEST_F(PosPrintTest, TheTillsPaperNamesTheCompanyTheSaleWasAdmittedWith) {
    setLanguage("en");
    run("UPDATE company_info SET name_en = 'Oasis Trading', phone = '0501112222'");
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
    const QString id = saveCash(c);
    ASSERT_FALSE(id.isEmpty());
    run("UPDATE company_info SET name_en = 'Desert Goods', phone = '0509998888'");

    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QString a4 = textOf(output->jobs[0].pdf);
    EXPECT_TRUE(a4.contains("Oasis Trading")) << a4.toStdString();
    EXPECT_TRUE(a4.contains("0501112222")) << a4.toStdString();
    EXPECT_FALSE(a4.contains("Desert Goods")) << a4.toStdString();
    EXPECT_FALSE(a4.contains("0509998888")) << a4.toStdString();
}

// A reprint from the success dialog prints the sale as the file holds it
// now: the item's stored name and the invoice's stored time, with the
// figures the sale was kept with.
TEST_F(PosPrintTest, TheReprintTakesTheSaleAsTheFileHoldsItNow) {
    setLanguage("en");
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 10);
    const QString id = saveCash(c);
    ASSERT_FALSE(id.isEmpty());
    run("UPDATE items SET name_en = 'Green Tea' WHERE id = ?", {tea});
    run("UPDATE sales_invoices SET created_at = '2026-02-03T09:05:00.000' WHERE id = ?", {id});

    const SavedSale kept = savedSale();
    const SavedSale now = SalePaperReads::asStoredNow(kept);
    EXPECT_EQ(now.createdAt, "2026-02-03T09:05:00.000");
    ASSERT_EQ(now.lines.size(), 1);
    EXPECT_EQ(now.lines[0].productName, "Green Tea");
    ASSERT_TRUE(now.company && kept.company);
    EXPECT_EQ(now.company->toJson(), kept.company->toJson());
    const PosSalePrintData d = PosSalePrintData::fromSavedSale(now);
    EXPECT_DOUBLE_EQ(d.finalAmount, kept.finalAmount);
    EXPECT_DOUBLE_EQ(d.totalAmount, kept.totalAmount);
    EXPECT_EQ(d.dateTimeText(), "2026-02-03 09:05");

    ASSERT_EQ(printer->print(kept), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QString a4 = textOf(output->jobs[0].pdf);
    EXPECT_TRUE(a4.contains("Green Tea")) << a4.toStdString();
    EXPECT_TRUE(a4.contains("2026-02-03 09:05")) << a4.toStdString();
    EXPECT_TRUE(hasNumberText(a4, Money::text(kept.finalAmount))) << a4.toStdString();
}
