/*
 * Saves returns against sale and purchase invoices, prints them, and checks the text, barcode and
 * QR tags read back from the resulting PDFs. The recorder behind out keeps shared files, dialog
 * prints and direct prints in separate lists, and the auto_print and printer_configured
 * preferences decide which list a print lands in. An invoice has to be written before its return,
 * because the returned items refer to its lines through lineIds. Printing reports an error either
 * as the returned text or through a PrintOutcome callback, and an empty text means no error.
 */
#include "documents/print/print_output.h"
#include "returns_print_fixture.h"

#include "controller/returns/return_invoice_print_step.h"
#include "documents/returns_print/returns_print.h"

#include <QDateTime>
#include <QPrinter>
#include <QRegularExpression>

// The return invoice read back from the PDF the output step received.
class ReturnInvoicePrintTest : public ReturnsPrintTest {};

// Only the lines the return gave back are listed; the invoice's other lines are no part of it.
TEST_F(ReturnInvoicePrintTest, A4ListsTheReturnedLinesWithTheSavedFiguresAndOneQrPerReturn) {
    const qint64 customer = addCustomer(0);
    // "Big" is the same product as "Tea" on another line, so a paper that picked its lines by
    // product instead of by returned line would wrongly show it.
    const qint64 invoice = saleInvoice({{tea, "Tea", 2, 10.40, "box"}, {cup, "Cup", 3, 3, "piece"}, {tea, "Big", 1, 5, ""}},
                                       {.party = customer, .taxPercent = 15, .taxAmount = 5.37});
    // The return's own figures are 10.40 + 1.56 tax = 11.96; the invoice's tax of 5.37 must not
    // reach the paper.
    const QString id = saveReturn(false, invoice, {item(lineIds[0], "Tea", 1, 10.40)}, 11.96, 15);
    // The stored time has microseconds, while the QR time expected below stops at milliseconds:
    // .123456 becomes .123.
    setCreatedAt(false, id, "2025-03-07T09:05:09.123456");

    ASSERT_EQ(printStored(false, id), "");
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_EQ(out->shares[0].name, QStringLiteral("Sales Return Invoice%1.pdf").arg(id));
    // A4 is 210 mm wide, and 210 × 72 / 25.4 = 595.28 points.
    EXPECT_NEAR(PdfText::pageSizePoints(out->shares[0].pdf).width(), 595.28, 0.5) << "no paper_size: A4";
    const QString t = lastText();
    // The English page runs left to right: #, Item, Unit, Quantity, Price, Total.
    QString why;
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "Quantity"), {"#", "Item", "Unit", "Quantity", "Price", "Total"}, &why))
        << why.toStdString();
    // One box was returned, so its price and its line total are both 10.40 and the figure has to
    // appear twice in the row.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(t, "Tea"), {"Tea", "box", "1", "10.40", "10.40"}, &why)) << why.toStdString();
    EXPECT_FALSE(t.contains("Cup")) << t.toStdString();
    EXPECT_FALSE(t.contains("Big")) << t.toStdString();
    EXPECT_FALSE(PdfText::lineWith(t, "Subtotal").isEmpty());
    EXPECT_TRUE(PdfText::lineWith(t, "Subtotal").contains("10.40"));
    // The line is found by its figure and not by its label, since "Tax" also occurs in "Customer
    // Tax Number:". Trimming drops the spaces the page layout puts in front.
    EXPECT_TRUE(PdfText::lineWith(t, "1.56").trimmed().startsWith("Tax")) << t.toStdString();
    EXPECT_TRUE(PdfText::lineWith(t, "Net").contains("11.96"));
    EXPECT_TRUE(t.contains("Customer Tax Number:")) << "a taxed invoice names the customer's tax number";
    EXPECT_TRUE(t.contains("3100"));
    EXPECT_TRUE(t.contains("No notes"));

    const QByteArray pdf = out->shares[0].pdf;
    EXPECT_EQ(symbolOf(pdf, "code39"), id);
    // The whole map is compared, so a missing, changed or additional tag fails: seller, VAT
    // number, time, final amount and tax.
    const QMap<int, QString> tags = tagsOf(symbolOf(pdf, "qrcode"));
    // The saved time is local and the code carries UTC; converting it here keeps the test
    // independent of the machine's time zone.
    const QString utc = QDateTime(QDate(2025, 3, 7), QTime(9, 5, 9, 123)).toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "Z";
    // The seller as the shop's sales name it, in Arabic on an English paper too.
    EXPECT_EQ(tags, (QMap<int, QString>{{1, "شركة"}, {2, "300000000000003"}, {3, utc}, {4, "11.96"}, {5, "1.56"}}));

    // The details printout of the same return carries the very same QR code.
    ASSERT_EQ(printReturnDetails(saved(false, id)), "");
    EXPECT_EQ(tagsOf(symbolOf(out->shares.last().pdf, "qrcode")), tags);
}

// Figures as saved, on the invoice and on the details printout alike.
TEST_F(ReturnInvoicePrintTest, BothPrintsShowTheFiguresTheReturnWasSavedWith) {
    struct Case {
        const char* name;
        double taxPercent, taxAmount;
        bool inclusive;
        double quantity, price;
        QStringList a4Shows;   // lines that must be there
        bool taxRow;
        const char* quantityText;
    };
    // In the inclusive case the tax is taken out of the price: 100 / 1.15 = 86.96, which leaves
    // 13.04. The untaxed one gives back 2.5 × 4 = 10.00 and must print the quantity as "2.5",
    // without padding zeros.
    const QList<Case> cases{
        {"inclusive", 15, 13.04, true, 1, 100, {"86.96", "13.04", "100.00"}, true, "1"},
        {"untaxed", 0, 0, false, 2.5, 4, {"10.00"}, false, "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 customer = addCustomer(0);
        const qint64 invoice = saleInvoice({{tea, "Tea", 3, c.price, "box"}},
                                           {.party = customer, .taxPercent = c.taxPercent, .taxAmount = c.taxAmount,
                                            .inclusive = c.inclusive});
        const double total = c.quantity * c.price;
        // With the tax inside the price, or no tax at all, the amount saved is simply quantity ×
        // price: 100 and 10 here.
        const QString id = saveReturn(false, invoice, {item(lineIds[0], "Tea", c.quantity, c.price)},
                                      c.inclusive || !c.taxAmount ? total : total * 1.15, c.taxPercent);
        ASSERT_EQ(printStored(false, id), "");
        const QString a4 = lastText();
        for (const QString& s : c.a4Shows) EXPECT_TRUE(a4.contains(s)) << s.toStdString() << "\n" << a4.toStdString();
        EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(a4, "Tea"), {"Tea", "box", c.quantityText}));
        // Only a line that begins with "Tax" and goes on to a figure counts as the tax row, so
        // "Customer Tax Number:" does not match. Multiline mode lets ^ match at each line start
        // instead of only at the start of the text.
        EXPECT_EQ(a4.contains(QRegularExpression("^\\s*Tax\\s+\\d", QRegularExpression::MultilineOption)), c.taxRow) << a4.toStdString();
        EXPECT_EQ(a4.contains("3100"), c.taxRow) << "the customer's tax number only with tax";
        EXPECT_EQ(symbolOf(out->shares.last().pdf, "qrcode").isEmpty(), !c.taxRow) << "untaxed: an empty QR frame";

        ASSERT_EQ(printReturnDetails(saved(false, id)), "");
        const QString details = lastText();
        for (const QString& s : c.a4Shows) EXPECT_TRUE(details.contains(s)) << s.toStdString() << "\n" << details.toStdString();
        // 86.96 × 0.15 is 13.044, which a double can hold as slightly less and print as 13.04399…;
        // finding those digits would mean the tax was multiplied again while printing.
        EXPECT_FALSE(details.contains("13.04399")) << "the tax is the saved one, never total × rate unrounded";
    }
}

TEST_F(ReturnInvoicePrintTest, RollIsTheSettingsWidthAndTheOutputStepFollowsThePreferences) {
    prefs().setString("paper_size", "حراري");
    prefs().setString("thermal_paper_size", "80mm");
    prefs().setBool("auto_print", true);
    const qint64 invoice = purchaseInvoice({{tea, "Tea", 2, 10.40, "box"}, {cup, "Cup", 3, 3, "piece"}},
                                           {.party = addSupplier(0), .taxPercent = 15, .taxAmount = 4.47});
    const QString id = saveReturn(true, invoice, {item(lineIds[0], "Tea", 1, 10.40)}, 11.96, 15);

    // First auto print: the dialog, offered the 72 mm roll the paper is on; cancelling still marks the printer configured.
    ASSERT_EQ(printStored(true, id), "");
    ASSERT_EQ(out->dialogs.size(), 1);
    // The first 72 is the page width in millimetres, the second the points in an inch: about
    // 204.09 points.
    EXPECT_NEAR(out->dialogs[0].pagePoints.width(), 72 * 72 / 25.4, 0.1);
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
    prefs().setString("thermal_paper_size", "58mm");
    // The first print set this flag, so it has to be cleared for the next one to open the dialog
    // again, this time with the 58 mm roll.
    prefs().setBool("printer_configured", false);
    ASSERT_EQ(printStored(true, id), "");
    ASSERT_EQ(out->dialogs.size(), 2);
    EXPECT_NEAR(out->dialogs[1].pagePoints.width(), 58 * 72 / 25.4, 0.1);
    EXPECT_NEAR(PdfText::pageSizePoints(out->dialogs[1].pdf).width(), 164.41, 0.5);

    // Next: straight to the default printer, on the document's own 58 mm page.
    out->installed = {{"Office", false}, {"Till", true}};
    // The second dialog left printer_configured true, so this print skips the dialog. "Till" is
    // chosen although "Office" stands first, because its flag marks it as the default printer.
    ASSERT_EQ(printStored(true, id), "");
    ASSERT_EQ(out->direct.size(), 1);
    EXPECT_EQ(out->direct[0].name, "Till");
    EXPECT_NEAR(out->direct[0].pagePoints.width(), 164.41, 0.05);
    EXPECT_NEAR(PdfText::pageSizePoints(out->direct[0].pdf).width(), 164.41, 0.5);
    const QString roll = PdfText::text(out->direct[0].pdf);
    EXPECT_TRUE(PdfText::lineWith(roll, "Tax (15%)").contains("1.56")) << roll.toStdString();
    QString why;
    EXPECT_TRUE(PdfText::inOrder(roll, {"Tea", "1", "10.40", "Unit : box"}, &why)) << why.toStdString() << roll.toStdString();
    EXPECT_FALSE(roll.contains("Cup")) << "the line not returned is no part of the roll";
    EXPECT_EQ(symbolOf(out->direct[0].pdf, "code39"), id);

    // Once through a real printer to a file.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("roll.pdf"));
    // Renders the recorded document itself, not its PDF bytes, so the path a real printer takes is
    // covered too.
    ASSERT_TRUE(out->direct[0].document.render(&printer));
    QFile f(dir.filePath("roll.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString printed = PdfText::text(f.readAll());
    EXPECT_TRUE(PdfText::inOrder(printed, {"Returned Invoice", "Unit : box", "11.96"})) << printed.toStdString();

    // No printer at all: the user is told so and offered the PDF; closing
    // the offer is no error.
    out->installed.clear();
    // Earlier requests are dropped so that a count above zero can only mean the offer made by this
    // print.
    dialogs->clear();
    // Success is an empty text, so the start value must be something else; otherwise the wait
    // below could not tell "finished without error" from "not called yet".
    QString doneError = QStringLiteral("not done");
    // The call returns no error at once, while the outcome arrives through the callback after the
    // offer is answered. The callback writes to a local, so the test waits for it before leaving.
    EXPECT_EQ(printStored(true, id, [&](const PrintOutcome& o) { doneError = o.error; }), QString());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() > 0; }));
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
    dialogs->answer(false);
    ASSERT_TRUE(waitFor([&] { return doneError != QStringLiteral("not done"); }));
    EXPECT_EQ(doneError, QString());
}

TEST_F(ReturnInvoicePrintTest, TheEntryPagesPrintStepReportsEveryOutcome) {
    const qint64 invoice = saleInvoice({{tea, "Tea", 2, 10, "box"}});
    const QString id = saveReturn(false, invoice, {item(lineIds[0], "Tea", 1, 10)}, 10);
    // Starts as a failure, so a callback that never runs cannot pass for a success.
    PrintOutcome got = PrintOutcome::failure("not called");
    ReturnInvoicePrintStep::print(ReturnSide::Sales, id, [&](const PrintOutcome& o) { got = o; });
    EXPECT_TRUE(got.ok);
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_EQ(out->shares[0].name, QStringLiteral("Sales Return Invoice%1.pdf").arg(id));

    // No return has this id. The outcome is still a success from the print before, so seeing a
    // failure proves the callback ran again, and the share count shows that no paper went out.
    ReturnInvoicePrintStep::print(ReturnSide::Sales, "999999", [&](const PrintOutcome& o) { got = o; });
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error, "Return invoice not found");
    EXPECT_EQ(out->shares.size(), 1);
}

TEST_F(ReturnInvoicePrintTest, ArabicLongReturnsRepeatTheHeaderOnEveryPage) {
    setLanguage("ar");
    QList<InvoiceLine> many;
    for (int i = 0; i < 45; ++i) many.append({cup, QStringLiteral("كوب %1").arg(i + 1), 1, 3, QStringLiteral("حبة")});
    // 45 lines at 3 make 135, the tax at 15 % is 20.25, and the whole return comes to 155.25.
    const qint64 invoice = saleInvoice(many, {.taxPercent = 15, .taxAmount = 20.25});
    // Every line returned: a return lists only its own lines.
    QVariantList all;
    // The names differ only by number, so each item is tied to its own invoice line by the
    // matching index in lineIds.
    for (int i = 0; i < 45; ++i) all.append(item(lineIds[i], QStringLiteral("كوب %1").arg(i + 1), 1, 3));
    const QString id = saveReturn(false, invoice, all, 155.25, 15);

    ASSERT_EQ(printStored(false, id), "");
    EXPECT_EQ(out->shares.last().name, QStringLiteral("فاتورة مرتجع مبيعات%1.pdf").arg(id));
    const QByteArray pdf = out->shares.last().pdf;
    ASSERT_GE(PdfText::pageCount(pdf), 2);
    // Pages count from 0, so this reads the barcode on the second page; the QR code below is
    // looked for on the last one.
    EXPECT_EQ(symbolOf(pdf, "code39", 1), id) << "the barcode heads every page";
    // Tag 1 in Arabic: its length is the UTF-8 byte count (two bytes a letter).
    const QMap<int, QString> tags = tagsOf(symbolOf(pdf, "qrcode", PdfText::pageCount(pdf) - 1));
    EXPECT_EQ(tags.value(1), QStringLiteral("شركة"));
    EXPECT_EQ(tags.value(4), "155.25");
    EXPECT_EQ(tags.value(5), "20.25");
}
