/*
 * Prints cash flow statements through the local and online print helpers and checks the resulting
 * PDF by its extracted text and by counting coloured pixels. Sample data starts as a QVariantMap,
 * is read by CashFlowStatement::fromJson and goes to printCashFlow inside printed(), which hands
 * back the file name and the PDF bytes. One test feeds data that cannot be read and watches the
 * failure dialog instead; the last calls the label and period functions without printing. The
 * language is shared state, so a test that expects English words sets it before it prints.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/cash_flow_document.h"

namespace {

class CashFlowDocumentTest : public ReportDocsTest {
protected:
    // The tests expect red for an amount under zero and green from 0.00 up, as with -20.00 against
    // 500.00.
    static const inline QColor kGreen{0x4C, 0xAF, 0x50};
    static const inline QColor kRed{0xF4, 0x43, 0x36};
};

// A loss prints with its sign: on black and white paper red says nothing.
TEST_F(CashFlowDocumentTest, NegativeNetIncomeIsARedBoxWithTheAmountSigned) {
    const QVariantMap data{{"net_income", -12.5},
                           {"period", QVariantMap{{"start", "2025-01-01"}, {"end", "2025-06-30"}}}};
    const auto doc = printed([&data](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printCashFlow(CashFlowStatement::fromJson(data), QStringLiteral("2025-01-01"),
                                                QStringLiteral("2025-06-30"), std::nullopt, done);
    });
    // The name carries the day of printing, not the dates of the period.
    EXPECT_EQ(doc.fileName, QStringLiteral("cash_flow_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("قائمة التدفقات النقدية"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("12.50")));
    // Text taken from a right-to-left page may have the minus on either side of the digits, so
    // both orders pass, with one space at most between.
    EXPECT_TRUE(matches(text, QStringLiteral("-\\s?12\\.50|12\\.50\\s?-"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("صافي الدخل")));
    // The period line under the label, and the header's dates.
    EXPECT_TRUE(matches(text, QStringLiteral("2025-06-30.*إلى.*2025-01-01|2025-01-01.*إلى.*2025-06-30"))) << text.toStdString();
    // Without sections or summary the net-income box is the whole body.
    EXPECT_FALSE(text.contains(QStringLiteral("الأنشطة")));
    EXPECT_FALSE(text.contains(QStringLiteral("ملخص التدفقات النقدية")));
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("-12.50"), kRed), 0);
    // Looks for the fill of the box along the amount's own line: the pale red has to cover more
    // than 100 pixels, and the pale green may not appear there at all.
    EXPECT_GT(pixelsInLineOf(doc.pdf, QStringLiteral("-12.50"), QColor(QStringLiteral("#FEF2F2")), 3), 100);
    EXPECT_EQ(pixelsInLineOf(doc.pdf, QStringLiteral("-12.50"), QColor(QStringLiteral("#F0FDF4")), 3), 0);
}

// The online statement in English: section totals from "total", else
// "net_cash", else 0.00; lines in their producer's order with English
// labels; Arabic titles; signed summary amounts.
TEST_F(CashFlowDocumentTest, OnlineSectionsTotalsLabelsAndSummary) {
    startServer();
    setLanguage(QStringLiteral("en"));
    // Each section takes its total another way. Operating has only "net_cash" and gives 75.50;
    // investing has both keys, so "total" wins with -30 and 999 is dropped; financing has neither
    // and gives 0.00. The text "abc" is no number and prints as 0.00, while numbers given as text,
    // such as "15.5", are read as amounts.
    const QVariantMap data{
        {"net_income", "100"},
        {"operating_activities", QVariantMap{{"net_income", 100}, {"depreciation", "15.5"}, {"receivables_change", -40},
                                             {"net_cash", 75.5}}},
        {"investing_activities", QVariantMap{{"asset_purchases", -30}, {"odd_outflow", "abc"}, {"total", -30}, {"net_cash", 999}}},
        {"financing_activities", QVariantMap{{"capital_increase", 12}}},
        {"summary", QVariantMap{{"net_cash_change", -20}, {"beginning_cash", 500}, {"ending_cash", 480}}}};
    const auto doc = printed([&data](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printCashFlow(CashFlowStatement::fromJson(data), std::nullopt, std::nullopt,
                                                 QStringLiteral("North"), done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("Cash Flow Statement")));
    EXPECT_TRUE(text.contains(QStringLiteral("قائمة التدفقات النقدية"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("North")));
    for (const char* arabic : {"الأنشطة التشغيلية", "الأنشطة الاستثمارية", "الأنشطة التمويلية", "ملخص التدفقات النقدية"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(arabic))) << arabic;
    QString why;
    // A QVariantMap iterates by key, which would put depreciation before net_income and financing
    // before operating. The order expected here differs, so it cannot come from walking the map.
    // The 0.00 between 12.00 and the summary is the financing total.
    EXPECT_TRUE(PdfText::inOrder(text, {"Net Income", "Depreciation", "Change in Receivables", "75.50", "Asset Purchases",
                                        "odd outflow", "30.00", "Capital Increase", "12.00", "0.00", "Net Change in Cash",
                                        "Beginning Balance", "Ending Balance"},
                                 &why))
        << why.toStdString() << text.toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Depreciation"), "Depreciation\\s+15\\.50|15\\.50\\s+Depreciation"));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Receivables"), "40\\.00")) << PdfText::lineWith(text, "Receivables").toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Receivables"), "-\\s?40\\.00|40\\.00\\s?-")) << "printed with its sign";
    EXPECT_TRUE(matches(PdfText::lineWith(text, "odd outflow"), "0\\.00"));
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
    EXPECT_FALSE(text.contains(QStringLiteral("net cash"), Qt::CaseInsensitive));
    // The search covers the whole text in any letter case, so no heading or label on this paper
    // may contain the word either.
    EXPECT_FALSE(text.contains(QStringLiteral("total"), Qt::CaseInsensitive)) << "totals never print as lines";
    EXPECT_TRUE(matches(PdfText::lineWith(text, "Net Change in Cash"), "-20\\.00"));

    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("-40.00"), kRed), 0);
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("-20.00"), kRed), 0);
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("500.00"), kGreen), 0);
    // The financing total, made of neither key, is 0.00 in green.
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("0.00"), kGreen), 0);
    // Zero counts as not negative, so it must never turn red.
    EXPECT_EQ(pixelsOfWord(doc.pdf, QStringLiteral("0.00"), kRed), 0);
}

TEST_F(CashFlowDocumentTest, SectionThatIsNotARecordFailsThePrint) {
    // A section has to be a map of lines; here a list stands in its place.
    const QVariantMap data{{"net_income", 5}, {"investing_activities", QVariantList{1, 2}}};
    bool done = false;
    // As the cash-flow screens print: the statement is read at the print's start.
    const ReportPrintDone finished = [&done] { done = true; };
    // An empty optional means the statement could not be read. printCashFlow is then skipped, so
    // readForPrint itself has to see that finished runs, or the wait below would time out.
    if (auto statement = LocalAdvancedPrintHelper::readForPrint([&data] { return CashFlowStatement::fromJson(data); }, finished))
        LocalAdvancedPrintHelper::printCashFlow(std::move(*statement), std::nullopt, std::nullopt, std::nullopt, finished);
    ASSERT_TRUE(waitFor([&done] { return done; }, 8000));
    EXPECT_TRUE(recorder->shares.isEmpty());
    // Exactly one dialog may open, and the count is asserted first because lastRequest() needs a
    // request to return.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith(QStringLiteral("فشل الطباعة: ")));
    EXPECT_TRUE(dialogs->lastRequest().message.contains(QStringLiteral("investing_activities")));
}

TEST_F(CashFlowDocumentTest, LabelsAndPeriodLineFollowTheLanguage) {
    struct Case {
        const char* lang;
        const char* key;
        const char* label;
    };
    // A key with a known label gets it in the current language, aging bands such as "91_120"
    // included. An unknown key prints as itself with spaces for underscores: "some_new_key"
    // becomes "some new key".
    const Case cases[] = {
        {"ar", "tax_change", "التغير في ضريبة القيمة المضافة"}, {"en", "tax_change", "Change in VAT"},
        {"en", "91_120", "91 - 120 days"},                     {"ar", "over_120", "أكثر من 120 يوم"},
        {"en", "over_120", "Over 120 days"},                   {"en", "some_new_key", "some new key"},
    };
    for (const Case& c : cases) {
        setLanguage(QString::fromLatin1(c.lang));
        EXPECT_EQ(CashFlowDocument::_formatKey(QString::fromLatin1(c.key)), QString::fromUtf8(c.label)) << c.lang << " " << c.key;
    }
    setLanguage(QStringLiteral("en"));
    // Goes through fromJson instead of setting the two fields, so reading the period and wording
    // it are checked together.
    auto periodLineOf = [](const QVariant& period) {
        const CashFlowStatement s = CashFlowStatement::fromJson({{"period", period}});
        return CashFlowDocument::periodLine(s.periodStart, s.periodEnd);
    };
    EXPECT_EQ(periodLineOf(QVariantMap{{"start", "2025-01-01"}, {"end", "2025-12-31"}}),
              QStringLiteral("From 2025-01-01 to 2025-12-31"));
    EXPECT_TRUE(periodLineOf(QVariant()).isEmpty());
    // An empty start and a null end count as no period, just like a missing one, so no "From … to
    // …" with gaps is printed.
    EXPECT_TRUE(periodLineOf(QVariantMap{{"start", ""}, {"end", QVariant()}}).isEmpty());
}

}  // namespace
