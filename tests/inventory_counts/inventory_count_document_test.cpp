/*
 * Checks the paper of an inventory count, from the texts of a quantity and a date up to the
 * finished PDF. A document test makes a content from a count being taken (ofCount) or a stored one
 * (ofReport), turns it into a PDF, and reads that back with PdfText. What counts is therefore the
 * text, the order and the places that reach the page. The last argument of both makers picks the
 * language, true giving the Arabic paper.
 */
#include "count_print_recorder.h"
#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "documents/inventory_counts/inventory_count_document.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

namespace {

// Names and category are filled in both languages, so the same item serves the Arabic and the
// English paper.
WarehouseItemModel paperItem(const QString& code, double stock, const QString& nameEn = QStringLiteral("Rice")) {
    WarehouseItemModel i;
    i.id = code;
    i.code = code;
    i.nameAr = QStringLiteral("أرز");
    i.nameEn = nameEn;
    i.categoryNameAr = QStringLiteral("بقالة");
    i.categoryNameEn = QStringLiteral("Grocery");
    i.currentStock = stock;
    return i;
}

QByteArray pdfOf(const InventoryCountDocument::Content& c) { return InventoryCountDocument::build(c).toPdf(); }

TEST(InventoryCountPaperQuantity, FractionsKeptWholeNumbersPlain) {
    // A whole number loses its decimal point, a fraction keeps all its digits, and a negative
    // stock keeps its sign.
    const QList<std::pair<double, QString>> cases{{7.9, "7.9"}, {10, "10"}, {-2.5, "-2.5"}, {0, "0"}, {2.75, "2.75"}};
    for (const auto& [stock, text] : cases) EXPECT_EQ(InventoryCountDocument::quantityText(stock), text) << stock;
}

TEST(InventoryCountStamp, NoLeadingZerosButTwoDigitMinutes) {
    // At seven minutes past nine the hour stays "9" while the minute becomes "07". Day and month
    // are not padded either.
    EXPECT_EQ(InventoryCountDocument::stampOf(QDateTime(QDate(2024, 3, 5), QTime(9, 7))), QString("5/3/2024  9:07"));
    EXPECT_EQ(InventoryCountDocument::stampOf(QDateTime(QDate(2024, 12, 25), QTime(14, 30))),
              QString("25/12/2024  14:30"));
}

class InventoryCountDocumentTest : public NavoTest {};

TEST_F(InventoryCountDocumentTest, CountReportListsCallerOrderWithFiguresAndFractions) {
    MyTranslation::setCurrentLanguage("en");
    // The items are in order neither by code, by name nor by stock, so a sort on any of these
    // would break the order checked below.
    const QList<WarehouseItemModel> items{paperItem("ZZZ-0001", 7.9, "Sugar"), paperItem("AAA-0001", 10, "Rice"),
                                          paperItem("MMM-0001", -2.5, "Salt"), paperItem("BBB-0001", 12, "Tea")};
    const auto content = InventoryCountDocument::ofCount(items, "", QDateTime(QDate(2024, 3, 5), QTime(9, 7)), false);
    EXPECT_EQ(content.figures.total, 4);
    // Only 12 is in stock. 7.9 and 10 are low, 10 being the last low value, and the negative -2.5
    // counts as out.
    EXPECT_EQ(content.figures.inStock, 1);
    EXPECT_EQ(content.figures.low, 2);
    EXPECT_EQ(content.figures.out, 1);
    const QByteArray pdf = pdfOf(content);
    ASSERT_EQ(PdfText::pageCount(pdf), 1);
    const QString text = PdfText::text(pdf);
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {"Warehouse Inventory Report", "Total", "ZZZ-0001", "AAA-0001", "MMM-0001",
                                        "BBB-0001", "Page 1 of 1"},
                                 &why))
        << why.toStdString();
    // Reading the PDF back may shrink the two blanks between date and time to one, so both forms
    // are accepted.
    EXPECT_TRUE(text.contains("5/3/2024  9:07") || text.contains("5/3/2024 9:07")) << text.toStdString();
    EXPECT_TRUE(PdfText::lineWith(text, "ZZZ-0001").contains("7.9"));
    EXPECT_TRUE(PdfText::lineWith(text, "MMM-0001").contains("-2.5"));
    EXPECT_FALSE(PdfText::lineWith(text, "AAA-0001").contains("10.0"));
    EXPECT_FALSE(text.contains("Notes"));
    // The English row number stands at the left edge, the quantity at the right.
    EXPECT_LT(PdfText::boxOf(pdf, "ZZZ-0001").right(), PdfText::boxOf(pdf, "7.9").left());
    EXPECT_LT(PdfText::boxOf(pdf, "#").right(), PdfText::boxOf(pdf, "Code").left());
}

TEST_F(InventoryCountDocumentTest, LongCountRunsOntoASecondPageWithEveryLine) {
    QList<WarehouseItemModel> items;
    // The number is padded to four digits, from ITM-0001 to ITM-0040. Without padding, ITM-1 would
    // also be found inside ITM-10 and a missing line could go unnoticed.
    for (int i = 1; i <= 40; ++i) items.append(paperItem(QString("ITM-%1").arg(i, 4, 10, QChar('0')), i));
    const QByteArray pdf = pdfOf(InventoryCountDocument::ofCount(items, "", AppClock::now(), true));
    // Forty lines are too many for one page and fit on two. A change in row height or margins can
    // move this border.
    ASSERT_EQ(PdfText::pageCount(pdf), 2);
    const QStringList pages = PdfText::pages(pdf);
    for (int p = 0; p < 2; ++p) {
        // pdftotext spaces the mixed-direction footer its own way: compare without blanks.
        QString page = pages.at(p);
        page.remove(' ');
        EXPECT_TRUE(page.contains(QStringLiteral("صفحة%1من2").arg(p + 1))) << p;
    }
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("تقرير جرد المستودع")));  // the band repeats
    const QString all = PdfText::text(pdf);
    for (int i = 1; i <= 40; ++i) EXPECT_TRUE(all.contains(QString("ITM-%1").arg(i, 4, 10, QChar('0')))) << i;
}

TEST_F(InventoryCountDocumentTest, NotesBoxOnlyForNotesNotEmptyBlanksIncluded) {
    const QList<WarehouseItemModel> items{paperItem("A-1", 3)};
    // The notes are not trimmed before the check: three blanks are not empty, so they get their
    // box.
    const QList<std::pair<QString, bool>> cases{{"", false}, {"   ", true}, {"shelf 4 recounted", true}};
    for (const auto& [notes, box] : cases) {
        SCOPED_TRACE(notes.toStdString());
        const QByteArray pdf = pdfOf(InventoryCountDocument::ofCount(items, notes, AppClock::now(), false));
        EXPECT_EQ(PdfText::text(pdf).contains("Notes"), box);
        EXPECT_EQ(PdfText::pixelsNear(PdfText::render(pdf), QColor(245, 245, 245), 2) > 0, true);  // the figures box
    }
}

TEST_F(InventoryCountDocumentTest, EmptyCountPrintsZerosAndTheHeadingRowOnly) {
    const QByteArray pdf = pdfOf(InventoryCountDocument::ofCount({}, "", AppClock::now(), false));
    const QString text = PdfText::text(pdf);
    QString why;
    // The zero has to stand between "Total" and the heading row, so it comes from the figures and
    // not from a line of the table.
    EXPECT_TRUE(PdfText::inOrder(text, {"Total", "0", "#", "Code", "Name", "Category", "Qty"}, &why)) << why.toStdString();
    EXPECT_EQ(PdfText::pageCount(pdf), 1);
}

TEST_F(InventoryCountDocumentTest, StoredCountPrintsItsOwnTotalsAndDate) {
    InventoryReportModel r;
    r.id = 4;
    // The date is kept as text and printed as it stands, without the formatting that a count being
    // taken gets.
    r.reportDate = "2024-03-05 10:00";
    // One line with 7.9 would count as one low item. The paper has to show 40, 21, 12 and 7, so
    // the figures must come from the header and not from a new count of the lines.
    r.totalItems = 40;  // the stored header, whatever the lines say
    r.inStock = 21;
    r.lowStock = 12;
    r.outOfStock = 7;
    r.notes = "";
    InventoryReportItemModel l;
    l.code = "C-9";
    l.nameEn = "Oil";
    l.stockAtReport = 7.9;
    const QByteArray pdf = pdfOf(InventoryCountDocument::ofReport(r, {l}, false));
    const QString text = PdfText::text(pdf);
    QString why;
    EXPECT_TRUE(PdfText::inOrder(text, {"2024-03-05 10:00", "Total", "In Stock", "Low", "Out", "C-9"}, &why))
        << why.toStdString();
    // The English figures from the left: total at the left edge, out at the right.
    EXPECT_EQ(PdfText::lineWith(text, "21").simplified(), QString("40 21 12 7"));
    EXPECT_TRUE(PdfText::lineWith(text, "C-9").contains("7.9"));
    EXPECT_FALSE(text.contains("Notes"));
    EXPECT_EQ(InventoryCountDocument::reportFileName(r), QString("inventory_2024-03-05 10:00.pdf"));
}

}  // namespace
