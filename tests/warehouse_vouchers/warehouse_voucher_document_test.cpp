#include "voucher_print_stand_in.h"

#include "core/constant/settings_keys.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "documents/warehouse_vouchers/warehouse_voucher_printer.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

namespace {

// The id simply repeats the code, and the Arabic name is the same for every line, so lines are
// told apart by code or English name.
TransactionItemModel voucherLine(const QString& code, const QString& nameEn, double quantity) {
    TransactionItemModel l;
    l.itemId = code;
    l.itemCode = code;
    l.itemNameAr = QStringLiteral("صنف");
    l.itemNameEn = nameEn;
    l.quantity = quantity;
    return l;
}

WarehouseTransactionModel voucherOf(const QString& type, QList<TransactionItemModel> lines,
                                    std::optional<QString> notes = std::nullopt) {
    WarehouseTransactionModel v;
    v.type = type;
    // Any type other than "in" gets the out number.
    v.invoiceNumber = type == "in" ? "IN-0042" : "OUT-0007";
    v.date = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    v.items = std::move(lines);
    v.notes = std::move(notes);
    return v;
}

class WarehouseVoucherDocumentTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // Registered under the PrintOutput interface, where the printer's requests arrive; the
        // cast back gives the test access to the recorded ones.
        out = static_cast<VoucherPrintStandIn*>(Services::put<PrintOutput>(new VoucherPrintStandIn, true));
    }
    // The date is handed over as finished text, so the document's own date in voucherOf does not
    // decide what is printed.
    static QByteArray pdfOf(const WarehouseTransactionModel& v, bool arabic, std::optional<QString> branch = std::nullopt) {
        return WarehouseVoucherDocument::build(v, {arabic, std::move(branch), "5/3/2024"}).toPdf();
    }
    VoucherPrintStandIn* out = nullptr;
};

TEST_F(WarehouseVoucherDocumentTest, HeadingsQuantitiesAndRowNumberAtTheStartInBothLanguages) {
    const auto v = voucherOf("in", {voucherLine("ABC-0001", "Rice", 2.5), voucherLine("ABC-0002", "Sugar", 5)});
    for (const bool arabic : {true, false}) {
        const QByteArray pdf = pdfOf(v, arabic);
        ASSERT_EQ(PdfText::pageCount(pdf), 1);
        const QString text = PdfText::text(pdf);
        EXPECT_TRUE(text.contains("IN-0042")) << arabic;
        EXPECT_TRUE(text.contains("5/3/2024")) << arabic;
        const QString riceLine = PdfText::lineWith(text, "ABC-0001");
        EXPECT_TRUE(riceLine.contains("2.5")) << riceLine.toStdString();
        // A whole quantity prints without a decimal: 5 stays "5", while 2.5 keeps its fraction.
        EXPECT_FALSE(PdfText::lineWith(text, "ABC-0002").contains("5.0"));
        // The row number stands at the page's start edge: the right in Arabic, the left in English.
        const QRectF hash = PdfText::boxOf(pdf, "#");
        const QRectF code = PdfText::boxOf(pdf, "ABC-0001");
        ASSERT_FALSE(hash.isNull());
        if (arabic) {
            EXPECT_GT(hash.left(), code.right());
            // Standing beyond the code column is not enough; the fixed bound also ties the row
            // number to the edge of the page.
            EXPECT_GT(hash.left(), 480);
        } else {
            EXPECT_LT(hash.right(), code.left());
            EXPECT_LT(hash.right(), 115);
        }
        // This voucher has no notes at all, so the notes heading must be missing in either
        // language.
        EXPECT_FALSE(text.contains(arabic ? "ملاحظات" : "Notes"));
    }
    QString why;
    EXPECT_TRUE(PdfText::inOrder(PdfText::text(pdfOf(v, false)), {"#", "Code", "Name", "Qty"}, &why)) << why.toStdString();
    const QByteArray arabicPdf = pdfOf(v, true);
    // The Arabic table is mirrored: the code lies to the right of the quantity, where the English
    // order runs from # to Qty.
    EXPECT_GT(PdfText::boxOf(arabicPdf, "ABC-0001").left(), PdfText::boxOf(arabicPdf, "2.5").right());
}

TEST_F(WarehouseVoucherDocumentTest, HeaderColoursFollowTheTypeAndBlankNotesStillPrint) {
    const QColor inFill(200, 230, 201), outFill(255, 224, 178);
    const QImage in = PdfText::render(pdfOf(voucherOf("in", {voucherLine("A-1", "Rice", 1)}), false));
    const QImage outImage = PdfText::render(pdfOf(voucherOf("out", {voucherLine("A-1", "Rice", 1)}, "   "), false));
    // Each fill must cover a real area in its own type's document and be wholly absent from the
    // other's.
    EXPECT_GT(PdfText::pixelsNear(in, inFill, 4), 1000);
    EXPECT_EQ(PdfText::pixelsNear(in, outFill, 4), 0);
    EXPECT_GT(PdfText::pixelsNear(outImage, outFill, 4), 1000);
    EXPECT_EQ(PdfText::pixelsNear(outImage, inFill, 4), 0);
    // Three spaces count as notes: the box and its heading are drawn, unlike for a voucher without
    // notes.
    EXPECT_GT(PdfText::pixelsNear(outImage, QColor(245, 245, 245), 2), 100);  // the notes box of blanks
    EXPECT_TRUE(PdfText::text(pdfOf(voucherOf("out", {voucherLine("A-1", "Rice", 1)}, "   "), false)).contains("Notes:"));
    EXPECT_TRUE(PdfText::text(pdfOf(voucherOf("in", {voucherLine("A-1", "Rice", 1)}, "رف 3"), true, "الفرع الأول"))
                    .contains(txt("1578")));
}

TEST_F(WarehouseVoucherDocumentTest, LongVoucherRunsOntoFurtherPagesWithEveryLine) {
    QList<TransactionItemModel> lines;
    // Padded to four digits, so 7 becomes ABC-0007 and no code is the beginning of another when
    // the text is searched.
    for (int i = 1; i <= 60; ++i) lines.append(voucherLine(QString("ABC-%1").arg(i, 4, 10, QChar('0')), "Item", i));
    const QByteArray pdf = pdfOf(voucherOf("in", lines), true);
    const QStringList pages = PdfText::pages(pdf);
    // The table continues (heading repeated) instead of losing lines.
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i) {
        // pdftotext spaces the mixed-direction footer its own way; the words and order are what count.
        QString page = pages[i];
        // With the spaces gone, the footer of page 1 of 2 reads as one unbroken run of word,
        // number, word, number.
        page.remove(' ');
        EXPECT_TRUE(page.contains(QString("صفحة%1من%2").arg(i + 1).arg(pages.size()))) << i;
        EXPECT_TRUE(pages[i].contains("الكمية")) << i;
    }
    const QString all = pages.join('\n');
    QStringList codes;
    for (int i = 1; i <= 60; ++i) codes.append(QString("ABC-%1").arg(i, 4, 10, QChar('0')));
    QString why;
    // The pages are joined first, so a line lost at a page break or printed out of turn fails
    // here.
    EXPECT_TRUE(PdfText::inOrder(all, codes, &why)) << why.toStdString();
}

TEST_F(WarehouseVoucherDocumentTest, ShareOrDialogAndOnlySuccessfulPrintsAreReported) {
    WarehouseVoucherPrinter printer;
    const auto v = voucherOf("out", {voucherLine("A-1", "Rice", 2.5)});
    printer.printTransactionInvoice(v, {false, std::nullopt, "5/3/2024"});
    // With auto print not switched on in this test, the voucher goes to the share sheet.
    ASSERT_EQ(out->shared.size(), 1);
    EXPECT_EQ(out->shared[0].fileName, "transaction_OUT-0007.pdf");
    EXPECT_TRUE(PdfText::text(out->shared[0].pdf).contains("2.5"));
    EXPECT_TRUE(printer.printing());
    // The first request has not been released, so printing() is still true and the second call
    // must leave pending at one.
    printer.printTransactionInvoice(v, {});  // busy: nothing more starts
    EXPECT_EQ(out->pending.size(), 1);
    ASSERT_TRUE(out->release(PrintOutcome{}));
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1586"));

    // Switching the preference on sends the same call to the print dialog instead; the printer
    // object is not rebuilt for it.
    prefs().setBool(SettingsKeys::autoPrint, true);
    dialogs->clear();
    printer.printTransactionInvoice(v, {});
    ASSERT_EQ(out->dialogPdfs.size(), 1);
    ASSERT_TRUE(out->release(PrintOutcome::cancel()));
    EXPECT_EQ(dialogs->count(), 0);  // a cancelled dialog printed nothing
    EXPECT_FALSE(printer.printing());

    printer.printTransactionInvoice(v, {});
    // A failure is reported with its reason after the message and, like success and cancel, ends
    // the busy state.
    ASSERT_TRUE(out->release(PrintOutcome::failure("offline")));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1584") + ": offline");
    EXPECT_FALSE(printer.printing());
}

}  // namespace
