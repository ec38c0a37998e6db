/*
 * Builds the sample invoice in its detailed and its classic layout and reads the PDF back as text.
 * expectSampleFrame checks what both layouts share: the page, the heading texts and the summary.
 * The tests then check what sets them apart, which is the tax shown per line and the count row.
 * The last test repeats this in English, where the words of the table change and the frame keeps
 * its Arabic texts.
 */
#include "core/localization/my_translation.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

namespace {

class TemplatePreviewTest : public NavoTest {
protected:
    static void expectInOrder(const QString& line, const QStringList& parts) {
        QString why;
        EXPECT_TRUE(PdfText::inOrder(line, parts, &why)) << why.toStdString();
    }
    // The amounts are the same for both layouts: the lines come to 90 + 45 + 90 = 225 before tax,
    // 15 % of that is 33.75, and together they make 258.75.
    static void expectSampleFrame(const QByteArray& pdf, const QString& text) {
        EXPECT_EQ(PdfText::pageCount(pdf), 1);
        const QSizeF page = PdfText::pageSizePoints(pdf);
        // A4 is 210 × 297 mm, which is 595.28 × 841.89 points; half a point is left for rounding.
        EXPECT_NEAR(page.width(), 595.28, 0.5);
        EXPECT_NEAR(page.height(), 841.89, 0.5);
        // The customer at the start (right) edge, the tax number at the
        // other: the line reads the customer first.
        expectInOrder(text, {"فاتورة ضريبية — نموذج عينة", "مؤسسة", "العميل: عميل تجريبي",
                             "الرقم الضريبي: 300000000000003"});
        expectInOrder(PdfText::lineWith(text, "225.00"), {"الإجمالي قبل الضريبة", "225.00"});
        expectInOrder(PdfText::lineWith(text, "33.75"), {"الضريبة", "33.75"});
        expectInOrder(PdfText::lineWith(text, "258.75"), {"الإجمالي شامل الضريبة", "258.75"});
        // The summary comes after the table and stands at the left edge.
        EXPECT_TRUE(PdfText::inOrder(text, {"قهوة عربية مطحونة", "225.00", "33.75", "258.75"}));
        // No line of the sample has 258.75 as its own total, so the box found is that of the
        // summary.
        EXPECT_LT(PdfText::runBoxOf(pdf, "258.75").left(), page.width() / 3);
    }
};

// Line totals include tax here, and they add up to the summary: 103.50 + 51.75 + 103.50 = 258.75,
// with taxes of 13.50 + 6.75 + 13.50 = 33.75.
TEST_F(TemplatePreviewTest, DetailedSampleShowsTaxPerLineAndTheSummary) {
    const QByteArray pdf = TaxInvoicePrintHelper::buildSamplePreviewPdf(true);
    const QString text = PdfText::text(pdf);
    expectSampleFrame(pdf, text);
    expectInOrder(PdfText::lineWith(text, "شاي أحمر فاخر"), {"103.50", "13.50", "45.00", "2", "كرتون", "1"});
    expectInOrder(PdfText::lineWith(text, "سكر ناعم"), {"51.75", "6.75", "4.50", "10", "كيس", "2"});
    expectInOrder(PdfText::lineWith(text, "قهوة عربية"), {"103.50", "13.50", "30.00", "3", "علبة", "3"});
    EXPECT_EQ(PdfText::lineWith(text, txt("228")).simplified(), txt("228") + " 3");
}

TEST_F(TemplatePreviewTest, ClassicSampleHasNoTaxColumnNorCountRow) {
    const QByteArray pdf = TaxInvoicePrintHelper::buildSamplePreviewPdf(false);
    const QString text = PdfText::text(pdf);
    expectSampleFrame(pdf, text);
    // Without a tax column the line totals stay before tax, so the same tea line ends at 90.00
    // instead of 103.50.
    expectInOrder(PdfText::lineWith(text, "شاي أحمر فاخر"), {"90.00", "45.00", "2", "كرتون", "1"});
    expectInOrder(PdfText::lineWith(text, "سكر ناعم"), {"45.00", "4.50", "10", "كيس", "2"});
    expectInOrder(PdfText::lineWith(text, "قهوة عربية"), {"90.00", "30.00", "3", "علبة", "3"});
    const QString heading = PdfText::lineWith(text, txt("59"));
    expectInOrder(heading, {txt("189"), txt("58"), txt("59"), txt("197"), txt("188"), "#"});
    EXPECT_FALSE(heading.contains(txt("7055")));
    EXPECT_FALSE(text.contains("13.50"));
    EXPECT_FALSE(text.contains(txt("228")));
}

TEST_F(TemplatePreviewTest, OnlyTableWordsFollowTheEnglishInterface) {
    setLanguage(QStringLiteral("en"));
    for (const bool detailed : {true, false}) {
        SCOPED_TRACE(detailed ? "detailed" : "classic");
        const QByteArray pdf = TaxInvoicePrintHelper::buildSamplePreviewPdf(detailed);
        const QString text = PdfText::text(pdf);
        expectSampleFrame(pdf, text);
        // The words are English but the columns keep their Arabic order, with # last from the
        // left. The table is not mirrored as the detailed one is when it is built on its own.
        expectInOrder(PdfText::lineWith(text, "Quantity"), {"Quantity", "Unit", "Item", "#"});
        // One check for both layouts: the count must be there in the detailed one and missing in
        // the classic one.
        EXPECT_EQ(text.contains("Item Count : 3"), detailed);
        EXPECT_FALSE(text.contains("الكمية"));
        EXPECT_FALSE(text.contains("عدد الأصناف"));
    }
}

}  // namespace
