/*
 * Prints invoices and lists through the register controller and reads the result back from the
 * PDF: its text, page width and QR records. Rows are written by SQL so that amounts and times are
 * known to the digit. The recording printer keeps shared files, dialog prints and direct prints
 * apart, so a test can tell which way a document went. A controller must be opened before a print,
 * and a print reports its end through a callback that is waited for.
 */
#include "sales_register/register_fixture.h"
#include "core/functions/app_clock.h"

#include "documents/sales_register_print/register_print_output.h"

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>

namespace {

// The TLV records of a QR text: tag -> value.
QMap<int, QByteArray> tlvOf(const QString& base64) {
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QMap<int, QByteArray> out;
    // A record is one tag byte, one length byte and the value, so 4, 6, "115.00" takes 8 bytes.
    // The bound needs both header bytes to be there; a single byte left at the end is ignored.
    for (int i = 0; i + 1 < bytes.size();) {
        // quint8 keeps a byte above 127 from turning negative where char is signed.
        const int tag = quint8(bytes.at(i));
        const int len = quint8(bytes.at(i + 1));
        // A repeated tag replaces the earlier value, and mid() shortens a value that would run
        // past the end.
        out.insert(tag, bytes.mid(i + 2, len));
        i += 2 + len;
    }
    return out;
}

}  // namespace

// Adds an invoice with known amounts and a reprint that hands back the PDF. It opens no controller
// itself: a test seeds its rows first and then calls open().
class RegisterPrintTest : public RegisterTest {
protected:
    // Invoice `id` by SQL with one line (total 23, add-ons 3, quantity 2.5, price 8) and its add-on.
    void invoiceWithLine(qint64 id, double tax, double final, const QString& subType = "cash_payment") {
        // total_amount is the amount before tax: tax 15 and final 115 give 100 at 15 percent. The
        // line is fixed at 2.5 x 8 + 3 = 23 whatever the invoice's totals are, so the two need not
        // add up.
        run("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
            "selected_network_or_cash_payment, created_at, tax_percent) VALUES (?, ?, ?, 0, ?, 'cash', ?, ?, ?)",
            {id, final - tax, tax, final, subType, createdAt.toString(Qt::ISODateWithMs), tax > 0 ? 15 : 0});
        const qint64 lineId = run("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, "
                                  "total_price, unit, addons_price) VALUES (?, ?, 'شاي', 2.5, 8, 23, 'علبة', 3)",
                                  {id, QString::number(tea)})
                                  .lastInsertId()
                                  .toLongLong();
        run("INSERT INTO sales_invoice_addons (invoice_detail_id, addons_name, addons_price, addons_quantity) VALUES (?, 'حليب', 1.5, 2)",
            {lineId});
    }
    QByteArray reprint() {
        // Earlier shares are dropped so that the count of one below belongs to this print.
        printer->shares.clear();
        bool done = false;
        c->printInvoice([&done] { done = true; });
        EXPECT_TRUE(waitFor([&] { return done; }));
        EXPECT_EQ(printer->shares.size(), 1) << dialogTexts().join("\n").toStdString();
        // An empty array means nothing was shared, which lets the caller fail on its own check and
        // not on an empty list.
        return printer->shares.isEmpty() ? QByteArray() : printer->shares.first().pdf;
    }
    // Fixed, with milliseconds, so that the time in the QR can be compared exactly.
    QDateTime createdAt = QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15, 160));
};

TEST_F(RegisterPrintTest, ReprintIsSharedUnderTheInvoiceNameWithTitleTaxRowAndPaymentWord) {
    invoiceWithLine(12, 0, 23, "exchange_payment");
    invoiceWithLine(13, 15, 115);
    // The paper names how a customer's sale was paid.
    run("UPDATE sales_invoices SET customer_id = ? WHERE id IN (12, 13)", {namedCustomer("Ali")});
    // Invoice 12 has no tax and 13 has 15.00. That decides the title, the tax row and the QR,
    // while the payment word follows the sub-type.
    const struct {
        const char* lang;
        qint64 id;
        QString file, title, notTitle, tax, payment;
        bool taxRow;
    } cases[] = {
        {"ar", 12, "فاتورة_مبيعات_12.pdf", "فاتورة مبيعات", "ضريبية", "الضريبة", "شبكة", false},
        {"en", 12, "Sales_Invoice12.pdf", "Sales Invoice", "Sales Tax Invoice", "Tax", "Network", false},
        {"en", 13, "Sales_Invoice13.pdf", "Sales Tax Invoice", "", "Tax", "Cash", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.toStdString());
        // The language is set before the controller is opened anew, as the file name and the texts
        // are expected in it.
        setLanguage(k.lang);
        open();
        // Both invoices have the same created_at, so the one to print is picked by its number.
        c->filterByInvoiceNumber(QString::number(k.id));
        const QByteArray pdf = reprint();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(printer->shares.first().name, k.file);
        // auto_print is not set in this test, so the document is shared and reaches no printer.
        EXPECT_EQ(printer->direct.size() + printer->dialogs.size(), 0);
        const QString text = PdfText::text(pdf);
        EXPECT_TRUE(text.contains(k.title)) << text.toStdString();
        // Any text contains the empty string, so an empty entry has to be skipped or the check
        // would fail.
        if (!k.notTitle.isEmpty()) {
            EXPECT_FALSE(text.contains(k.notTitle));
        }
        EXPECT_TRUE(text.contains(k.payment)) << text.toStdString();
        // The summary's tax row and the QR symbol come only with tax.
        bool taxRow = false;
        // A tax row needs the label and 15.00 on the same line. Lines with text 184 are left out
        // so that they cannot pass for it.
        for (const QString& l : text.split('\n'))
            taxRow = taxRow || (l.contains(k.tax) && l.contains("15.00") && !l.contains(txt("184").trimmed()));
        EXPECT_EQ(taxRow, k.taxRow) << text.toStdString();
        EXPECT_EQ(!qrOf(pdf).isEmpty(), k.taxRow);
        EXPECT_FALSE(c->isPrinting);
    }
}

TEST_F(RegisterPrintTest, QuantitiesKeepTheirFractionsAndTheDetailedTemplateNetsTax) {
    setLanguage("en");
    invoiceWithLine(12, 0, 23);
    open();
    QString text = PdfText::text(reprint());
    // Left to right on the English paper: the quantity in its shortest form, price, the line's amount with its add-ons.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "2.5"), {"2.5", "8.00", "23.00"})) << text.toStdString();
    // The add-on's own row: 2 x 1.50 = 3.00.
    EXPECT_TRUE(PdfText::inOrder(PdfText::lineWith(text, "1.50"), {"2", "1.50", "3.00"})) << text.toStdString();

    // Detailed, 15 % inside the prices, total 100, lines of 115: a line priced 23 prints 20.00 before tax.
    run("INSERT INTO sales_invoices (id, total_amount, tax_amount, discount_amount, final_amount, selected_payment_method, "
        "selected_network_or_cash_payment, created_at, tax_percent, tax_inclusive) VALUES (40, 100, 15, 0, 115, 'deferred', "
        "'cash_payment', ?, 15, 1)",
        {createdAt.toString(Qt::ISODate)});
    // 4 x 23 + 23 = 115 with the tax inside. Without the 15 percent a price of 23 becomes 23 /
    // 1.15 = 20.00.
    run("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, total_price, unit, "
        "addons_price) VALUES (40, '1', 'Tea', 4, 23, 92, 'box', 0), (40, '1', 'Cup', 1, 23, 23, 'box', 0)");
    prefs().setString("invoice_template_type", "detailed");
    open();
    c->filterByInvoiceNumber("40");
    text = PdfText::text(reprint());
    EXPECT_TRUE(PdfText::lineWith(text, "Cup").contains("20.00")) << text.toStdString();
}

TEST_F(RegisterPrintTest, QrCarriesTheSavedTimeInUtcAndFallsBackToTheLocalText) {
    run("UPDATE company_info SET name_ar = 'شركة', name_en = 'Co', tax_number = ''");
    invoiceWithLine(13, 15, 115);
    open();
    const QString first = qrOf(reprint());
    const QString second = qrOf(reprint());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);  // the invoice's time, not the reprint's
    const QMap<int, QByteArray> tlv = tlvOf(first);
    EXPECT_EQ(QString::fromUtf8(tlv.value(1)), "شركة");
    // The length counts UTF-8 bytes and not letters: four Arabic letters of two bytes each make 8.
    EXPECT_EQ(tlv.value(1).size(), 8);
    // An empty tax number still gets a record, of length 0. The size alone would not show this,
    // because value() gives an empty array for a missing tag too.
    EXPECT_TRUE(tlv.contains(2));
    EXPECT_EQ(tlv.value(2).size(), 0);
    // The row holds local time, so the expected text is turned into UTC with its milliseconds
    // kept.
    EXPECT_EQ(tlv.value(3), createdAt.toUTC().toString(Qt::ISODateWithMs).toUtf8());
    EXPECT_EQ(tlv.value(4), "115.00");
    EXPECT_EQ(tlv.value(5), "15.00");

    // A tax number and e-invoicing settings that cannot be read: still printed, with the local text.
    run("UPDATE company_info SET tax_number = '300000000000003'");
    run("DROP TABLE IF EXISTS zatca_settings");
    const QMap<int, QByteArray> fallback = tlvOf(qrOf(reprint()));
    EXPECT_EQ(QString::fromUtf8(fallback.value(1)), "شركة");
    EXPECT_EQ(fallback.value(2), "300000000000003");
    EXPECT_EQ(fallback.value(4), "115.00");
}

TEST_F(RegisterPrintTest, TheRollIsTheSettingsWidthOnEachOutput) {
    setLanguage("en");
    invoiceWithLine(13, 15, 115);
    prefs().setString("paper_size", "حراري");
    prefs().setString("thermal_paper_size", "80mm");
    open();
    const QByteArray pdf = reprint();
    // The 80mm setting gives a page 72 mm wide: 72 mm x 72 points per inch / 25.4 is about 204.1
    // points.
    EXPECT_NEAR(PdfText::pageSizePoints(pdf).width(), 72 * 72 / 25.4, 0.5);
    EXPECT_TRUE(PdfText::text(pdf).contains("2.5")) << PdfText::text(pdf).toStdString();
    EXPECT_FALSE(qrOf(pdf).isEmpty());

    prefs().setBool("auto_print", true);
    bool done = false;
    c->printInvoice([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    // With auto print on and no printer configured yet, the first print goes through the print
    // dialog, and printer_configured is true afterwards.
    ASSERT_EQ(printer->dialogs.size(), 1);
    EXPECT_NEAR(printer->dialogs.first().pagePoints.width(), 72 * 72 / 25.4, 0.05);
    EXPECT_TRUE(prefs().getBool("printer_configured", false));

    // Straight to the default printer on the document's own roll.
    printer->installed = {{"Laser", false}, {"Roll", true}};
    done = false;
    c->printInvoice([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_EQ(printer->direct.size(), 1);
    EXPECT_EQ(printer->direct.first().name, "Roll");
    EXPECT_NEAR(printer->direct.first().pagePoints.width(), 72 * 72 / 25.4, 0.05);
    EXPECT_NEAR(PdfText::pageSizePoints(printer->direct.first().pdf).width(), 72 * 72 / 25.4, 0.5);

    // No printer at all: said so, with the PDF offered; declined, nothing printed.
    printer->installed.clear();
    dialogs->clear();
    // Answers the offer with no. The automatic answer is taken away again once the print has
    // ended.
    dialogs->setAutoAnswer(false);
    done = false;
    c->printInvoice([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    dialogs->setAutoAnswer(std::nullopt);
    // Still the one direct print from the step before.
    EXPECT_EQ(printer->direct.size(), 1);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
    EXPECT_FALSE(c->isPrinting);
}

TEST_F(RegisterPrintTest, ListPrintsAmountsByPaperWithOneTotal) {
    setLanguage("en");
    const QDateTime t = AppClock::now().addSecs(-300);
    bareInvoice(1, t, 10);
    bareInvoice(2, t, 20.5);
    bareInvoice(3, t, 0.25);
    open();
    // The three invoices are all paid in cash, so the filter keeps them all and the printed total
    // is 10 + 20.5 + 0.25 = 30.75.
    c->paymentFilter = QString("cash");
    filterNow();
    const struct {
        const char* paper;
        QStringList amounts;
    } cases[] = {{"A4", {"10.00", "20.50", "0.25"}}, {"حراري", {"10.00", "20.50", "0.25"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.paper);
        // The controller is not opened again between the two papers, so the print has to pick up
        // the new size by itself.
        prefs().setString("paper_size", k.paper);
        printer->shares.clear();
        bool done = false;
        c->printFilteredInvoices([&done] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        ASSERT_EQ(printer->shares.size(), 1);
        EXPECT_EQ(printer->shares.first().name, "Sales Invoices List.pdf");
        const QString text = PdfText::text(printer->shares.first().pdf);
        // The amount must stand between spaces or at an end of the text, so that 0.25 is not found
        // inside a longer number such as 10.25.
        for (const QString& a : k.amounts) EXPECT_TRUE(text.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(a) + "(\\s|$)"))) << a.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains("30.75")) << text.toStdString();
        EXPECT_FALSE(c->isPrintingList);
    }
    // With both set, the list goes straight to a printer and not to a share or the print dialog.
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    // No printer at all: said so, with the PDF offered (declined here).
    dialogs->clear();
    dialogs->setAutoAnswer(false);
    bool done = false;
    c->printFilteredInvoices([&done] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    dialogs->setAutoAnswer(std::nullopt);
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
}

// The roll's unit line leaves a space after its caption's colon, in both
// languages: "Unit : pack", never "Unit :pack" (a unit the catalogue does not
// know prints as stored).
class AfterWeekOne : public RegisterPrintTest {};

TEST_F(AfterWeekOne, RegisterRollLeavesASpaceBetweenTheUnitCaptionAndTheUnit) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        setLanguage(language);
        // Invoice 13 is written again for each language, so the old rows go first, add-ons and
        // lines before the invoice they belong to.
        run("DELETE FROM sales_invoice_addons");
        run("DELETE FROM sales_invoice_details");
        run("DELETE FROM sales_invoices");
        invoiceWithLine(13, 15, 115);
        run("UPDATE sales_invoice_details SET unit = 'pack'");
        prefs().setString("paper_size", "حراري");
        open();
        const QString text = PdfText::text(reprint());
        // Read inside the loop because the caption changes with the language. Trimmed, it has no
        // space at its end, so caption + "pack" is the very text that must not appear.
        const QString caption = txt("158").trimmed();
        EXPECT_TRUE(text.contains(QStringLiteral("pack"))) << language.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(caption + QStringLiteral("pack"))) << language.toStdString();
    }
}

// A sale made on the English screen reprinted in Arabic: the item and unit the
// catalogue names in both languages print in Arabic; a line whose name is no
// catalogue name prints as stored.
TEST_F(AfterWeekOne, AnArabicReprintOfAnEnglishSaleNamesTheCatalogueItemsInArabic) {
    setLanguage(QStringLiteral("ar"));
    invoiceWithLine(13, 15, 115);
    run("UPDATE sales_invoice_details SET product_name = 'Tea', unit = 'box'");
    // Gift carries the tea's product id, so the id alone must not turn it into the tea's name; the
    // stored name has to match too.
    run("INSERT INTO sales_invoice_details (invoice_id, product_id, product_name, quantity, unit_price, total_price, unit, "
        "addons_price) VALUES (13, ?, 'Gift', 1, 5, 5, 'piece', 0)",
        {QString::number(tea)});
    open();
    c->filterByInvoiceNumber(QStringLiteral("13"));
    const QString text = PdfText::text(reprint());
    EXPECT_TRUE(text.contains(QStringLiteral("شاي"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("علبة"))) << text.toStdString();
    // The English words must be gone as well, since a paper that printed both languages would pass
    // the two checks above.
    EXPECT_FALSE(text.contains(QStringLiteral("Tea"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("box"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Gift"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("piece"))) << text.toStdString();
}
