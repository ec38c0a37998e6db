/*
 * Follows a cleared invoice from its stored XML to the printed page. The parser is first tested
 * alone on XML built by clearedXml(); then the same XML is stored with an invoice, printed by
 * clicking through the invoices screen, and caught as a PDF by a recorder put in place of the
 * print output. The PDF is read back both as text and through its QR code, so the checks cover
 * what a customer would hold. A print that fails comes first, to show that the next one still
 * works.
 */
#include "einvoice_screens_fixture.h"
#include "core/functions/app_clock.h"

#include "documents/print/print_output.h"
#include "documents/zatca_print/zatca_cleared_invoice_print.h"
#include "screen/local_screen/zatca/zatca_invoices_screen_local.h"
#include "support/pdf_text.h"
#include "widget/general/custom_data_table.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Prefixes other than cbc/cac on purpose: names are found by namespace.
QString clearedXml(const QString& lines, bool buyer = true, const QString& percent = "15") {
    // The lines go in as given, so a caller can pass none, a good one or a damaged one. Without a
    // buyer the whole customer party is left out, not left empty.
    QString x = R"(<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
         xmlns:b="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
         xmlns:a="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2">
  <b:UUID>3cf5ee18-ee25-44ea-a444-2c37ba7f28be</b:UUID>
  <b:IssueDate>2026-03-14</b:IssueDate>
  <b:IssueTime>09:05:07</b:IssueTime>
  <a:AccountingSupplierParty><a:Party><a:PartyTaxScheme><b:CompanyID>300000000000003</b:CompanyID></a:PartyTaxScheme>
    <a:PartyLegalEntity><b:RegistrationName>Elite Store</b:RegistrationName></a:PartyLegalEntity></a:Party></a:AccountingSupplierParty>
)";
    if (buyer)
        x += R"(  <a:AccountingCustomerParty><a:Party><a:PartyTaxScheme><b:CompanyID>311111111111113</b:CompanyID></a:PartyTaxScheme>
    <a:PartyLegalEntity><b:RegistrationName>Buyer Co</b:RegistrationName></a:PartyLegalEntity></a:Party></a:AccountingCustomerParty>
)";
    x += QString(R"(  <a:TaxTotal><b:TaxAmount currencyID="SAR">15.00</b:TaxAmount>
    <a:TaxSubtotal><a:TaxCategory><b:Percent>%1</b:Percent></a:TaxCategory></a:TaxSubtotal></a:TaxTotal>
  <a:LegalMonetaryTotal><b:PayableAmount currencyID="SAR">115.00</b:PayableAmount></a:LegalMonetaryTotal>
)").arg(percent);
    // Appended after arg() has run, so a percent sign in the lines is never taken for a
    // placeholder.
    x += lines + "</Invoice>";
    return x;
}

// The amounts agree with the totals above: 2 x 50.00 = 100.00, and with 15.00 of tax that makes
// the payable 115.00.
const QString kLine = R"(<a:InvoiceLine><b:InvoicedQuantity>2.000000</b:InvoicedQuantity><b:LineExtensionAmount>100.00</b:LineExtensionAmount>
  <a:TaxTotal><b:TaxAmount>15.00</b:TaxAmount></a:TaxTotal><a:Item><b:Name>Coffee</b:Name></a:Item>
  <a:Price><b:PriceAmount>50.00</b:PriceAmount></a:Price></a:InvoiceLine>
)";

// Reads the QR code of the PDF's first page by drawing it to a PNG and running zbarimg on it. If
// the tool is absent, runs too long or finds no code, the result is an empty string and the
// caller's check on the content fails. The image goes away with the temporary folder on return.
QString qrOf(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString png = dir.filePath("page.png");
    PdfText::render(pdf, 0, 4.0).save(png);
    QProcess z;
    // All kinds of code are switched off first and QR alone is switched on again, so no other
    // pattern on the page can be read as a barcode.
    z.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png});
    z.waitForFinished(20000);
    return QString::fromUtf8(z.readAllStandardOutput()).trimmed();
}

// Answers each request at once with a default outcome and shows no dialog. Only printWithDialog()
// records, so the size of pdfs counts the prints that took that way.
class DialogRecorder : public PrintOutput {
public:
    void share(const QByteArray&, const QString&, Done done) override { done(PrintOutcome{}); }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        // The PDF is made and stored before done() is called, so whatever done() sets off already
        // finds it in the list.
        pdfs.append(document.toPdf());
        titles.append(document.title);
        done(PrintOutcome{});
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override { done(PrintOutcome{}); }
    // Filled together with titles: the same index means the same print.
    QList<QByteArray> pdfs;
    QStringList titles;
};

TEST(EInvoiceClearedXml, ReadsByNamespaceWhateverThePrefix) {
    const ZatcaClearedInvoiceData d = ZatcaClearedInvoicePrint::parseXmlInvoice(clearedXml(kLine));
    EXPECT_EQ(d.sellerName, "Elite Store");
    EXPECT_EQ(d.sellerVat, "300000000000003");
    EXPECT_EQ(d.buyerName, "Buyer Co");
    EXPECT_EQ(d.totalAmount, "115.00");
    EXPECT_EQ(d.taxAmount, "15.00") << "the invoice-level tax, before the lines'";
    ASSERT_EQ(d.lines.size(), 1);
    EXPECT_EQ(d.lines[0].qty, "2.000000");
    EXPECT_EQ(d.lines[0].price, "50.00");
    EXPECT_EQ(d.lines[0].name, "Coffee");

    // A missing buyer is no error: the name falls back to the cash customer and the VAT number to
    // "-". Having no lines is accepted as well.
    const ZatcaClearedInvoiceData cash = ZatcaClearedInvoicePrint::parseXmlInvoice(clearedXml({}, false));
    EXPECT_EQ(cash.buyerName, "عميل نقدي");
    EXPECT_EQ(cash.buyerVat, "-");
    EXPECT_TRUE(cash.lines.isEmpty());

    // A line without its price is refused, unlike a missing buyer. The removal works on a copy,
    // since remove() changes the string in place; the pattern matches because the price element
    // stands on one line of text.
    EXPECT_THROW(ZatcaClearedInvoicePrint::parseXmlInvoice(clearedXml(QString(kLine).remove(QRegularExpression("<a:Price>.*</a:Price>")))),
                 ZatcaClearedReadError);
    EXPECT_THROW(ZatcaClearedInvoicePrint::parseXmlInvoice("<Invoice><unclosed>"), ZatcaClearedReadError);
    EXPECT_EQ(ZatcaClearedInvoicePrint::taxLabel(d), "(15%)");
    // The label follows the Percent element and is not worked out from the amounts: this XML still
    // has 15.00 of tax, yet the label says 5%.
    EXPECT_EQ(ZatcaClearedInvoicePrint::taxLabel(ZatcaClearedInvoicePrint::parseXmlInvoice(clearedXml(kLine, true, "5"))), "(5%)");
}

class EInvoiceClearedPrintTest : public EInvoiceScreensTest {
protected:
    // The base set-up runs first, as dialogs is used here. The cast is valid because the object
    // put in is the DialogRecorder made on the same line.
    void SetUp() override {
        EInvoiceScreensTest::SetUp();
        recorder = static_cast<DialogRecorder*>(Services::put<PrintOutput>(new DialogRecorder, true));
        dialogs->setAutoAnswer(true);
    }
    // Stores the invoice as sent, then adds the XML as base64 of its UTF-8 bytes. Base64 is plain
    // ASCII, so fromLatin1() loses nothing. The time is taken at each call, so an invoice stored
    // later is the newer one.
    void storeCleared(const QString& id, const QString& xml) {
        storeInvoice(id, "sent", 100, 15, AppClock::now());
        exec("UPDATE zatca_invoices SET clearedInvoice = ? WHERE invoiceId = ?", {QString::fromLatin1(xml.toUtf8().toBase64()), id});
    }
    // Clicks the row, then looks for the button again on each pass until it is visible, as it may
    // not exist right after the click. The result is null when no button of that name was found,
    // which callers assert on.
    QPushButton* openCard(ZatcaInvoicesScreenLocal* s, int row, const char* button) {
        WindowInput::click(s->table()->viewport(), s->table()->visualRect(s->table()->model()->index(row, 0)).center());
        QPushButton* b = nullptr;
        waitFor([&] {
            b = s->findChild<QPushButton*>(QString::fromLatin1(button));
            return b && b->isVisible();
        });
        return b;
    }
    DialogRecorder* recorder = nullptr;
};

TEST_F(EInvoiceClearedPrintTest, PrintsTheTaxInvoiceFromTheXmlAndAFailureLeavesTheNextPrintWorking) {
    // INV-1 has neither buyer nor lines but is valid; INV-2 has a line that cannot be read.
    storeCleared("INV-1", clearedXml({}, false));
    storeCleared("INV-2", clearedXml(QString(kLine).remove(QRegularExpression("<a:Price>.*</a:Price>"))));
    openWindow();
    window->open(QStringLiteral("/localZatcaInvoices"));
    auto* s = window->page<ZatcaInvoicesScreenLocal>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitFor([s] { return s->table()->rowCount() == 2; }));

    // Newest first: INV-2 (a line without a price) fails with a message.
    QPushButton* print = openCard(s, 0, "zatcaPrintCleared");
    ASSERT_TRUE(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return dialogs->lastRequest().message.startsWith("Failed to print invoice: "); }));
    EXPECT_TRUE(recorder->pdfs.isEmpty());

    print = openCard(s, 1, "zatcaPrintCleared");
    ASSERT_TRUE(print);
    WindowInput::click(print);
    ASSERT_TRUE(waitFor([&] { return recorder->pdfs.size() == 1; }));
    EXPECT_EQ(recorder->titles.last(), "ZATCA_Invoice_INV-1.pdf");
    EXPECT_EQ(dialogs->lastRequest().message, "Invoice prepared for printing");
    const QString text = PdfText::text(recorder->pdfs.last());
    EXPECT_TRUE(text.contains("لا توجد بنود في الفاتورة")) << text.toStdString();
    EXPECT_TRUE(text.contains("عميل نقدي"));
    // This XML has no 100.00 in it, as its lines are left out; the figure equals 115.00 less
    // 15.00.
    EXPECT_TRUE(text.contains("100.00"));
    EXPECT_TRUE(text.contains("115.00"));
    // pdftotext turns "(15%)" around in the right-to-left line.
    const QString taxLine = PdfText::lineWith(text, "الضريبة ");
    EXPECT_TRUE(taxLine.contains("%15") || taxLine.contains("15%")) << taxLine.toStdString();
    // The QR's tag 3 is IssueDate "T" IssueTime as written.
    const QByteArray tlv = QByteArray::fromBase64(qrOf(recorder->pdfs.last()).toLatin1());
    // Tag 3 is followed by its length: 0x13 is 19, that is 10 characters of date, the "T" and 8 of
    // time. The two parts are joined with + because a hex escape would swallow the digits "2026"
    // that follow it.
    EXPECT_TRUE(tlv.contains(QByteArray("\x03\x13") + "2026-03-14T09:05:07")) << tlv.toHex().toStdString();

    // View XML: the text as stored, Copy XML puts it on the clipboard.
    QPushButton* view = s->findChild<QPushButton*>("zatcaViewXml");
    ASSERT_TRUE(view);
    WindowInput::click(view);
    QPushButton* copy = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Searched among all widgets of the application and not only under the page, so it is
        // found in whatever window it appears.
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "zatcaCopyXml" && w->isVisible()) copy = qobject_cast<QPushButton*>(w);
        return copy != nullptr;
    }));
    WindowInput::click(copy);
    EXPECT_EQ(QApplication::clipboard()->text(), clearedXml({}, false));
}

}  // namespace
