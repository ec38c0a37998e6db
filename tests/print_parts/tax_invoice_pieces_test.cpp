/*
 * Prints single blocks of the tax invoice, the detailed A4 table and the items of the thermal
 * roll, and checks what a reader finds on the paper. Apart from the quantity test, the tests pass
 * their lines through at(), which gives each line its share of the tax, and only then build the
 * block. The block is then printed to a PDF whose text is read back, measured for its height, or
 * rendered so that its pixels can be counted. The font loaded in SetUp goes into both the block
 * and the document or layout context around it.
 */
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_document.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/tax_invoice_print_helper.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QImage>

#include <algorithm>

namespace {

class TaxInvoicePiecesTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        font = PrintHelper::loadArabicFont();
    }

    QString pdfTextOf(Print::BlockPtr block, Print::PageFormat format = Print::PageFormat::a4(24)) {
        Print::PrintDocument doc;
        doc.format = format;
        doc.font = font;
        doc.body = {std::move(block)};
        return PdfText::text(doc.toPdf());
    }
    QByteArray pdfOf(Print::BlockPtr block, Print::PageFormat format) {
        Print::PrintDocument doc;
        doc.format = format;
        doc.font = font;
        doc.body = {std::move(block)};
        return doc.toPdf();
    }
    // Measures the block without printing it. The small image only gives the layout context a
    // device to measure on; the width that the block must fit is the argument, not the image's.
    double heightOf(const Print::BlockPtr& block, double width) {
        QImage device(10, 10, QImage::Format_RGB32);
        Print::LayoutContext ctx(&device, font);
        return block->heightFor(ctx, width);
    }
    static void expectInOrder(const QString& line, const QStringList& parts) {
        QString why;
        EXPECT_TRUE(PdfText::inOrder(line, parts, &why)) << why.toStdString();
    }
    // The parts as the Arabic page lists them from the left; the English page is its mirror.
    static void expectFromTheLeft(const QString& line, QStringList parts) {
        // The list is taken by value, so the caller's order stays as it was. In English the row
        // 6.90, 0.90, 2.00, 3, حليب is expected as حليب, 3, 2.00, 0.90, 6.90.
        if (!Print::isArabic()) std::reverse(parts.begin(), parts.end());
        expectInOrder(line, parts);
    }

    // The lines as a document of the rate hands them to the paper: each with
    // its share of the document's tax (the tax of its net sum).
    static QList<TaxInvoiceLine> at(QList<TaxInvoiceLine> lines, double rate) {
        // A line's total leaves its add-ons out, so they are added here. For tea that is 90 + 2 ×
        // 3 = 96.
        double net = 0;
        for (const TaxInvoiceLine& l : lines) {
            net += l.total;
            for (const TaxInvoiceAddon& a : l.addons) net += a.price * a.quantity;
        }
        // The tax is rounded once, on the whole sum, and then shared out among the copied lines in
        // place. At 15 % tea's 96 gives 14.40, of which the line carries 13.50 and its add-on
        // 0.90.
        TaxInvoiceLines::share(lines, net, Money::round(net * rate / 100), 1);
        return lines;
    }

    Print::PrintFont font;
    // Two cartons at 45, with an add-on of 3 pieces at 2 each. Many expected amounts below are
    // worked out from these numbers, so a change here changes them too.
    const TaxInvoiceLine tea{.name = QStringLiteral("شاي أحمر"), .unit = QStringLiteral("كرتون"), .quantity = 2,
                             .price = 45, .total = 90, .addons = {{QStringLiteral("حليب"), 3, 2}}};
};

TEST_F(TaxInvoicePiecesTest, DetailedRowsReadAsTheLanguagesPageRuns) {
    for (const char* lang : {"ar", "en"}) {
        SCOPED_TRACE(lang);
        // The language has to be set before the block is built and before the parts are compared,
        // because expectFromTheLeft asks for the current one when it decides whether to mirror the
        // row.
        setLanguage(QString::fromLatin1(lang));
        const QString text = pdfTextOf(TaxInvoicePrintHelper::buildDetailedProductTableA4(at({tea}, 15), font, 15));
        // The heading is mirrored together with the rows, so a column whose heading and values ran
        // in different directions would fail here.
        expectFromTheLeft(PdfText::lineWith(text, txt("59")), {txt("7055"), txt("59"), txt("197"), txt("188"), "#"});
        expectFromTheLeft(PdfText::lineWith(text, "103.50"),
                          {"103.50", "13.50", "45.00", "2", "كرتون", "شاي أحمر", "1"});
        // The add-on row under it: 2 × 3 = 6 before tax.
        const QString addonRow = PdfText::lineWith(text, "6.90");
        expectFromTheLeft(addonRow, {"6.90", "0.90", "2.00", "3", "حليب"});
        EXPECT_TRUE(addonRow.contains("+"));
        // Searched in the whole text instead of one line: the add-on row follows its product and
        // the count row closes the table.
        EXPECT_TRUE(PdfText::inOrder(text, {"103.50", "6.90", txt("228")}));
        EXPECT_EQ(PdfText::lineWith(text, txt("228")).simplified(), (txt("228") + " 1").simplified())
            << "add-ons are not counted";
    }
}

TEST_F(TaxInvoicePiecesTest, DetailedTableVariants) {
    // The first string of rowInOrder also finds the row in the text, and an empty list skips the
    // row check. The order is that of the Arabic page, since these rows are compared without
    // mirroring.
    struct Case {
        const char* what;
        QList<TaxInvoiceLine> lines;
        double rate;
        bool useAdditions;
        QStringList rowInOrder;  // the first line's row, left to right
        QStringList absent;
        int count;
    };
    // 1.5 × 10 = 15, and 15 % of it is 2.25, so the row must end at 17.25.
    const TaxInvoiceLine halfBox{.name = QStringLiteral("سكر"), .quantity = 1.5, .price = 10, .total = 15};
    const QList<Case> cases = {
        {"add-ons off", {tea}, 15, false, {"103.50", "13.50", "45.00", "2"}, {"6.90", "حليب"}, 1},
        {"rate 0", {tea}, 0, true, {"90.00", "0.00", "45.00", "2"}, {"103.50", "13.50"}, 1},
        {"fractional quantity", {halfBox, tea}, 15, false, {"17.25", "2.25", "10.00", "1.5", "سكر", "1"}, {}, 2},
        {"no lines", {}, 15, true, {}, {"0.00"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // at() counts the add-ons even when the table leaves them out. Tea's own tax is 13.50
        // either way, so its row reads the same with add-ons on or off.
        const QString text =
            pdfTextOf(TaxInvoicePrintHelper::buildDetailedProductTableA4(at(c.lines, c.rate), font, c.rate, c.useAdditions));
        if (!c.rowInOrder.isEmpty()) expectInOrder(PdfText::lineWith(text, c.rowInOrder.first()), c.rowInOrder);
        for (const QString& a : c.absent) EXPECT_FALSE(text.contains(a)) << a.toStdString();
        EXPECT_TRUE(text.contains(txt("59"))) << "the heading row is always there";
        // The count row is printed for an empty table too, with 0. With two products it shows 2,
        // although one of them has an add-on.
        EXPECT_EQ(PdfText::lineWith(text, txt("228")).simplified(), txt("228") + " " + QString::number(c.count));
    }
}

// Whole numbers print without a decimal point and fractions with the fewest digits that still give
// back the same double, hence 0.1 but sixteen digits for a third. A large quantity such as
// 12345678 must not turn into exponent form.
TEST_F(TaxInvoicePiecesTest, QuantitiesPrintInTheirShortestForm) {
    struct Case {
        double quantity;
        const char* text;
    };
    for (const Case& c : {Case{2.0, "2"}, Case{3.0, "3"}, Case{0, "0"}, Case{1.5, "1.5"}, Case{0.75, "0.75"},
                          Case{0.1, "0.1"}, Case{-2, "-2"}, Case{1.0 / 3, "0.3333333333333333"},
                          Case{12345678, "12345678"}})
        EXPECT_EQ(TaxInvoicePrintHelper::_qty(c.quantity), QString::fromLatin1(c.text)) << c.quantity;
}

TEST_F(TaxInvoicePiecesTest, LongNamesStayOnOneTableLineAndTwoRollLines) {
    // All three lines differ in their name alone. twoLines holds the phrase 2 times and veryLong 2
    // × 6 = 12 times, so a limit on the number of text lines shows as equal heights.
    TaxInvoiceLine shortName = tea, twoLines = tea, veryLong = tea;
    shortName.addons.clear();
    twoLines.addons.clear();
    veryLong.addons.clear();
    twoLines.name = QStringLiteral("شاي أحمر فاخر من أجود الأنواع المستوردة").repeated(2);
    veryLong.name = twoLines.name.repeated(6);

    const auto a4 = [&](const TaxInvoiceLine& l) {
        return heightOf(TaxInvoicePrintHelper::buildDetailedProductTableA4(at({l}, 15), font, 15), 547);
    };
    // A name twelve phrases long makes the A4 row no taller than a short one, so it is held to a
    // single line.
    EXPECT_DOUBLE_EQ(a4(veryLong), a4(shortName));

    const auto roll = [&](const TaxInvoiceLine& l) {
        return heightOf(TaxInvoicePrintHelper::buildDetailedThermalItems(at({l}, 15), font, true, 15), 150);
    };
    // This check gives the next one its meaning: the name really wraps at this width. Equal
    // heights after that show that wrapping stops at the second line.
    EXPECT_GT(roll(twoLines), roll(shortName));
    EXPECT_DOUBLE_EQ(roll(veryLong), roll(twoLines));
}

TEST_F(TaxInvoicePiecesTest, ThermalBlockShowsQuantityTaxAndTotal) {
    const QString text = pdfTextOf(TaxInvoicePrintHelper::buildDetailedThermalItems(at({tea}, 15), font, true, 15),
                                   Print::PageFormat::rollOf(80, 8));
    EXPECT_TRUE(text.contains("شاي أحمر"));
    // The row runs from the start (right) edge and reads so: quantity and price, the tax, the total.
    const QString row = PdfText::lineWith(text, "103.50");
    expectInOrder(row, {"2", "45.00", "كرتون", "13.50", "103.50"});
    EXPECT_TRUE(row.contains(txt("7055")));
    EXPECT_TRUE(row.contains("×"));
    const QString addon = PdfText::lineWith(text, "حليب");
    // The parts of the add-on line are looked up one by one, so their order is left open here.
    for (const char* part : {"+", "3", "=", "6.90"}) EXPECT_TRUE(addon.contains(part)) << part;

    const QString withoutAddons = pdfTextOf(
        TaxInvoicePrintHelper::buildDetailedThermalItems(at({tea}, 15), font, false, 15), Print::PageFormat::rollOf(80, 8));
    EXPECT_FALSE(withoutAddons.contains("حليب"));
}

TEST_F(TaxInvoicePiecesTest, ThermalRulesSeparateTheLines) {
    // Navy rules are the only coloured marks of the block (its text is black).
    const auto bandsOfRules = [&](int lineCount) {
        // Makes lineCount equal copies of tea; 0 gives an empty list and so a block without items.
        const QList<TaxInvoiceLine> lines(lineCount, tea);
        const QByteArray pdf = pdfOf(TaxInvoicePrintHelper::buildDetailedThermalItems(at(lines, 15), font, false, 15),
                                     Print::PageFormat::rollOf(58, 8));
        const QImage page = PdfText::render(pdf, 0, 6.0);
        int bands = 0;
        bool inBand = false;
        // Goes down the page one pixel row at a time. A rule can be several pixel rows thick, so
        // neighbouring rows count as one band and a new band starts only after a row that is not a
        // rule.
        for (int y = 0; y < page.height(); ++y) {
            const int navy = PdfText::pixelsNear(page.copy(0, y, page.width(), 1), TaxInvoicePrintHelper::_navy, 70);
            // More than half of the page's width must be navy, so a few stray pixels of a similar
            // colour do not pass for a rule.
            const bool isRule = navy > page.width() / 2;
            if (isRule && !inBand) ++bands;
            inBand = isRule;
        }
        return bands;
    };
    EXPECT_EQ(bandsOfRules(1), 0);
    // Rules stand between the lines, not after each one: three lines give two, while one line or
    // none gives no rule.
    EXPECT_EQ(bandsOfRules(3), 2);
    EXPECT_EQ(bandsOfRules(0), 0);
}

}  // namespace
