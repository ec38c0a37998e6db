/*
 * Checks the fixed assets report on paper, printed by the local and the online helper, and the
 * functions that word its title and categories. Assets are built in memory, printed to a PDF, and
 * read back as text rows and coloured words. The title and the table name a category separately,
 * and the online title is Arabic whatever the language, so the tests look at title and body apart.
 */
#include "report_docs_fixture.h"

#include "documents/report_docs/fixed_assets_document.h"

namespace {

class FixedAssetsDocumentTest : public ReportDocsTest {
protected:
    // Leaves the name unset; a test that needs one fills in nameAr afterwards.
    static FixedAssetModel asset(const char* number, const std::optional<QString>& category, std::optional<double> cost,
                                 std::optional<double> accumulated, std::optional<double> book,
                                 const std::optional<QString>& status) {
        FixedAssetModel a;
        a.assetNumber = QString::fromLatin1(number);
        a.assetCategory = category;
        a.purchaseCost = cost;
        a.accumulatedDepreciation = accumulated;
        a.netBookValue = book;
        a.status = status;
        return a;
    }
};

TEST_F(FixedAssetsDocumentTest, EmptyListPrintsZeroBoxesHeadingAndTotalRow) {
    const auto doc = printed([](ReportPrintDone done) {
        LocalAdvancedPrintHelper::printFixedAssets({}, std::nullopt, QStringLiteral("all"), QStringLiteral("active"), done);
    });
    EXPECT_EQ(doc.fileName, QStringLiteral("assets_") + today() + QStringLiteral(".pdf"));
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("جميع الفئات"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("رقم الأصل")));
    EXPECT_TRUE(text.contains(QStringLiteral("عدد الأصول")));
    // The asset count prints as a plain 0 and is not among these six. Any further zero amount on
    // the page would change the number.
    EXPECT_EQ(text.count(QStringLiteral("0.00")), 6) << "three boxes and three totals";
    EXPECT_TRUE(matches(text, QStringLiteral("عدد الأصول\\s+0\\b|\\b0\\s+عدد الأصول"))) << text.toStdString();
}

// English: the title's singular "Building" against the table's "Buildings",
// an unknown category as itself, any status but "active" disposed in red,
// and the sums.
TEST_F(FixedAssetsDocumentTest, LocalEnglishRowsTitleAndTotals) {
    setLanguage(QStringLiteral("en"));
    // The columns add up to 1000 + 5 = 1005.00 for cost, 250.50 for depreciation and 749.5 + 20 =
    // 769.50 for book value, a missing figure counting as zero.
    QList<FixedAssetModel> assets{asset("FA-1", QStringLiteral("building"), 1000, 250.5, 749.5, QStringLiteral("active")),
                                  asset("FA-2", QStringLiteral("spaceship"), std::nullopt, std::nullopt, 20, QStringLiteral("x")),
                                  asset("FA-3", std::nullopt, 5, std::nullopt, std::nullopt, std::nullopt)};
    assets[0].nameAr = QStringLiteral("مبنى الإدارة");
    assets[1].nameAr = QStringLiteral("مركبة");
    const auto doc = printed([&assets](ReportPrintDone done) {
        // Category and status only word the title here. All three assets are printed, although
        // they do not all match "building" and one of them is active.
        LocalAdvancedPrintHelper::printFixedAssets(assets, std::nullopt, QStringLiteral("building"), QStringLiteral("x"), done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Fixed Assets - Building - Disposed"))) << text.toStdString();
    // The Arabic name is left to the wildcard, and the check relies on the number, category and
    // amounts around it.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-1"), "FA-1\\s+.*Buildings\\s+1000\\.00\\s+250\\.50\\s+749\\.50\\s+Active"))
        << PdfText::lineWith(text, "FA-1").toStdString();
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-2"), "spaceship\\s+0\\.00\\s+0\\.00\\s+20\\.00\\s+Disposed"));
    // With neither name nor category, the cost follows the number directly. The book value is not
    // worked out from the cost: 5.00 with no depreciation still shows 0.00. A missing status reads
    // as Disposed.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-3"), "FA-3\\s+5\\.00\\s+0\\.00\\s+0\\.00\\s+Disposed"))
        << PdfText::lineWith(text, "FA-3").toStdString();
    // Anchored to the start of a line, so that a box label containing "Total" cannot match in
    // place of the totals row.
    EXPECT_TRUE(matches(text, "(?m)^\\s*Total\\s+1005\\.00\\s+250\\.50\\s+769\\.50")) << text.toStdString();
    EXPECT_TRUE(matches(text, QStringLiteral("Asset Count\\s+3\\b")));
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("Disposed"), QColor(0xF4, 0x43, 0x36)), 0);
    EXPECT_GT(pixelsOfWord(doc.pdf, QStringLiteral("Active"), QColor(0x4C, 0xAF, 0x50)), 0);
}

TEST_F(FixedAssetsDocumentTest, OnlineTitleIsArabicWithTheBranch) {
    startServer();
    setLanguage(QStringLiteral("en"));
    const QList<FixedAssetModel> assets{
        asset("FA-7", QStringLiteral("computer"), std::nullopt, std::nullopt, std::nullopt, QStringLiteral("active"))};
    const auto doc = printed([&assets](ReportPrintDone done) {
        // The second argument is the branch, which the local calls leave empty.
        OnlineAdvancedPrintHelper::printFixedAssets(assets, QStringLiteral("North"), QStringLiteral("computer"),
                                                    QStringLiteral("all"), done);
    });
    const QString text = PdfText::text(doc.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("حاسوب"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("جميع الحالات")));
    EXPECT_TRUE(text.contains(QStringLiteral("North")));
    EXPECT_FALSE(text.contains(QStringLiteral("Fixed Assets")));
    // pdftotext loses the heading's full stop.
    EXPECT_TRUE(text.contains(QStringLiteral("Asset No"))) << "the body follows the language";
    // The table uses the English plural, while the title of the same paper has the Arabic word for
    // this category.
    EXPECT_TRUE(matches(PdfText::lineWith(text, "FA-7"), "Computers"));
}

TEST_F(FixedAssetsDocumentTest, CategoryNamesOfTitleAndTable) {
    struct Case {
        const char* lang;
        const char* code;
        const char* localTitle;
        const char* onlineTitle;
        const char* table;
    };
    // One code can have three names: "building" is "Building" in the local title, "مباني" in the
    // online title and "Buildings" in the table. "vehicle" is plural in both English places, and
    // the unknown "boat" comes back unchanged from all three functions.
    const Case cases[] = {
        {"en", "building", "Building", "مباني", "Buildings"}, {"en", "computer", "Computer", "حاسوب", "Computers"},
        {"en", "vehicle", "Vehicles", "سيارات", "Vehicles"},  {"ar", "building", "مباني", "مباني", "مباني"},
        {"en", "boat", "boat", "boat", "boat"},
    };
    for (const Case& c : cases) {
        setLanguage(QString::fromLatin1(c.lang));
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(LocalAdvancedPrintHelper::_catName(code), QString::fromUtf8(c.localTitle)) << c.lang << " " << c.code;
        EXPECT_EQ(OnlineAdvancedPrintHelper::_catName(code), QString::fromUtf8(c.onlineTitle)) << c.lang << " " << c.code;
        EXPECT_EQ(FixedAssetsDocument::_assetCategoryName(code), QString::fromUtf8(c.table)) << c.lang << " " << c.code;
    }
    EXPECT_TRUE(FixedAssetsDocument::_assetCategoryName(std::nullopt).isEmpty());
    setLanguage(QStringLiteral("en"));
    // With false as the last argument, the title follows the interface language.
    EXPECT_EQ(FixedAssetsDocument::title(QStringLiteral("all"), QStringLiteral("active"), false),
              QStringLiteral("Fixed Assets - All Categories - Active"));
}

}  // namespace
