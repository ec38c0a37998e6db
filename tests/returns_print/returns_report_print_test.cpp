/*
 * Feeds register rows and saved returns to the two print functions and checks the text, page
 * width, file name and barcode of the PDF that comes out. A print call answers an empty string
 * when it worked, and the recorder in out then holds the new paper as the last entry of shares,
 * which the checks read before the next print call. Language and the paper_size preference are
 * shared settings that stay in force for later prints of the same test, so the order of steps
 * inside a test matters.
 */
#include "returns_print_fixture.h"

#include "data/data_source/local/returns/returns_register_rows.h"
#include "documents/returns_print/returns_print.h"

#include <QRegularExpression>

// The returns list report and the details printout, from the rows the
// registers hand over.
class ReturnsReportPrintTest : public ReturnsPrintTest {
protected:
    // A null method is a row without one.
    static ReturnRegisterRow listRow(qint64 id, qint64 invoice, const QString& createdAt, double amount,
                                     const QString& method) {
        ReturnRegisterRow r;
        r.id = id;
        r.finalReturnAmount = amount;
        r.refundMethod = method;
        r.createdAt = createdAt;
        r.originalInvoiceNumber = invoice;
        return r;
    }
};

TEST_F(ReturnsReportPrintTest, ListReportShowsRowsTotalsAndFiltersOnA4AndRoll) {
    // An empty list still gives a whole report.
    ASSERT_EQ(printReturnsList(false, {}, {.period = "all", .refundMethod = "all", .search = ""}), "");
    ASSERT_EQ(out->shares.size(), 1);
    // The name is checked at its two ends because the part between them changes from one printing
    // to the next.
    EXPECT_TRUE(out->shares[0].name.startsWith("Sales_Return_Invoices_Report_"));
    EXPECT_TRUE(out->shares[0].name.endsWith(".pdf"));
    QString t = lastText();
    EXPECT_TRUE(t.contains("Number of Invoices: 0")) << t.toStdString();
    EXPECT_TRUE(t.contains("0.00"));
    // Both choices at "all" count as no filter, so one line says so in place of a line per filter.
    EXPECT_TRUE(t.contains("• All Invoices (No Filters)"));
    QString why;
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "Return Number"),
                                 {"#", "Return Number", "Returned Invoice", "Date", "Amount", "Refund Method"}, &why))
        << why.toStdString();

    // The first row has no refund method; the second has a time that cannot be parsed and an
    // amount of 0. The total is therefore 57.5 + 0 = 57.50, and it is the count of 2 that shows
    // the second row was included.
    const QList<ReturnRegisterRow> rows{listRow(9, 4, "2025-03-07T10:20:30.500000", 57.5, QString()),
                                        listRow(8, 3, "not a time", 0, "Cash")};
    // The filters are only described on the paper, not applied to the rows again: row 9 has no
    // method, yet it is still printed and counted under the "Cash" filter.
    const ReturnsListFilters filters{.period = "week", .refundMethod = "Cash", .search = "12"};
    ASSERT_EQ(printReturnsList(true, rows, filters), "");
    EXPECT_TRUE(out->shares.last().name.startsWith("Purchase_Return_Invoices_Report_"));
    t = lastText();
    EXPECT_TRUE(PdfText::inOrder(t, {"• Date Filter: week", "• Refund Method: Cash", "• Invoice Number : 12"}, &why))
        << why.toStdString();
    // The leading 1 is the row's place in the list, #9 the return and #4 the invoice it returns.
    // The A4 page drops the time of day and pads day and month to two digits.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "07/03/2025"), {"1", "#9", "#4", "07/03/2025", "57.50"}, &why))
        << why.toStdString() << t.toStdString();
    // A missing method prints this Arabic text even though the paper is in English.
    EXPECT_TRUE(PdfText::lineWith(t, "#9").contains(QStringLiteral("غير محدد")));
    EXPECT_TRUE(PdfText::lineWith(t, "#8").contains("0.00")) << "a row the register read as 0 prints 0.00";
    EXPECT_TRUE(PdfText::lineWith(t, "Grand Total").contains("57.50")) << t.toStdString();
    EXPECT_TRUE(PdfText::lineWith(t, "Number of Invoices: 2").contains("57.50"));

    // The roll: day/month/year without zeros, and an unreadable time printed as stored.
    prefs().setString("paper_size", "حراري");
    // Same rows and filters as before, so differences from the A4 page come from the paper size
    // alone.
    ASSERT_EQ(printReturnsList(true, rows, filters), "");
    t = lastText();
    // Points are 1/72 inch, so 164.41 / 72 x 25.4 gives a roll 58 mm wide.
    EXPECT_NEAR(PdfText::pageSizePoints(out->shares.last().pdf).width(), 164.41, 0.5);
    EXPECT_TRUE(t.contains("7/3/2025")) << t.toStdString();
    EXPECT_FALSE(t.contains("07/03/2025"));
    EXPECT_TRUE(t.contains("not a time"));
    EXPECT_TRUE(t.contains("57.50"));
}

TEST_F(ReturnsReportPrintTest, DetailsPrintoutReadsTheStoredReturnAndItsFallbacks) {
    // Four boxes are bought at 46 and 2.5 of them go back without tax, so the line, the net and
    // the final amount are all 2.5 x 46 = 115.
    const qint64 invoice = purchaseInvoice({{tea, "Tea", 4, 46, "box"}}, {.party = addSupplier(0)});
    const QString id = saveReturn(true, invoice, {item(lineIds[0], "Tea", 2.5, 46)}, 115);
    // The stored return with its times and choices as an older row may hold them.
    SavedReturn info = saved(true, id);
    // These changes touch the copy in memory, not the stored row. printReturnDetails takes the
    // record itself, so the changed values are the ones that reach the paper.
    info.originalInvoiceDate = "2025-03-05T09:07:44.123";
    info.createdAt = "2025-03-07T10:20:30.500000";
    info.refundMethod = QString();
    info.returnReason = QString();
    info.notes = QString();
    ASSERT_EQ(info.lines.size(), 1);
    EXPECT_EQ(info.lines[0].productName, "Tea");
    EXPECT_EQ(info.lines[0].unit, "box");
    EXPECT_DOUBLE_EQ(info.lines[0].returnQuantity, 2.5);
    EXPECT_DOUBLE_EQ(info.lines[0].unitPrice, 46);
    EXPECT_DOUBLE_EQ(info.lines[0].returnAmount, 115);
    ASSERT_EQ(printReturnDetails(info), "");
    // The number follows the word directly, with no underscore: return 5 would give
    // Purchase_Return_Invoice5.pdf.
    EXPECT_EQ(out->shares.last().name, QStringLiteral("Purchase_Return_Invoice%1.pdf").arg(id));
    QString t = lastText();
    QString why;
    // The paper printed when the return was made, the same from its register:
    // the return's own time, the supplier named, a choice not given as "Not Specified".
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "Tea"), {"1", "Tea", "box", "2.5", "46.00", "115.00"}, &why))
        << why.toStdString() << t.toStdString();
    // Times are cut to the minute, not rounded: 09:07:44.123 prints as 09:07. The purchase paper
    // writes the returned invoice's number without a colon, unlike the sale paper checked further
    // down.
    EXPECT_TRUE(PdfText::inOrder(t, {"Purchase Return Invoice", "Invoice Number : " + id,
                                     "Returned Invoice Number " + QString::number(invoice), "Date : 2025-03-07 10:20",
                                     "Returned Invoice Date: 2025-03-05 09:07", QStringLiteral("Supplier : مورد"),
                                     "Payment Method : Not Specified", "Return Reason: Not Specified"},
                                 &why))
        << why.toStdString() << t.toStdString();
    EXPECT_TRUE(t.contains("Notes: No notes"));
    EXPECT_TRUE(PdfText::lineWith(t, "Net").contains("115.00")) << "the final line has two decimals";
    // Needs the zbarimg program on the machine; without it symbolOf gives an empty string and this
    // check fails.
    EXPECT_EQ(symbolOf(out->shares.last().pdf, "code39"), id);

    // The roll: the amount with two decimals, the quantity as it reads, the fallback for the reason.
    prefs().setString("paper_size", "حراري");
    ASSERT_EQ(printReturnDetails(info), "");
    t = lastText();
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "115.00"), {"2.5", "115.00"})) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Not Specified")));
    EXPECT_TRUE(t.contains("2025-03-07 10:20")) << t.toStdString();

    // Server details without a return make no record, and say so.
    EXPECT_EQ(SavedReturn::fromServerDetails(true, {}).error, "Return invoice not found");
    EXPECT_FALSE(SavedReturn::fromServerDetails(true, {}).record.has_value());
}

TEST_F(ReturnsReportPrintTest, LongReportsRepeatTheirHeaderAndArabicNamesKeepTheirForm) {
    setLanguage("ar");
    QList<ReturnRegisterRow> rows;
    // Sixty rows of 2 make a total of 120.00. No single row prints that amount, so finding it on a
    // page proves the heading totals are there.
    for (int i = 1; i <= 60; ++i) rows.append(listRow(i, 100 + i, "2025-03-07 09:05:00", 2, "نقدي"));
    ASSERT_EQ(printReturnsList(false, rows, {}), "");
    const QString name = out->shares.last().name;
    // The Arabic sales name runs straight into its digits, while the purchases name below has an
    // underscore before them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^تقرير_فواتير_مسترجع_مبيعات\\d+\\.pdf$")).match(name).hasMatch())
        << name.toStdString();
    const QStringList pages = PdfText::pages(out->shares.last().pdf);
    // With a single page the loop below would prove nothing about repeated headings.
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages) EXPECT_TRUE(page.contains("120.00")) << "count and total head every page";

    // One row is enough here, since only the file name is checked.
    ASSERT_EQ(printReturnsList(true, rows.mid(0, 1), {}), "");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^تقرير_فواتير_مسترجع_مشتريات_\\d+\\.pdf$"))
                    .match(out->shares.last().name)
                    .hasMatch());
}

// Adds nothing to its base; it gives the tests below a suite name of their own with the same
// set-up.
class AfterWeekOne : public ReturnsReportPrintTest {};

// The report names a stored refund method, a key included, in the paper's
// language, in its rows and in the applied filter.
TEST_F(AfterWeekOne, TheListReportNamesEachRefundMethodInThePapersLanguage) {
    // One method is stored as a key and two as Arabic text, so both kinds of stored value go
    // through the translation.
    const QList<ReturnRegisterRow> rows{listRow(71, 4, "2025-03-07T10:20:30", 5, "cash"),
                            listRow(72, 4, "2025-03-07T10:20:30", 5, QStringLiteral("رصيد عميل")),
                            listRow(73, 4, "2025-03-07T10:20:30", 5, QStringLiteral("تحويل بنكي"))};
    ASSERT_EQ(printReturnsList(true, rows, {.refundMethod = "cash"}), "");
    QString t = lastText();
    EXPECT_TRUE(t.contains("• Refund Method: Cash")) << t.toStdString();
    EXPECT_TRUE(PdfText::lineWith(t, "#71").contains("Cash")) << t.toStdString();
    // The same stored text, رصيد عميل, depends on the side: supplier credit on a purchase return,
    // customer credit on a sales return.
    EXPECT_TRUE(PdfText::lineWith(t, "#72").contains("Supplier credit")) << t.toStdString();
    EXPECT_TRUE(PdfText::lineWith(t, "#73").contains("Bank transfer")) << t.toStdString();
    ASSERT_EQ(printReturnsList(false, rows, {}), "");
    EXPECT_TRUE(PdfText::lineWith(lastText(), "#72").contains("Customer credit")) << lastText().toStdString();

    setLanguage(QStringLiteral("ar"));
    ASSERT_EQ(printReturnsList(false, rows, {}), "");
    t = lastText();
    EXPECT_TRUE(PdfText::lineWith(t, "#71").contains(QStringLiteral("نقدي"))) << t.toStdString();
    // The comparison is case-sensitive, so this catches the raw key reaching the paper
    // untranslated.
    EXPECT_FALSE(t.contains("cash")) << t.toStdString();
}

// A sale written on the Arabic screen returned and printed in English: the
// papers name its item and unit as the catalogue does in English, and write
// the return's number after its sign.
TEST_F(AfterWeekOne, EnglishReturnPapersNameTheItemInEnglishAndSignTheNumberFirst) {
    // The Arabic name and unit are stored with the sale and again with the return, so the English
    // words on the papers cannot come from those stored texts.
    const qint64 invoice = saleInvoice({{tea, QStringLiteral("شاي"), 2, 10, QStringLiteral("علبة")}});
    const QString id = saveReturn(false, invoice, {item(lineIds[0], QStringLiteral("شاي"), 1, 10)}, 10);
    ASSERT_EQ(printStored(false, id), "");
    QString t = lastText();
    EXPECT_TRUE(PdfText::lineWith(t, "Tea").contains("box")) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("شاي"))) << t.toStdString();

    // The second paper takes the loaded record, whereas printStored above was given just the
    // number; both routes must translate the item.
    ASSERT_EQ(printReturnDetails(saved(false, id)), "");
    t = lastText();
    EXPECT_TRUE(t.contains("Invoice Number : " + id)) << t.toStdString();
    EXPECT_TRUE(t.contains("Returned Invoice Number : " + QString::number(invoice))) << t.toStdString();
    EXPECT_TRUE(PdfText::lineWith(t, "Tea").contains("box")) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("شاي"))) << t.toStdString();
}
