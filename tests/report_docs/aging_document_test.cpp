/*
 * Prints customer and supplier aging reports from variant maps and checks the text extracted from
 * the PDF. Each map goes through AgingReport::fromJson, called with true for customers and false
 * for suppliers, and the result is handed to the local or online helper inside printed(). The maps
 * mix numbers, numeric text and missing keys, so the expected rows also fix how such values are
 * read. One shared map is large enough to pass the row caps.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/aging_document.h"

namespace {

class AgingDocumentTest : public ReportDocsTest {
protected:
    // Builds an unpaid invoice whose amount equals its balance. A null customer or an invalid days
    // value leaves the key out altogether, so a caller can test a missing value as distinct from a
    // zero.
    static QVariantMap invoice(int n, const char* customer, double balance, QVariant days) {
        QVariantMap m{{"invoice_number", QStringLiteral("SI-%1").arg(n)},
                      {"invoice_date", "2025-01-15"},
                      {"invoice_amount", balance},
                      {"paid_amount", 0},
                      {"balance", balance}};
        if (customer) m.insert(QStringLiteral("customer_name"), QString::fromUtf8(customer));
        if (days.isValid()) m.insert(QStringLiteral("days_outstanding"), days);
        return m;
    }
    // Every bucket filled; "current" one invoice past the cap, the summary
    // two parties past its cap.
    static QVariantMap fullCustomerAging() {
        QVariantList current;
        for (int n = 1; n <= 16; ++n) current << invoice(n, "Acme", 10, 5);
        QVariantList summary;
        for (int n = 1; n <= 22; ++n)
            summary << QVariantMap{{"customer_name", QStringLiteral("Party%1").arg(n)}, {"invoice_count", 3},
                                   {"total_invoiced", "900"},  {"total_paid", 150.25},
                                   {"balance", 749.75},        {"max_days_outstanding", 44}};
        // This invoice has neither customer_name nor days_outstanding. Its row must fall back to
        // the supplier name and show 0 days.
        QVariantMap noName = invoice(505, nullptr, 55, QVariant());
        noName.insert(QStringLiteral("supplier_name"), QStringLiteral("Vendor"));
        return {{"as_of_date", "2025-06-30"},
                {"aged_invoices", QVariantMap{{"current", current},
                                              {"31_60", QVariantList{invoice(201, "Beta", 20, 40)}},
                                              {"61_90", QVariantList{invoice(301, "Gamma", 30, 70)}},
                                              {"91_120", QVariantList{noName}},
                                              {"over_120", QVariantList{invoice(501, "Delta", 50, "130")}}}},
                {"totals", QVariantMap{{"current", 100}, {"31_60", "200"}, {"61_90", 300}, {"91_120", 400}, {"over_120", 500},
                                       {"grand_total", 1600}, {"previous_balance", 0}}},
                {"summary_by_customer", summary},
                {"risk_analysis", QVariantMap{{"risk_level", "high"}, {"overdue_percentage", "62.50"},
                                              {"over120_percentage", "31.25"},
                                              {"recommendations", QVariantList{"Call Acme", "Stop credit"}}}}};
    }
};

TEST_F(AgingDocumentTest, EmptyDataPrintsTheTotalsTableAlone) {
    // An empty map with neither date nor branch is accepted, and each missing total prints as
    // 0.00.
    const auto doc = printed([](ReportPrintDone done) { LocalAdvancedPrintHelper::printCustomersAging(AgingReport::fromJson({}, true), std::nullopt, std::nullopt, done); });
    EXPECT_EQ(doc.fileName, QStringLiteral("customers_aging_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("أعمار ديون العملاء"))) << text.toStdString();
    EXPECT_TRUE(matches(text, QStringLiteral("0\\.00\\s+0\\.00\\s+0\\.00\\s+0\\.00\\s+0\\.00\\s+0\\.00"))) << text.toStdString();
    // Arabic for the risk analysis, the summary, the invoice details and the as-of line, each of
    // which must vanish when it has no data.
    for (const char* absent : {"تحليل المخاطر", "ملخص", "تفاصيل الفواتير", "كما في"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
}

// Buckets in the data's order, detail tables capped at 15 with the rest
// counted, the summary capped at 20, the risk level as a word and the
// percentages with "%".
TEST_F(AgingDocumentTest, LocalCustomersInEnglish) {
    setLanguage(QStringLiteral("en"));
    const QVariantMap data = fullCustomerAging();
    const auto doc = printed([&data](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printCustomersAging(AgingReport::fromJson(data, true), QStringLiteral("2025-06-30"), std::nullopt,
                                                      done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Customer Aging Report"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("As of: 2025-06-30")));
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {"Current", "31-60 days", "61-90 days", "91-120 days", "+120 days", "Total"}, &why))
        << why.toStdString();
    // Two zero columns stand between the last bucket and the total. The heading check above does
    // not name them, but this row fixes their place.
    EXPECT_TRUE(matches(text, QStringLiteral("100\\.00\\s+200\\.00\\s+300\\.00\\s+400\\.00\\s+500\\.00\\s+0\\.00\\s+0\\.00\\s+1600\\.00")));

    EXPECT_TRUE(text.contains(QStringLiteral("High")));
    // pdftotext reads the point before "%" as a blank.
    EXPECT_TRUE(matches(text, QStringLiteral("Overdue Percentage: 62[. ]50%"))) << PdfText::lineWith(text, "High").toStdString();
    EXPECT_TRUE(matches(text, QStringLiteral("Over 120 Days Percentage: 31[. ]25%")));
    EXPECT_FALSE(PdfText::lineWith(text, "Call Acme").contains(QStringLiteral("Stop credit"))) << "one recommendation a line";
    EXPECT_TRUE(text.contains(QStringLiteral("Stop credit")));

    // Of 22 parties the first 20 are printed, and the remaining 2 are only counted.
    EXPECT_TRUE(text.contains(QStringLiteral("Party20")));
    EXPECT_FALSE(text.contains(QStringLiteral("Party21")));
    EXPECT_TRUE(text.contains(QStringLiteral("+ 2 more"))) << text.toStdString();
    // Party7 is used because its name is not the start of another one, as Party1 is of Party10.
    // The two 0.00 columns have no key in the data, and "900" given as text prints like a number.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Party7"), "3\\s+900\\.00\\s+0\\.00\\s+150\\.25\\s+0\\.00\\s+44\\s+749\\.75"))
        << PdfText::lineWith(text, "Party7").toStdString();

    // A QVariantMap walks its keys in sorted order, which puts "31_60" first and "current" after
    // "91_120". The order expected here must therefore come from the report and not from walking
    // the map. Sixteen current invoices against a cap of 15 leave "+ 1 more".
    EXPECT_TRUE(PdfText::inOrder(text, {"Current (Not Overdue)", "SI-15", "+ 1 more", "31 - 60 days", "SI-201", "61 - 90 days",
                                        "SI-301", "91 - 120 days", "SI-505", "Over 120 days", "SI-501"},
                                 &why))
        << why.toStdString() << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SI-16")));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "SI-505"), "SI-505\\s+Vendor\\s+2025-01-15\\s+55\\.00\\s+0\\b"));
    // The days were given as the text "130" and must print as the number.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "SI-501"), "50\\.00\\s+130\\b"));
}

TEST_F(AgingDocumentTest, OnlineSuppliersKeepArabicTitleAndAsOfLine) {
    startServer();
    setLanguage(QStringLiteral("en"));
    // The map has no as_of_date, so the as-of line expected below has to come from the date passed
    // to the print helper.
    const QVariantMap data{
        {"aged_invoices", QVariantMap{{"61_90", QVariantList{QVariantMap{{"invoice_number", "PI-9"}, {"supplier_name", "Metro"},
                                                                         {"balance", "75.5"}, {"days_outstanding", 65}}}}}},
        {"totals", QVariantMap{{"61_90", 75.5}, {"grand_total", 75.5}}}};
    const auto doc = printed([&data](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printSuppliersAging(AgingReport::fromJson(data, false), QStringLiteral("2025-06-30"),
                                                       QStringLiteral("North"), done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("suppliers_aging_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("أعمار ديون الموردين"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("North")));
    EXPECT_TRUE(text.contains(QStringLiteral("كما في")));
    EXPECT_FALSE(text.contains(QStringLiteral("As of")));
    EXPECT_FALSE(text.contains(QStringLiteral("Supplier Aging Report")));
    EXPECT_FALSE(text.contains(QStringLiteral("ملخص"))) << "suppliers have no summary";
    // The bucket heading follows the English interface, while the title and the as-of line stay
    // Arabic.
    EXPECT_TRUE(text.contains(QStringLiteral("61 - 90 days")));
    // The invoice has no date, so the balance follows the supplier name directly in the extracted
    // line.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "PI-9"), "PI-9\\s+Metro\\s+75\\.50\\s+65"));
}

}  // namespace
