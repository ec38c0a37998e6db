/*
 * Saves purchases through the real cart and store and checks what reaches the recording output,
 * mostly by reading text back out of the PDFs. Most tests go through saveAndPrint(), whose cart
 * callback keeps the snapshot in lastSnapshot and hands it to the printer, which adds an entry to
 * output->jobs. Those jobs pile up in order within a test, so a job count covers every print since
 * the list was last emptied. Language, paper and printer choices are preferences read on the way,
 * so they are set before the save they should affect.
 */
#include "purchases_print/purchase_print_fixture.h"

// The A4 invoice printed right after the save, in both templates and both
// payment methods, read back from the shared PDF.

TEST_F(PurchasePrintTest, A4InvoiceShowsTheSavedAmountsInBothTemplates) {
    setLanguage("en");
    struct Case {
        const char* name;
        QString templ;
        QString method;
        QStringList inOrder;   // texts in reading order
        QStringList present;   // numbers anywhere
        // Words or numbers that must appear nowhere in the text.
        QStringList absent;
    };
    // Two at 115 with 15% tax included: 230 / 1.15 = 200 before tax, 30 tax, 100 for one. The
    // detailed template is expected to show the unit price before tax only, hence no 115.00.
    const QList<Case> cases{
        {"standard cash", "standard", "cash", {"Tax Purchase Invoice", "Supplier", "Cash", "Price", "Total"},
         {"100.00", "230.00", "200.00", "30.00"}, {"Credit"}},
        {"detailed deferred", "detailed", "deferred", {"Tax Purchase Invoice", "Credit", "Total (Incl"},
         {"100.00", "30.00", "230.00", "200.00"}, {"Paid", "115.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setString("invoice_template_type", c.templ);
        Purchase p = twoAt115();
        p.method = c.method;
        const QString id = saveAndPrint(p);
        ASSERT_EQ(output->jobs.size(), 1) << "dialogs: " << dialogs->count();
        // Taking the job out leaves the list empty, so the count of 1 holds again for the next
        // case.
        const PurchaseRecordingOutput::Job job = output->jobs.takeFirst();
        EXPECT_EQ(job.name, "Purchase_Invoice_" + id + ".pdf");
        const QString text = textOf(job.pdf);
        QString why;
        EXPECT_TRUE(PdfText::inOrder(text, c.inOrder, &why)) << why.toStdString() << "\n" << text.toStdString();
        for (const QString& n : c.present) EXPECT_TRUE(hasNumber(text, n)) << n.toStdString() << "\n" << text.toStdString();
        // hasNumber() also catches a number whose decimal point was read as a blank, which the
        // plain search would miss.
        for (const QString& a : c.absent) EXPECT_FALSE(hasNumber(text, a) || text.contains(a)) << a.toStdString();
        EXPECT_EQ(text.contains("Paid"), c.method == "cash");
        // A4 in points: 210 x 297 mm is about 595.28 x 841.89, rounded by toSize().
        EXPECT_EQ(PdfText::pageSizePoints(job.pdf).toSize(), QSize(595, 842));
    }
}

TEST_F(PurchasePrintTest, WithoutTaxTheTitleIsPlainAndNoTaxRowOrCodeAppears) {
    setLanguage("en");
    Purchase p = twoAt115();
    // An empty tax field makes saveAndPrint() switch the cart's tax off and enter 0 percent.
    p.tax.clear();
    p.inclusive = false;
    saveAndPrint(p);
    ASSERT_EQ(output->jobs.size(), 1);
    const QString text = textOf(lastPdf());
    EXPECT_TRUE(text.contains("Purchase Invoice"));
    // The plain title is also part of the taxed one, so the check above would pass for either;
    // this one tells them apart.
    EXPECT_FALSE(text.contains("Tax Purchase Invoice"));
    EXPECT_TRUE(hasNumber(text, "230.00"));
    EXPECT_FALSE(PdfText::lineStartingWith(text, "Tax ").contains("0.00")) << text.toStdString();
    EXPECT_TRUE(scanQr(lastPdf()).isEmpty());
}

TEST_F(PurchasePrintTest, SharedFileIsNamedInTheInterfaceLanguage) {
    const QString arabicId = saveAndPrint(twoAt115());
    setLanguage("en");
    const QString englishId = saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 2);
    EXPECT_EQ(output->jobs.at(0).name, QStringLiteral("فاتورة_مشتريات_") + arabicId + ".pdf");
    EXPECT_EQ(output->jobs.at(1).name, "Purchase_Invoice_" + englishId + ".pdf");
}

TEST_F(PurchasePrintTest, SupplierTaxNumberZeroShowsOnA4OnlyNotOnTheRoll) {
    setLanguage("en");
    // Must come before the saves, as saveAndPrint() reads the number from this row into the
    // supplier it selects.
    run("UPDATE supplier SET tax_number = '0' WHERE id = ?", {supplier});
    saveAndPrint(twoAt115());
    // The roll setting stays in the preferences, so the A4 print has to come first.
    setRoll();
    saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 2);
    EXPECT_TRUE(textOf(output->jobs.at(0).pdf).contains("Supplier Tax Number"));
    EXPECT_FALSE(textOf(output->jobs.at(1).pdf).contains("Supplier Tax Number"));
}

TEST_F(PurchasePrintTest, NoCompanyRowIsReportedAndNothingIsShared) {
    setLanguage("en");
    auto cart = newCart();
    cart->addToCart(riceItem(), std::nullopt, 1, 10);
    cart->saveInvoice();
    ASSERT_TRUE(cart->lastSaved().has_value());
    // Deleted only after the save, so the failure comes from printing. Clearing the dialogs then
    // lets the count of 1 stand for the print alone.
    run("DELETE FROM company_info");
    dialogs->clear();
    const QString failure = printer->print(*cart->lastSaved());
    EXPECT_EQ(failure, "Company information not found. Please add company information first");
    EXPECT_TRUE(output->jobs.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, "Error");
}

TEST_F(PurchasePrintTest, OutputStepFollowsAutoPrintAndPrinterConfigured) {
    setLanguage("en");
    prefs().setBool("auto_print", true);
    output->installed = {{"Office", false}, {"Front", true}};
    saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 1);
    EXPECT_EQ(output->jobs.at(0).kind, PurchaseRecordingOutput::Kind::Dialog);
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
    EXPECT_EQ(dialogs->lastRequest().message, "Printer configured successfully");

    // The first print set printer_configured, so the same purchase now skips the dialog and goes
    // straight to the printer flagged true in the list.
    saveAndPrint(twoAt115());
    ASSERT_EQ(output->jobs.size(), 2);
    EXPECT_EQ(output->jobs.at(1).kind, PurchaseRecordingOutput::Kind::Direct);
    EXPECT_EQ(output->jobs.at(1).printer, "Front");
    EXPECT_EQ(dialogs->lastRequest().message, "Invoice printed successfully on Front");

    output->installed.clear();
    saveAndPrint(twoAt115());
    // Still 2: with no printer installed nothing is sent, even though printer_configured was set
    // earlier.
    EXPECT_EQ(output->jobs.size(), 2);
    EXPECT_EQ(dialogs->lastRequest().id, "no_printer");
    EXPECT_TRUE(dialogs->lastRequest().message.startsWith("No printer is installed on this computer."));
}

TEST_F(PurchasePrintTest, RegisteredPrinterIsWhatANewCartPrintsWith) {
    // Registered before newCart(), and saveAndPrint() is avoided because it would give the cart a
    // printer callback of its own.
    Services::put<PurchaseInvoicePrinter>(new PurchaseInvoicePrinter, true);
    auto cart = newCart();
    cart->addToCart(riceItem(), std::nullopt, 1, 10);
    cart->saveAndPrintInvoice();
    ASSERT_EQ(output->jobs.size(), 1);
    cart->printSaved();
    ASSERT_EQ(output->jobs.size(), 2);
    EXPECT_EQ(output->jobs.at(0).name, output->jobs.at(1).name);
}

TEST_F(PurchasePrintTest, LongInvoicesRepeatTheHeaderOnEveryPage) {
    setLanguage("en");
    const QString id = saveAndPrint(twoAt115());
    ASSERT_TRUE(lastSnapshot.has_value());
    // A copy of a real snapshot, lengthened by 60 lines for the direct print; the same 60 are also
    // stored as an invoice for the reprint. Only the lines grow, so the copy's other amounts still
    // belong to the small purchase.
    PurchaseInvoiceSnapshot first = *lastSnapshot;
    QVariantList stored;
    for (int i = 0; i < 60; ++i) {
        CartItemsModel l;
        l.items = riceItem();
        l.quantity = 1;
        l.price = 1000 + i;
        first.lines.append(l);
        stored.append(line(rice, QStringLiteral("أرز"), 1, 1000 + i, "Box"));
    }
    output->jobs.clear();
    printer->print(first);
    const qint64 storedId = storeOk(stored, "deferred", 15);
    ASSERT_EQ(reprintPurchaseInvoice(QString::number(storedId)), QString());
    ASSERT_EQ(output->jobs.size(), 2);
    for (const auto& job : output->jobs) {
        const QStringList pages = PdfText::pages(job.pdf);
        // With a single page the header check below would prove nothing about repeating.
        ASSERT_GE(pages.size(), 2);
        for (const QString& page : pages) EXPECT_TRUE(page.contains("Tax Purchase Invoice")) << page.toStdString();
        const QString all = pages.join('\n');
        // The first and the last line, before tax where the prices held it (the till's copy).
        EXPECT_TRUE(hasNumber(all, "1000.00") || hasNumber(all, "869.57")) << all.toStdString();
        // The last price is 1000 + 59 = 1059, or 1059 / 1.15 = 920.87 before tax.
        EXPECT_TRUE(hasNumber(all, "1059.00") || hasNumber(all, "920.87")) << all.toStdString();
    }
}

// Only the time is unpadded: 09:05 gives "9:5" and midnight "0:0", while the date keeps its zeros
// as in 2025-03-07.
TEST_F(PurchasePrintTest, DateTimeLabelHasNoLeadingZeroOnHourOrMinute) {
    const struct {
        QTime time;
        const char* label;
    } cases[] = {{QTime(9, 5), "2025-03-07 9:5"}, {QTime(0, 0), "2025-03-07 0:0"}, {QTime(23, 59), "2025-03-07 23:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(PurchasePrintData::dateTimeLabel(QDateTime(QDate(2025, 3, 7), c.time)), c.label);
}
