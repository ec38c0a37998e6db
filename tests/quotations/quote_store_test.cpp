#include "quotations_fixture.h"
#include "core/functions/app_clock.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

using QuoteStoreTest = QuotationsTest;

TEST_F(QuoteStoreTest, ASavedQuotationHoldsItsLinesAndAddOnsAsTheCartGaveThem) {
    QVariantMap noUnit = quoteItem(tea, "شاي", 2, 10, "علبة");
    noUnit.remove("unit");
    noUnit.remove("addons_price");
    QVariantMap notAList = quoteItem(cup, "كوب", 1, 4, "حبة");
    notAList.insert("addons", "sugar");
    const QVariantMap threeAddons =
        quoteItem(tea, "شاي", 1, 10, "علبة",
                  {quoteAddon("sugar", 1, 2), quoteAddon("milk", 2, 1), quoteAddon("mint", 0.5, 1)}, 4.5);
    const QDateTime before = AppClock::now().addSecs(-1);
    const qint64 id = saveQuote({noUnit, notAList, threeAddons}, QVariant(), "Typed name", QString());

    EXPECT_EQ(scalar("SELECT group_concat(unit || ':' || addons_price, ',') FROM quote_invoice_details WHERE quote_id = ?",
                     {id}).toString(), ":0.0,حبة:0.0,علبة:4.5");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM quote_invoice_addons a JOIN quote_invoice_details d ON d.id = a.quote_detail_id "
                     "WHERE d.quote_id = ? AND d.product_name = 'شاي' AND d.unit = 'علبة'", {id}).toInt(), 3);
    EXPECT_EQ(count("quote_invoice_addons"), 3);
    const QString createdAt = scalar("SELECT created_at FROM quote_invoices WHERE id = ?", {id}).toString();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{6}$").match(createdAt).hasMatch())
        << createdAt.toStdString();
    EXPECT_GE(QDateTime::fromString(createdAt.left(19), Qt::ISODate), before.addSecs(-1));
    EXPECT_TRUE(scalar("SELECT customer_id FROM quote_invoices WHERE id = ?", {id}).isNull());
    EXPECT_TRUE(scalar("SELECT delivery_number FROM quote_invoices WHERE id = ?", {id}).isNull());
    EXPECT_EQ(scalar("SELECT customer_name || '|' || notes || '|' || converted_to_invoice FROM quote_invoices WHERE id = ?",
                     {id}).toString(), "Typed name||0");

    const std::optional<QVariantMap> read = LocalQuoteInvoiceData().getQuoteWithDetails(id);
    ASSERT_TRUE(read.has_value());
    const QVariantList details = read->value("details").toList();
    ASSERT_EQ(details.size(), 3);
    EXPECT_EQ(details.at(2).toMap().value("addons").toList().size(), 3);
    EXPECT_TRUE(details.at(0).toMap().value("addons").toList().isEmpty());
}

TEST_F(QuoteStoreTest, DeletingTakesLinesAndAddOnsAndAnIdIsNeverGivenAgain) {
    const qint64 first = saveQuote({quoteItem(tea, "شاي", 1, 10, "علبة", {quoteAddon("sugar", 1, 1)}, 1)});
    const qint64 second = quoteOf100();
    EXPECT_GT(second, first);
    EXPECT_TRUE(LocalQuoteInvoiceData().deleteQuote(second));
    EXPECT_TRUE(LocalQuoteInvoiceData().deleteQuote(9999));  // nothing to delete is no error
    EXPECT_FALSE(LocalQuoteInvoiceData().getQuoteWithDetails(second).has_value());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM quote_invoice_details WHERE quote_id = ?", {second}).toInt(), 0);
    EXPECT_TRUE(LocalQuoteInvoiceData().deleteQuote(first));
    EXPECT_EQ(count("quote_invoice_addons"), 0);
    EXPECT_GT(quoteOf100(), second);

    const qint64 empty = saveQuote({});
    const std::optional<QVariantMap> read = LocalQuoteInvoiceData().getQuoteWithDetails(empty);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->value("details").toList().isEmpty());
}

TEST_F(QuoteStoreTest, AFailedLineLeavesNoPartOfTheQuotation) {
    QVariantMap broken = quoteItem(cup, "كوب", 1, 4, "حبة");
    broken.insert("product_name", QVariant());  // NOT NULL
    const QVariantMap r = LocalQuoteInvoiceData().createQuoteInvoice(
        QVariant(), "x", QVariant(), {quoteItem(tea, "شاي", 1, 10, "علبة", {quoteAddon("a", 1, 1)}, 1), broken}, 14, 0,
        0, 0, 0, 14);
    EXPECT_EQ(r.value("status").toString(), "error");
    EXPECT_FALSE(r.value("message").toString().isEmpty());
    EXPECT_EQ(count("quote_invoices") + count("quote_invoice_details") + count("quote_invoice_addons"), 0);
}

TEST_F(QuoteStoreTest, TheMarkChangesNothingElse) {
    const qint64 id = quoteOf100();
    const QString before = scalar("SELECT customer_name || total_amount || final_amount || created_at FROM quote_invoices "
                                  "WHERE id = ?", {id}).toString();
    EXPECT_EQ(LocalQuoteInvoiceData().convertQuoteToInvoice(id, 12).value("status").toString(), "success");
    EXPECT_EQ(scalar("SELECT converted_to_invoice || ':' || sales_invoice_id FROM quote_invoices WHERE id = ?", {id})
                  .toString(), "1:12");
    EXPECT_EQ(scalar("SELECT customer_name || total_amount || final_amount || created_at FROM quote_invoices "
                     "WHERE id = ?", {id}).toString(), before);
}

TEST(OnlineQuoteCreate, SendsThirteenFieldsInTheServersOrder) {
    OnlineQuoteInvoiceData::NewQuote q;
    q.branchId = "3";
    q.customerName = "Walk-in";
    q.deliveryNumber = std::nullopt;
    q.items = {QVariantMap{{"product_id", "5"}, {"product_name", "Tea"}, {"quantity", 2}, {"unit_price", 7.5},
                           {"total_price", 15}, {"unit", "box"},
                           {"addons", QVariantList{QVariantMap{{"addons_name", "sugar"}, {"addons_price", 1}, {"addons_quantity", 1}}}},
                           {"addons_price", 0}}};
    q.totalAmount = 15;
    q.taxPercent = 15;
    q.taxAmount = 2.25;
    q.finalAmount = 17.25;
    q.userId = "9";
    const Crud::FormFields f = OnlineQuoteInvoiceData::createFields(q);
    QStringList names;
    for (const auto& [k, v] : f) names << k;
    EXPECT_EQ(names, (QStringList{"branch_id", "customer_id", "customer_name", "delivery_number", "total_amount",
                                  "tax_percent", "discount_percent", "tax_amount", "discount_amount", "final_amount",
                                  "notes", "items", "user_id"}));
    EXPECT_EQ(f.at(1).second.toString(), "");
    EXPECT_EQ(f.at(3).second.toString(), "");
    EXPECT_EQ(f.at(4).second.toString(), "15.0");
    EXPECT_EQ(f.at(5).second.toString(), "15.0");
    EXPECT_EQ(f.at(7).second.toString(), "2.25");
    EXPECT_EQ(f.at(11).second.toString(),
              R"([{"product_id":"5","product_name":"Tea","quantity":2.0,"unit_price":7.5,"total_price":15.0,"unit":"box",)"
              R"("addons":[{"addons_name":"sugar","addons_price":1.0,"addons_quantity":1.0}],"addons_price":0.0}])");
}

}  // namespace
