/*
 * Saves a sale through the cart, prints it and inspects the recorded jobs: the text of the PDF,
 * the symbols scanned from it, its page size and the way it went out. Preferences are read again
 * for later prints, so one saved sale can be printed as A4 and then on the roll within a test.
 * Jobs pile up in the output, which is why they are cleared before a print whose job is read at
 * index 0. An empty string from print() means success.
 */
#include "pos_print/pos_print_fixture.h"

#include "core/localization/my_translation.h"
#include "documents/print/print_helper.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "widget/print/qt_print_output.h"

#include <QFile>
#include <QPrinter>

#include <QTimeZone>

namespace {

// Removes the symbol name before the first colon, then reads pairs of tag and value. Without a
// colon indexOf gives -1 and the whole text is kept. An empty text gives an empty list, so the
// callers' check for five tags also catches a missing QR code.
QList<std::pair<int, QByteArray>> tlvOf(const QString& scanned) {
    const QByteArray bytes = QByteArray::fromBase64(scanned.mid(scanned.indexOf(':') + 1).toLatin1());
    QList<std::pair<int, QByteArray>> out;
    for (qsizetype i = 0; i + 2 <= bytes.size();) {
        // Read as unsigned, since a length above 127 could otherwise come out negative and move
        // the index backwards.
        const int length = quint8(bytes.at(i + 1));
        out.append({quint8(bytes.at(i)), bytes.mid(i + 2, length)});
        i += 2 + length;
    }
    return out;
}

// The prefix stays on the returned line, and an empty string means that no line matched.
QString firstStartingWith(const QStringList& lines, const QString& prefix) {
    for (const QString& l : lines)
        if (l.startsWith(prefix)) return l;
    return {};
}

}  // namespace

// A tax-inclusive sale: 2 boxes of tea at 115.00 (rate 15), the A4 and the
// roll show the prices without tax, the cashier copy the amounts entered.
TEST_F(PosPrintTest, TaxInclusivePricesPrintWithoutTaxOnTheInvoiceAndAsEnteredOnTheCashierCopy) {
    // The test looks for English words such as "Cashier Copy" in the printed text, so the language
    // is fixed first.
    setLanguage("en");
    SalesCartController& c = makeCart();
    c.taxPercentController.setText("15");
    c.taxInclusive = true;
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 115);
    const QString id = saveCash(c);
    ASSERT_FALSE(id.isEmpty());

    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QString a4 = textOf(output->jobs[0].pdf);
    const QString lineRow = PdfText::lineWith(a4, "Tea");
    // 115 / 1.15 = 100.00 for one box and 200.00 for the two.
    EXPECT_TRUE(lineRow.contains("200.00") && lineRow.contains("100.00")) << a4.toStdString();
    EXPECT_TRUE(PdfText::lineWith(a4, txt("198")).contains("200.00")) << a4.toStdString();
    EXPECT_TRUE(PdfText::lineWith(a4, txt("200")).contains("230.00")) << a4.toStdString();
    EXPECT_TRUE(a4.contains(txt("410"))) << "taxed: the tax invoice title";

    setRoll(1, true);
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    // The customer's receipt and the cashier copy come out as one job, so the cashier part is
    // found inside the same text.
    ASSERT_EQ(output->jobs.size(), 1);
    const QString roll = textOf(output->jobs[0].pdf);
    EXPECT_TRUE(roll.contains("2 × 100.00")) << roll.toStdString();
    EXPECT_TRUE(roll.contains("(15%)")) << roll.toStdString();
    const QString cashierPart = roll.mid(roll.indexOf("Cashier Copy"));
    ASSERT_FALSE(cashierPart.isEmpty()) << roll.toStdString();
    // The amount as entered: 2 * 115 = 230.00, with the tax still in it.
    EXPECT_TRUE(PdfText::lineWith(cashierPart, "Tea").contains("230.00")) << cashierPart.toStdString();
}

// The detailed template takes the tax out of add-on prices like line prices,
// and add-on quantities keep their fraction everywhere.
TEST_F(PosPrintTest, DetailedTemplateTakesTaxOutOfAddOnsAndKeepsTheirFractions) {
    setLanguage("en");
    prefs().setString("invoice_template_type", "detailed");
    SalesCartController& c = makeCart();
    c.taxPercentController.setText("15");
    c.taxInclusive = true;
    // The last argument is what the add-ons cost together: 1 * 20 = 20 here and 1.5 * 2 = 3 for
    // the cup.
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 115, QList{addonOf("Milk", 20, 1)}, 20);
    c.addToCart(itemOf(cup, "كوب", "Cup"), QStringLiteral("حبة"), 1.5, 10, QList{addonOf("Ice", 2, 1.5)}, 3);
    saveCash(c);

    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QString a4 = textOf(output->jobs[0].pdf);
    const QString milk = PdfText::lineWith(a4, "Milk");
    // 20 / 1.15 = 17.39 without tax, and 20.00 with it. Adding tax to a price that already holds
    // it would give 20 * 1.15 = 23.00.
    EXPECT_TRUE(milk.contains("20.00") && milk.contains("17.39")) << a4.toStdString();
    EXPECT_FALSE(milk.contains("23.00")) << "an add-on charged 20.00 must not print 23.00";
    EXPECT_TRUE(PdfText::lineWith(a4, "Ice").contains("1.5")) << a4.toStdString();

    prefs().setString("invoice_template_type", "standard");
    setRoll(1, false);
    prefs().setBool("use_stamp", false);
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QString roll = textOf(output->jobs[0].pdf);
    // The roll shows the add-on at the amount charged, 1.5 * 2 = 3.00, while the item's own price
    // below is shown without tax: 10 / 1.15 = 8.70.
    EXPECT_TRUE(hasNumberText(roll, "+ Ice (1.5) = 3.00")) << roll.toStdString();
    EXPECT_TRUE(roll.contains("1.5 × 8.70")) << roll.toStdString();
}

// Tax on at rate 0: the plain title and a 0.00 tax row; no QR box on the A4
// invoice, but the roll keeps its QR block. The barcode reads the number.
TEST_F(PosPrintTest, RateZeroPrintsNoA4QrButTheRollsAndTheSymbolsScan) {
    setLanguage("en");
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
    const QString id = saveCash(c);

    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    const QByteArray a4 = output->jobs[0].pdf;
    const QString text = textOf(a4);
    // Both titles are checked, so a page that carried the tax title as well would fail.
    EXPECT_TRUE(text.contains(txt("409")) && !text.contains(txt("410"))) << text.toStdString();
    // Trimmed so that spaces at the ends of the label play no part in finding its row.
    EXPECT_TRUE(PdfText::lineWith(text, txt("205").trimmed()).contains("0.00")) << text.toStdString();
    const QStringList a4Symbols = scan(a4);
    EXPECT_TRUE(firstStartingWith(a4Symbols, "QR-Code:").isEmpty()) << a4Symbols.join(" | ").toStdString();
    // The symbol must read back as the bare invoice id, so scanning the paper finds the invoice.
    EXPECT_EQ(firstStartingWith(a4Symbols, "CODE-39:"), "CODE-39:" + id) << a4Symbols.join(" | ").toStdString();

    setRoll(1, false);
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    // 204.09 points is 72 mm at 72 points to the inch.
    EXPECT_NEAR(output->jobs[0].firstPage.width(), 204.09, 0.5);
    const QStringList rollSymbols = scan(output->jobs[0].pdf);
    const QString qr = firstStartingWith(rollSymbols, "QR-Code:");
    ASSERT_FALSE(qr.isEmpty()) << rollSymbols.join(" | ").toStdString();
    const auto tags = tlvOf(qr);
    ASSERT_EQ(tags.size(), 5);
    // The tax is the fifth record; at rate 0 it is written as 0.00 and not left out.
    EXPECT_EQ(tags[4].second, "0.00");
}

// The QR of a taxed A4 invoice: the company's e-invoicing seller, the saved
// invoice's time in UTC (not the clock at printing), total and tax.
TEST_F(PosPrintTest, TheA4QrCarriesTheSavedInvoicesTime) {
    setLanguage("ar");
    // The settings must be readable before the UPDATE, which would pass without effect if there
    // were no row 1.
    ASSERT_TRUE(ZatcaDatabase().getSettings().has_value());
    run("UPDATE zatca_settings SET companyNameAr = 'شركة النور', vatNumber = '300000000000003' WHERE id = 1");
    SalesCartController& c = makeCart();
    c.taxPercentController.setText("15");
    // The price is without tax here, so 100 becomes 115.00 in total with 15.00 of tax.
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 100);
    const QString id = saveCash(c);
    // Moves the saved time away from the present, so a code built from the clock at printing could
    // not match.
    run("UPDATE sales_invoices SET created_at = '2026-02-03T09:05:00.000' WHERE id = ?", {id});

    ASSERT_EQ(printer->print(savedSale()), "");
    ASSERT_EQ(output->jobs.size(), 1);
    EXPECT_TRUE(textOf(output->jobs[0].pdf).contains("2026-02-03 09:05"));
    const QString qr = firstStartingWith(scan(output->jobs[0].pdf), "QR-Code:");
    const auto tags = tlvOf(qr);
    ASSERT_EQ(tags.size(), 5) << qr.toStdString();
    EXPECT_EQ(QString::fromUtf8(tags[0].second), "شركة النور");
    EXPECT_EQ(tags[1].second, "300000000000003");
    // The stored time has no offset and is taken as local time. The expected text is worked out
    // through toUTC(), so the test holds in any time zone: three hours ahead of UTC, 09:05 becomes
    // 06:05.
    const QDateTime local(QDate(2026, 2, 3), QTime(9, 5));
    EXPECT_EQ(QString::fromLatin1(tags[2].second), local.toUTC().toString(Qt::ISODateWithMs));
    EXPECT_EQ(tags[3].second, "115.00");
    EXPECT_EQ(tags[4].second, "15.00");
}

// Three A4 copies are one document of three page sets, shared once under
// the invoice's file name in each language.
TEST_F(PosPrintTest, A4CopiesAreOneDocumentSharedOnceUnderTheInvoiceName) {
    prefs().setInt("number_of_a4_copies", 3);
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
    const QString id = saveCash(c);
    // The same saved sale is printed in both languages, so the file name must follow the language
    // at printing.
    for (const auto& [lang, name] : {std::pair{"ar", "فاتورة_مبيعات_"}, std::pair{"en", "Sales_Invoice"}}) {
        SCOPED_TRACE(lang);
        setLanguage(lang);
        output->jobs.clear();
        ASSERT_EQ(printer->print(savedSale()), "");
        ASSERT_EQ(output->jobs.size(), 1);
        EXPECT_EQ(output->jobs[0].kind, PosRecordingOutput::Kind::Share);
        // The id follows the name directly. The Arabic name brings its own underscore and the
        // English one has none, so id 7 gives Sales_Invoice7.pdf.
        EXPECT_EQ(output->jobs[0].name, QString::fromUtf8(name) + id + ".pdf");
        const QStringList pages = PdfText::pages(output->jobs[0].pdf);
        // A sale of one line fills one page, so three copies make three pages.
        ASSERT_EQ(pages.size(), 3);
        for (const QString& page : pages) EXPECT_TRUE(page.contains("#" + id)) << "each copy starts on its own page";
    }
}

// The A4 invoice's way out by the two preferences, and the roll receipt
// printed on a real printer (to a file) at the roll's own size.
TEST_F(PosPrintTest, A4OutputFollowsThePreferencesAndARealPrinterKeepsTheRollSize) {
    setLanguage("en");
    output->installed = {{"Front", false}, {"Counter", true}};
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
    const QString id = saveCash(c);
    struct Case {
        bool autoPrint, configured;
        const char* kinds;
        bool configuredAfter;
    };
    // Without auto_print the invoice is shared, whatever the other preference says. With it, the
    // dialog comes first and marks the printer as configured, and a configured printer gets the
    // job directly.
    const Case cases[] = {{false, false, "share", false},
                          {true, false, "dialog", true},
                          {true, true, "direct:Counter", true},
                          {false, true, "share", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(k.autoPrint).arg(k.configured).toStdString());
        // Both are set in every round because printing can change printer_configured, as the
        // second case shows.
        prefs().setBool("auto_print", k.autoPrint);
        prefs().setBool("printer_configured", k.configured);
        output->jobs.clear();
        output->dialogAnswer = PrintOutcome::cancel();  // a cancelled dialog still counts as set up
        ASSERT_EQ(printer->print(savedSale()), "");
        EXPECT_EQ(kindsOf(output->jobs), k.kinds);
        EXPECT_EQ(prefs().getBool("printer_configured", false), k.configuredAfter);
        ASSERT_EQ(output->jobs.size(), 1);
        // The width of an A4 page in points, whichever way the job goes out.
        EXPECT_NEAR(output->jobs[0].firstPage.width(), 595.28, 0.5);
    }

    setRoll(1, false);
    // Read after setRoll, so the settings hold the roll chosen for this receipt.
    PosPrintSettings settings = PosPrintSettings::read();
    const PosSalePrintData sale = PosSalePrintData::fromSavedSale(savedSale());
    QPrinter file(QPrinter::HighResolution);
    // With this format the printer writes a PDF file, so the test needs no device.
    file.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir(tempPath()).filePath("roll.pdf");
    file.setOutputFileName(path);
    EXPECT_TRUE(
        QtPrintOutput::printOn(file, PosThermalReceipt::customerDocument(sale, settings, PrintHelper::loadArabicFont()))
            .ok);
    // Read back from disk, so the size checked is the one the printer wrote and not the one that
    // was asked for.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    const QSizeF page = PdfText::pageSizePoints(pdf);
    EXPECT_NEAR(page.width(), 204.09, 0.5);
    // An A4 page is about 842 points high, so a printer that fell back to that sheet would fail
    // here.
    EXPECT_LT(page.height(), 841) << "as long as the receipt, not an A4 sheet";
    EXPECT_TRUE(PdfText::text(pdf).contains("#" + id));
}
