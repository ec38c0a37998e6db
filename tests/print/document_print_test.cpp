/*
 * Builds quotation data in memory, renders it with DocumentPrintHelper, and reads the PDF back as
 * text to check what a reader of the paper would find. The fixture supplies a quotation of a
 * chosen length and its PDF bytes; the tests change single fields before rendering and then look
 * at lines, pages or counts of a text. The last test takes the other way in: it registers a
 * recording PrintOutput first and then lets printDocument run, so that what reached the dialog can
 * be read.
 */
#include "core/services/service_registry.h"
#include "documents/print/document_print_helper.h"
#include "print_shots.h"
#include "recording_print_output.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QRegularExpression>

namespace {

class DocumentPrintTest : public NavoTest {
protected:
    // Each line is 2 x 45 = 90, so two lines give 180 before tax, 27 tax and 207 in total. Names
    // carry their number ("صنف 1", "صنف 2"), which lets a test look for one particular row. Zero
    // lines leave the list empty and the amounts at 0.
    static DocumentPrintData quotation(int lines) {
        DocumentPrintData d;
        d.title = QStringLiteral("عرض سعر");
        d.number = QStringLiteral("58");
        d.date = QStringLiteral("2026-04-02");
        d.partyCaption = QStringLiteral("العميل");
        d.partyName = QStringLiteral("مؤسسة الفجر");
        for (int i = 1; i <= lines; ++i)
            d.lines.append({QStringLiteral("صنف %1").arg(i), QStringLiteral("حبة"), 2, 45, 90, {}});
        d.taxPercent = 15;
        d.subtotal = 90.0 * lines;
        d.taxAmount = d.subtotal * 0.15;
        d.total = d.subtotal + d.taxAmount;
        d.companyName = QStringLiteral("شركة النور");
        return d;
    }

    // An empty shot name renders without keeping a copy; the tests name a shot only for papers
    // worth looking at.
    static QByteArray pdfOf(const DocumentPrintData& d, const QString& shot = {}) {
        const QByteArray pdf = DocumentPrintHelper::buildDocument(d).toPdf();
        if (!shot.isEmpty()) keepPrintShot(shot, pdf);
        return pdf;
    }
};

}  // namespace

TEST_F(DocumentPrintTest, SummaryRowsFollowDiscountAndRoundedRate) {
    struct Case {
        double rate;
        double discount;
        QString rateText;
        bool discountRow;
    };
    const QList<Case> cases{{15, 0, QStringLiteral("(15%)"), false},
                            {7.5, 0, QStringLiteral("(8%)"), false},
                            {15, 25, QStringLiteral("(15%)"), true}};
    for (const Case& c : cases) {
        DocumentPrintData d = quotation(2);
        // The amounts stay as quotation(2) set them, so the total reads 207.00 in all three cases:
        // the paper prints the total it is given and does not work it out again from the changed
        // rate or discount.
        d.taxPercent = c.rate;
        d.discount = c.discount;
        const QString text = PdfText::text(pdfOf(d, QStringLiteral("quotation")));
        SCOPED_TRACE(text.toStdString());
        // The rate reads as the page shows it, the rounded whole number in its brackets.
        const QString taxLine = PdfText::lineWith(text, QStringLiteral("الضريبة ("));
        EXPECT_TRUE(taxLine.contains(QStringLiteral("الضريبة ") + c.rateText)) << qPrintable(taxLine);
        EXPECT_FALSE(taxLine.contains(QStringLiteral("7.5")));
        EXPECT_EQ(text.contains(QStringLiteral("الخصم")), c.discountRow);
        if (c.discountRow) {
            EXPECT_TRUE(PdfText::lineWith(text, QStringLiteral("الخصم")).contains(QStringLiteral("25.00")));
        }
        EXPECT_TRUE(PdfText::lineWith(text, QStringLiteral("الإجمالي شامل الضريبة")).contains(QStringLiteral("207.00")));
    }
}

TEST_F(DocumentPrintTest, ClassicTableRunsFromTotalAtTheLeftToTheNumberAtTheRight) {
    const QString text = PdfText::text(pdfOf(quotation(1)));
    const QString line = PdfText::lineWith(text, QStringLiteral("صنف 1"));
    QString why;
    EXPECT_TRUE(PdfText::inOrder(line, {QStringLiteral("90.00"), QStringLiteral("45.00"), QStringLiteral("2"),
                                        QStringLiteral("حبة"), QStringLiteral("صنف 1"), QStringLiteral("1")}, &why))
        << qPrintable(why);
    const QString header = PdfText::lineWith(text, QStringLiteral("الكمية"));
    EXPECT_TRUE(PdfText::inOrder(header, {QStringLiteral("الإجمالي"), QStringLiteral("السعر"), QStringLiteral("الكمية"),
                                          QStringLiteral("الوحدة"), QStringLiteral("الصنف"), QStringLiteral("#")}, &why))
        << qPrintable(why);
}

TEST_F(DocumentPrintTest, NoLinesStillCountsZero) {
    const QString text = PdfText::text(pdfOf(quotation(0)));
    const QString count = PdfText::lineWith(text, QStringLiteral("عدد الأصناف"));
    EXPECT_TRUE(count.contains(QStringLiteral("0"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("الكمية")));
}

TEST_F(DocumentPrintTest, ALongDocumentShowsItsPartsOnceAndTheFooterOnEveryPage) {
    // Seventy rows are meant to overflow one page; the assertion on the page count stops the test
    // early if they ever fit on one, as the later checks would then prove little.
    DocumentPrintData d = quotation(70);
    d.notes = QStringLiteral("التسليم بعد أسبوع");
    const QStringList pages = PdfText::pages(pdfOf(d, QStringLiteral("quotation_long")));
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join(QLatin1Char('\n'));
    for (const QString& once : {QStringLiteral("عرض سعر"), QStringLiteral("مؤسسة الفجر"), QStringLiteral("المحاسب"),
                                QStringLiteral("التسليم بعد أسبوع"), QStringLiteral("الإجمالي قبل الضريبة")})
        EXPECT_EQ(all.count(once), 1) << qPrintable(once);
    // The last number is safe to count as plain text: "صنف 7" would be found in the row of 70 as
    // well.
    EXPECT_EQ(all.count(QStringLiteral("صنف 70")), 1);
    // The count of pages is known on the first page already.
    const QRegularExpression pageMark(QStringLiteral("(\\d+)/(\\d+)"));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString footer = PdfText::lineWith(pages.at(p), QStringLiteral("نافو"));
        const QRegularExpressionMatch m = pageMark.match(footer);
        // Fatal, because without a match both captures are empty. On a paper of three pages the
        // marks must read 1/3, 2/3 and 3/3.
        ASSERT_TRUE(m.hasMatch()) << qPrintable(footer);
        EXPECT_EQ(m.captured(1).toInt(), p + 1);
        EXPECT_EQ(m.captured(2).toInt(), pages.size());
    }
    // The signatures close the last page.
    EXPECT_TRUE(pages.last().contains(QStringLiteral("المحاسب")));
}

TEST_F(DocumentPrintTest, EmptyNotesPrintNoNotesLine) {
    DocumentPrintData d = quotation(1);
    // The searched piece leaves out the lam-alef of the heading's word, so the check does not
    // depend on how that ligature reads back.
    EXPECT_FALSE(PdfText::text(pdfOf(d)).contains(QStringLiteral("حظات")));
    d.notes = QStringLiteral("يشمل التركيب");
    EXPECT_TRUE(PdfText::text(pdfOf(d)).contains(QStringLiteral("يشمل التركيب")));
}

TEST_F(DocumentPrintTest, PrintingGoesThroughTheDialog) {
    auto* recorder = static_cast<RecordingPrintOutput*>(Services::put<PrintOutput>(new RecordingPrintOutput, true));
    // Still empty after the call if the callback has not run, so the next assertion also demands
    // an answer before printDocument returns.
    std::optional<PrintOutcome> outcome;
    DocumentPrintHelper::printDocument(quotation(3), [&outcome](const PrintOutcome& o) { outcome = o; });
    ASSERT_TRUE(outcome);
    ASSERT_EQ(recorder->dialogPrints.size(), 1);
    EXPECT_TRUE(recorder->shares.isEmpty());
    EXPECT_TRUE(PdfText::text(recorder->dialogPrints.first().pdf).contains(QStringLiteral("صنف 3")));
}
