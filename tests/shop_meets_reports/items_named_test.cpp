// Reports that group sold lines group them by the item, whatever language
// the till was in, and name it in the report's language.
#include "shop_meets_reports_fixture.h"

#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"

TEST_F(WhatTheShopMeets, SoldLinesOfOneItemAreOneProductNamedInTheReportsLanguage) {
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    sell("cash", "cash_payment", "0", "0", std::nullopt, "100");
    // The second sale's lines as the English till stores them.
    run("UPDATE sales_invoice_details SET product_name = 'Tea' WHERE invoice_id = (SELECT MAX(id) FROM sales_invoices) "
        "AND product_id = ?", {QString::number(tea)});
    ASSERT_EQ(scalar("SELECT COUNT(DISTINCT product_name) FROM sales_invoice_details WHERE product_id = ?",
                     {QString::number(tea)}).toInt(), 2);

    struct Case {
        bool english;
        const char* name;
    };
    for (const Case& k : {Case{true, "Tea"}, Case{false, "شاي"}}) {
        setLanguage(k.english ? "en" : "ar");
        FinancialReportsController reports(std::make_unique<LocalFinancialReportsStore>());
        reports.onInit();
        reports.getSalesReport();
        reports.getTopSellingItemsReport();
        ASSERT_TRUE(waitFor([&] { return !reports.isLoading() && !reports.report("top_selling").isEmpty(); }, 8000));
        const QString name = QString::fromUtf8(k.name);
        // Every row of tea, under either name, and its quantity.
        const auto teaRows = [](const QVariantList& rows, const char* quantityKey) {
            QList<double> quantities;
            for (const QVariant& r : rows) {
                const QString n = r.toMap().value("product_name").toString();
                if (n == "Tea" || n == QStringLiteral("شاي")) quantities << r.toMap().value(QLatin1String(quantityKey)).toDouble();
            }
            return quantities;
        };
        const QVariantList products = reports.report("sales").value("top_products").toList();
        EXPECT_EQ(teaRows(products, "total_quantity"), QList<double>{16}) << k.name;
        EXPECT_EQ(products.value(0).toMap().value("product_name").toString(), name) << k.name;
        const QVariantList byQuantity = reports.report("top_selling").value("top_by_quantity").toList();
        EXPECT_EQ(teaRows(byQuantity, "total_quantity"), QList<double>{16}) << k.name;
        EXPECT_EQ(byQuantity.value(0).toMap().value("product_name").toString(), name) << k.name;
    }
}
