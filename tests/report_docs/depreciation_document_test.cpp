/*
 * Checks the depreciation report's file name and its rows, found in the PDF text by asset number,
 * for the local and the online print. Entries are built in memory and go to printDepreciation
 * together with the period as text and a total worked out by the caller.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/depreciation_document.h"

namespace {

class DepreciationDocumentTest : public ReportDocsTest {
protected:
    // Name and number belong to the asset, the two amounts to the entry that points at it. An
    // optional left empty stands for a value that was never stored.
    static DepreciationEntryModel entry(const std::optional<QString>& name, const char* number, std::optional<double> amount,
                                        std::optional<double> book) {
        auto asset = std::make_shared<FixedAssetModel>();
        asset->nameAr = name;
        asset->assetNumber = QString::fromLatin1(number);
        DepreciationEntryModel e;
        e.asset = std::move(asset);
        e.depreciationAmount = amount;
        e.netBookValue = book;
        return e;
    }
};

TEST_F(DepreciationDocumentTest, PeriodAsTypedNamesTheFileAndTitle) {
    setLanguage(QStringLiteral("en"));
    const QList<DepreciationEntryModel> entries{entry(QStringLiteral("سيارة"), "FA-1", 150, 850),
                                                entry(QStringLiteral("Printer"), "FA-2", std::nullopt, 10),
                                                entry(std::nullopt, "FA-3", 2.5, std::nullopt)};
    const auto doc = printed([&entries](ReportPrintDone done) {
        // The title keeps the period as typed, while the file name loses the dash: "2025-1" gives
        // 20251. The total passed in equals 150 + 2.5, the missing amount of FA-2 adding nothing.
        LocalAdvancedPrintHelper::printDepreciation(entries, QStringLiteral("2025-1"), 152.5, done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("depreciation_20251.pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Depreciation Report - 2025-1"))) << text.toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-1"), "1\\s+.*FA-1\\s+150\\.00\\s+850\\.00"));
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-2"), "2\\s+Printer\\s+FA-2\\s+0\\.00\\s+10\\.00"))
        << PdfText::lineWith(text, "FA-2").toStdString();
    // With no name, the row number is followed directly by the asset number, and the missing book
    // value prints as 0.00.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-3"), "3\\s+FA-3\\s+2\\.50\\s+0\\.00"));
    EXPECT_TRUE(matches(PdfText::lineStartingWith(text, "Total"), "Total\\s+152\\.50"));
    EXPECT_TRUE(text.contains(QStringLiteral("152.50")));
}

TEST_F(DepreciationDocumentTest, EmptyListShowsCountNoughtHeadingAndTotalRow) {
    startServer();
    setLanguage(QStringLiteral("en"));
    const auto doc = printed([](ReportPrintDone done) {
        OnlineAdvancedPrintHelper::printDepreciation({}, QStringLiteral("2025-03"), 0, done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("depreciation_202503.pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("تقرير الإهلاك"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Depreciation Report")));
    EXPECT_TRUE(matches(PdfText::lineStartingWith(text, "Total"), "Total\\s+0\\.00")) << text.toStdString();
    // This heading is expected in Arabic although English is set, while the total row above it
    // reads "Total".
    EXPECT_TRUE(text.contains(QStringLiteral("رقم الأصل")));
}

}  // namespace
