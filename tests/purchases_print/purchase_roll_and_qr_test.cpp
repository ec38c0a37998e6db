/*
 * Prints purchases on the roll and on A4, then reads back the page width, the text and the QR code
 * from the recorded PDFs. saveAndPrint stores a purchase, prints it and returns its id; the
 * snapshot it leaves in lastSnapshot can be printed again without another save. The QR tests
 * decode the rendered page into tag, length and value records and compare them with the database
 * row, so they cover the whole way from the save to the paper.
 */
#include "purchases_print/purchase_print_fixture.h"
#include "core/functions/app_clock.h"

#include <QDateTime>
#include <QTest>

// The roll's page and lines, and the tax QR code read off the rendered page.

TEST_F(PurchasePrintTest, RollIsFiftyEightMillimetresWideWhateverRollTheDialogGets) {
    setLanguage("en");
    setRoll("80mm");
    Purchase p;
    // The item count is the number of lines, 3, not the quantities 2 + 1 + 3 = 6. The blank unit
    // gets no unit row, which is why "Unit : " is expected twice.
    p.lines = {{true, 2, 115, "Box"}, {false, 1, 10, ""}, {true, 3, 5, "Bag"}};
    saveAndPrint(p);
    ASSERT_EQ(output->jobs.size(), 1);
    const QByteArray roll = lastPdf();
    EXPECT_NEAR(PdfText::pageSizePoints(roll).width(), 164.41, 0.5);
    const QString text = textOf(roll);
    EXPECT_TRUE(text.contains("Tax (15%):")) << text.toStdString();
    EXPECT_TRUE(text.contains("Item Count : 3"));
    EXPECT_TRUE(text.contains("Unit : Box"));
    EXPECT_TRUE(text.contains("Unit : Bag"));
    EXPECT_EQ(text.count("Unit : "), 2);

    // The print dialog is offered a 72 mm roll; the document stays 58 mm.
    prefs().setBool("auto_print", true);
    // One printer is installed, but none has been set up yet, so this print goes through the
    // dialog.
    output->installed = {{"Roll", true}};
    saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 2);
    EXPECT_EQ(output->jobs.last().kind, PurchaseRecordingOutput::Kind::Dialog);
    // 72 mm in points: 72 / 25.4 × 72 = 204.09. The first 72 is millimetres, the second is points
    // per inch.
    EXPECT_NEAR(output->jobs.last().page.width(), 72 * 72 / 25.4, 0.05);

    // Once configured the printer gets the roll's own 58 mm page.
    saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 3);
    EXPECT_NEAR(output->jobs.last().page.width(), 164.41, 0.05);
}

// The Arabic label and the count stand together without the " : " of the English roll. The rate is
// printed as the text that was typed, so "15.0" keeps its decimal.
TEST_F(PurchasePrintTest, RollInArabicJoinsTheItemCountAndKeepsTheTypedRate) {
    setRoll("58mm");
    Purchase p;
    p.lines = {{true, 1, 10, ""}, {false, 1, 10, ""}, {true, 1, 10, "Box"}};
    p.tax = "15.0";
    p.inclusive = false;
    saveAndPrint(p);
    ASSERT_EQ(output->jobs.size(), 1);
    const QString text = textOf(lastPdf());
    EXPECT_TRUE(text.contains(QStringLiteral("عدد الأصناف3"))) << text.toStdString();
    EXPECT_TRUE(hasNumber(text, "15.0")) << text.toStdString();
}

TEST_F(PurchasePrintTest, QrCarriesTheFiveTagsOfTheSavedInvoice) {
    struct Case {
        const char* name;
        // Cases that leave out the last two fields use the short company name and expect it back
        // unchanged; the long name is the one that comes back cut.
        QString companyTaxNumber;
        bool roll;
        QString companyName = QStringLiteral("شركة");
        QString expectedSeller = QStringLiteral("شركة");
    };
    // 130 two-byte letters do not fit one length byte: cut after 127 whole letters.
    const QString longName(130, QChar(0x0634));
    // The cut falls at 127 letters because 127 × 2 = 254 bytes fit a length byte, whose limit is
    // 255, while 128 letters would need 256.
    for (const Case& c : {Case{"a4", "300000000000003", false}, Case{"roll, no tax number", "", true},
                          Case{"long name", "300000000000003", false, longName, longName.left(127)}}) {
        SCOPED_TRACE(c.name);
        run("UPDATE company_info SET name_ar = ?", {c.companyName});
        prefs().setString("paper_size", c.roll ? QStringLiteral("حراري") : QStringLiteral("A4"));
        const QString id = saveAndPrint(twoAt115());
        ASSERT_TRUE(lastSnapshot.has_value());
        // The save itself wants a company tax number; the print goes without one.
        run("UPDATE company_info SET tax_number = ?", {c.companyTaxNumber});
        // Drops the job made by the save, so that the one job checked below is the print made
        // without the save, under this case's tax number.
        output->jobs.clear();
        printer->print(*lastSnapshot);
        // Put back at once, because the next case starts with a save and that needs the number.
        run("UPDATE company_info SET tax_number = '300000000000003'");
        ASSERT_EQ(output->jobs.size(), 1);
        const QStringList codes = scanQr(lastPdf());
        ASSERT_EQ(codes.size(), 1) << codes.join(" | ").toStdString();
        const QList<Tlv> tags = readTlv(codes.first());
        ASSERT_EQ(tags.size(), 5);
        // The tags must come as 1 to 5 in order; the checks below pick values by position and rely
        // on it.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(tags.at(i).tag, i + 1);
        EXPECT_EQ(QString::fromUtf8(tags.at(0).value), c.expectedSeller);
        // The byte count is compared too, as the length byte counts bytes and not letters: 254 for
        // the long name.
        EXPECT_EQ(tags.at(0).value.size(), c.expectedSeller.toUtf8().size());
        // An empty tax number still takes its place as a tag with an empty value, so the count
        // stays at five.
        EXPECT_EQ(QString::fromUtf8(tags.at(1).value), c.companyTaxNumber);
        const QDateTime saved = QDateTime::fromString(
            scalar("SELECT created_at FROM purchases_invoices WHERE id = ?", {id}).toString(), Qt::ISODateWithMs);
        ASSERT_TRUE(saved.isValid());
        // A stored time without an offset is parsed as local time, so it is converted to UTC
        // before the "Z" is added. The milliseconds must survive as well.
        EXPECT_EQ(QString::fromUtf8(tags.at(2).value), saved.toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "Z");
        // Two pieces at 115 make 230.00 with tax inside: 230 / 1.15 = 200, which leaves 30.00 as
        // tax.
        EXPECT_EQ(tags.at(3).value, "230.00");
        EXPECT_EQ(tags.at(4).value, "30.00");
    }
}

TEST_F(PurchasePrintTest, FirstPrintAndReprintCarryTheSameCode) {
    const QString id = saveAndPrint(twoAt115());
    // Read after the print and to the whole second, so waiting for a different value puts the
    // reprint in a later second than the first print. The limit of two seconds leaves room for one
    // full tick.
    const QString printedAt = AppClock::now().toString(Qt::ISODate);
    ASSERT_EQ(output->jobs.size(), 1);
    // Later, as the register does it: in another second, so a code taken
    // from the clock would differ.
    ASSERT_TRUE(waitFor([&] { return AppClock::now().toString(Qt::ISODate) != printedAt; }, 2000));
    ASSERT_EQ(reprintPurchaseInvoice(id), QString());
    ASSERT_EQ(output->jobs.size(), 2);
    const QStringList first = scanQr(output->jobs.at(0).pdf);
    const QStringList again = scanQr(output->jobs.at(1).pdf);
    ASSERT_EQ(first.size(), 1);
    // Comparing the lists also covers the number of codes on the reprint, since the first is known
    // to hold one.
    EXPECT_EQ(first, again);
}
