/*
 * Stores a purchase through the fixture, reprints it by its id and checks the PDF that reaches the
 * recording output, both its text and its QR code. An empty string from reprintPurchaseInvoice
 * means success; otherwise the answer is the message for the user. Because a reprint starts from
 * the database, the tests edit rows between storing and reprinting to show which figure comes from
 * where. The last test works without paper and compares the record built by
 * PurchasePrintData::fromStored with the columns it was read from.
 */
#include "purchases_print/purchase_print_fixture.h"

// Reprints from the stored rows: the invoice's own date, stored quantities,
// tax worked out of stored amounts, and the one failure message.

TEST_F(PurchasePrintTest, ReprintDatesHeaderAndStampWithTheSavedDay) {
    setLanguage("en");
    const qint64 id = storeOk({line(rice, "أرز", 2.5, 10, "Box")}, "cash", 15);
    // A past day, so a date taken from the clock would not match, and at 23:59, so a shift of one
    // minute forward would already print 2025-05-04.
    setCreatedAt(id, "2025-05-03T23:59:00.000");
    ASSERT_EQ(reprintPurchaseInvoice(QString::number(id)), QString());
    ASSERT_EQ(output->jobs.size(), 1);
    EXPECT_EQ(output->jobs.at(0).name, "Purchase_Invoice_" + QString::number(id) + ".pdf");
    const QString text = textOf(lastPdf());
    EXPECT_EQ(text.count("2025-05-03"), 2) << text.toStdString();  // header and stamp
    EXPECT_TRUE(text.contains("Paid"));
    EXPECT_TRUE(hasNumber(text, "2.5")) << text.toStdString();      // the stored fraction, not 2
    EXPECT_TRUE(hasNumber(text, "25.00"));
    EXPECT_TRUE(text.contains("Tax Purchase Invoice"));
    EXPECT_TRUE(text.contains("Supplier Tax Number"));
    EXPECT_EQ(scanQr(lastPdf()).size(), 1);
}

// Both cases must print the same net 100.00, tax 15.00 and gross 115.00, although one stores its
// line as 115 and the other as 100. Nothing but the stored amounts tells them apart at reprint
// time.
TEST_F(PurchasePrintTest, ReprintDetailedLinesDivideOnlyWhenStoredAmountsHoldTax) {
    setLanguage("en");
    prefs().setString("invoice_template_type", "detailed");
    struct Case {
        const char* name;
        bool inclusive;
        double price;
        QStringList present;
        // Figures the wrong branch would print: 115 × 1.15 = 132.25 and 115 × 0.15 = 17.25 if tax
        // were added to a line that holds it, 100 / 1.15 = 86.96 if it were taken out of a line
        // that does not.
        QStringList absent;
    };
    const QList<Case> cases{
        // Lines summing to 115 on a subtotal of 100: divided by 1.15.
        {"tax inside the lines", true, 115, {"100.00", "15.00", "115.00"}, {"132.25", "17.25"}},
        // Lines equal to the subtotal: used as stored.
        {"tax outside the lines", false, 100, {"100.00", "15.00", "115.00"}, {"86.96"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, so a job left from the first would break the count of one
        // below.
        output->jobs.clear();
        const qint64 id = storeOk({line(rice, "أرز", 1, c.price, "Box")}, "deferred", 15, 0, c.inclusive);
        ASSERT_EQ(reprintPurchaseInvoice(QString::number(id)), QString());
        ASSERT_EQ(output->jobs.size(), 1);
        const QString text = textOf(lastPdf());
        EXPECT_TRUE(text.contains("Price (Excl"));
        for (const QString& n : c.present) EXPECT_TRUE(hasNumber(text, n)) << n.toStdString() << "\n" << text.toStdString();
        for (const QString& n : c.absent) EXPECT_FALSE(hasNumber(text, n)) << n.toStdString();
        EXPECT_FALSE(text.contains("Paid"));
        EXPECT_TRUE(text.contains("Credit"));
    }
}

TEST_F(PurchasePrintTest, ReprintRollRoundsTheStoredRate) {
    setLanguage("en");
    setRoll();
    // The rate 15.5 is printed in the label as a whole number, rounded up to 16.
    const qint64 id = storeOk({line(rice, "أرز", 2, 50, "Box")}, "deferred", 15.5);
    ASSERT_EQ(reprintPurchaseInvoice(QString::number(id)), QString());
    ASSERT_EQ(output->jobs.size(), 1);
    // 58 mm in points: 58 / 25.4 × 72 = 164.41.
    EXPECT_NEAR(PdfText::pageSizePoints(lastPdf()).width(), 164.41, 0.5);
    const QString text = textOf(lastPdf());
    EXPECT_TRUE(text.contains("Tax (16%):")) << text.toStdString();
    EXPECT_TRUE(text.contains("Unit : Box"));
    EXPECT_TRUE(text.contains("Supplier Tax Number"));
}

TEST_F(PurchasePrintTest, ReprintWithoutTaxLeavesOutTitleTaxCodeAndSupplierNumber) {
    setLanguage("en");
    const qint64 id = storeOk({line(rice, "أرز", 2, 50, "Box")}, "deferred", 0);
    ASSERT_EQ(reprintPurchaseInvoice(QString::number(id)), QString());
    const QString text = textOf(lastPdf());
    // This also holds for "Tax Purchase Invoice", which contains the same words, so the next check
    // is the one that rules out the tax title.
    EXPECT_TRUE(text.contains("Purchase Invoice"));
    EXPECT_FALSE(text.contains("Tax Purchase Invoice"));
    EXPECT_FALSE(text.contains("Supplier Tax Number"));
    EXPECT_TRUE(scanQr(lastPdf()).isEmpty());
}

TEST_F(PurchasePrintTest, ReprintFailuresGiveOneMessageAndShareNothing) {
    setLanguage("en");
    const qint64 id = storeOk({line(rice, "أرز", 1, 10, "")}, "deferred", 15);
    output->shareAnswer = PrintOutcome::failure("disk full");
    EXPECT_EQ(reprintPurchaseInvoice(QString::number(id)), "Invoice print error");
    output->shareAnswer = {};
    // Emptied after the failed share, so that the closing check on jobs speaks for the later calls
    // alone.
    output->jobs.clear();

    // Without a company row the reprint must stop before anything reaches the output.
    run("DELETE FROM company_info");
    EXPECT_EQ(reprintPurchaseInvoice(QString::number(id)), "Invoice print error");
    EXPECT_EQ(reprintPurchaseInvoice("999"), "Invoice print error");
    // The message follows the language set at the time of the call, not the one in use when the
    // invoice was stored.
    setLanguage("ar");
    EXPECT_EQ(reprintPurchaseInvoice(QString::number(id)), QStringLiteral("خطأ في طباعة الفاتورة"));
    EXPECT_TRUE(output->jobs.isEmpty());
}

// The reprint's record is read once from the file: the stored invoice and
// company reach the paper with the figures the store kept.
TEST_F(PurchasePrintTest, TheStoredRecordReachesThePaperWithTheStoredFigures) {
    setLanguage("en");
    const qint64 id = storeOk({line(rice, "أرز", 2.5, 10, "Box")}, "cash", 15);
    setCreatedAt(id, "2025-05-03T10:04:00.000");
    const std::optional<PurchaseInvoiceModel> stored = PurchasePaperReads::storedInvoice(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(PurchasePaperReads::createdAt(QString::number(id)), "2025-05-03T10:04:00.000");
    // The same two steps in the open: read the invoice, then join it with the company record. Both
    // results are optional and are asserted before use, since reading an empty optional is
    // undefined.
    const std::optional<PurchasePrintData> d =
        PurchasePrintData::fromStored(*stored, LocalCompanyInfoData::readableCompanyRecord());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->invoiceNumber, QString::number(id));
    EXPECT_EQ(d->headerDate, "2025-05-03 10:04") << "the reprint keeps the invoice's time";
    EXPECT_EQ(d->companyName, scalar("SELECT name_en FROM company_info").toString());
    ASSERT_EQ(d->lines.size(), 1);
    EXPECT_DOUBLE_EQ(d->lines[0].quantity, 2.5);
    EXPECT_DOUBLE_EQ(d->lines[0].total, 25);
    // Column names and record fields are paired by position, so a change to one array needs the
    // same change in the other. The name goes into the SQL text through arg because a placeholder
    // can bind values but not identifiers.
    const char* columns[] = {"total_amount", "tax_amount", "final_amount"};
    const double printed[] = {d->totalAmount, d->taxAmount, d->finalAmount};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(printed[i], scalar(QString("SELECT %1 FROM purchases_invoices WHERE id = ?").arg(columns[i]), {id})
                                         .toDouble())
            << columns[i];

    // An id with no row gives an empty optional from one read and an empty string from the other.
    EXPECT_FALSE(PurchasePaperReads::storedInvoice(id + 1000));
    EXPECT_TRUE(PurchasePaperReads::createdAt(QString::number(id + 1000)).isEmpty());
}
