#include "pos_print/pos_print_fixture.h"

// The paper printed after the sale, at once or later from the success
// dialog, names the company the sale was admitted with, as the dialog does:
// a change of the company's row meanwhile is not on this sale's paper.
TEST_F(PosPrintTest, TheTillsPaperNamesTheCompanyTheSaleWasAdmittedWith) {
    setLanguage("en");
    run("UPDATE company_info SET name_en = 'Oasis Trading', phone = '0501112222'");
    LocalSalesCartController& c = makeCart();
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
