#include "online_purchases_print/online_purchase_print_fixture.h"

#include <QBuffer>

// The online purchase invoice printed: from the cart just saved (the
// entry's print slot) and from a server invoice (the register's reprint).

// Save and Print shares the invoice under the server's number in the
// interface language; with auto print the first print meets the dialog
// and marks the printer configured, cancelled or not; the next goes straight
// to the default printer, and none installed fails into the save's notice.
TEST_F(OnlinePurchasePrintTest, SaveAndPrintSharesOrPrintsThroughTheOutputStep) {
    PurchasesCartController& c = printingCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 2, 50);
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([&] { return !output->shares.isEmpty() && c.cartItems.isEmpty(); }, 8000));
    EXPECT_EQ(output->shares.last().fileName, "Purchase_Invoice_51.pdf");
    EXPECT_EQ(dialogs->shown().at(0).request.title, txt("392"));
    EXPECT_FALSE(prefs().getBool("printer_configured", false));

    setLanguage("ar");
    c.printSaved();
    ASSERT_TRUE(waitFor([&] { return output->shares.size() == 2; }, 8000));
    EXPECT_EQ(output->shares.last().fileName, QStringLiteral("فاتورة_مشتريات_51.pdf"));

    setLanguage("en");
    prefs().setBool("auto_print", true);
    c.printSaved();
    ASSERT_TRUE(waitFor([&] { return output->dialogPrints.size() == 1; }, 8000));
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
    EXPECT_EQ(output->printerQueries, 0);

    output->installed = {{"Office", false}, {"Front", true}};
    c.printSaved();
    ASSERT_TRUE(waitFor([&] { return output->directPrints.size() == 1; }, 8000));
    EXPECT_EQ(output->directPrints.last().printer, "Front");

    // No printer at all: the purchase stands; said so, with the PDF offered.
    output->installed.clear();
    dialogs->clear();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 10);
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([&] { return dialogs->count() >= 1; }, 8000));
    EXPECT_EQ(dialogs->shown().at(0).request.id, QStringLiteral("no_printer"));
    EXPECT_EQ(dialogs->shown().at(0).request.message, PrintOutput::noPrinterText());
}

// The tax QR: seller and tax number of the company, the invoice's own
// moment (created_at in UTC; the cart's copy: when the server accepted it),
// both amounts with two decimals.
TEST_F(OnlinePurchasePrintTest, TaxQrCarriesTheInvoicesOwnTimeAndTwoDecimalAmounts) {
    PurchaseInvoiceModel inv = invoice();
    inv.finalAmount = 100;
    inv.taxAmount = 15;
    const PurchasePrintData d = PurchasePrintData::fromStored(inv, company("abc"), {});
    const QList<Tlv> tlv = readTlv(d.qrText);
    ASSERT_EQ(tlv.size(), 5);
    const QList<std::pair<int, QByteArray>> expected{
        {1, "abc"}, {2, ""}, {3, "2024-05-01T07:00:00.000Z"}, {4, "100.00"}, {5, "15.00"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tlv.at(i).tag, expected.at(i).first);
        EXPECT_EQ(tlv.at(i).value, expected.at(i).second) << i;
    }
    EXPECT_EQ(QByteArray::fromBase64(d.qrText.toLatin1()).left(7), QByteArray("\x01\x03" "abc\x02\x00", 7));

    // The printed code reads the same.
    ASSERT_TRUE(reprint(inv, company("abc")));
    const QStringList codes = scan(lastPdf());
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(codes.first(), d.qrText);
    const QStringList bars = scan(lastPdf(), "code39");
    EXPECT_TRUE(bars.contains("57")) << bars.join(',').toStdString();

    // The cart's copy: the moment kept with the snapshot, not the print's.
    PurchaseInvoiceSnapshot s;
    s.invoiceNumber = "51";
    s.finalAmount = 115;
    s.taxAmount = 15;
    s.savedAt = QDateTime(QDate(2025, 3, 7), QTime(6, 5, 2, 123), Qt::UTC);
    const QList<Tlv> cartTlv = readTlv(PurchasePrintData::fromSnapshot(s, company("abc"), {}).qrText);
    ASSERT_EQ(cartTlv.size(), 5);
    EXPECT_EQ(cartTlv.at(2).value, "2025-03-07T06:05:02.123Z");
    EXPECT_EQ(cartTlv.at(3).value, "115.00");
}

// Detailed lines: the register's copy infers tax-inclusive prices from the
// stored amounts; the cart's divides only with tax-inclusive prices.
TEST_F(OnlinePurchasePrintTest, DetailedLinesDivideOnlyPricesThatHoldTheTax) {
    struct Case {
        const char* name;
        double lineTotal;
        std::optional<double> percent;
        double expectedPrice;
    };
    for (const Case& k : QList<Case>{{"115 on 100", 115, 15, 100},
                                     {"107 on 100", 107, 15, 107},
                                     {"no tax_percent", 115, std::nullopt, 115}}) {
        SCOPED_TRACE(k.name);
        PurchaseInvoiceModel inv = invoice();
        inv.taxPercent = k.percent;
        inv.details.first().quantity = 1;
        inv.details.first().unitPrice = k.lineTotal;
        inv.details.first().totalPrice = k.lineTotal;
        const PurchasePrintData d = PurchasePrintData::fromStored(inv, company(), {});
        ASSERT_EQ(d.detailedLines.size(), 1);
        EXPECT_NEAR(d.detailedLines.first().price, k.expectedPrice, 1e-9);
    }
    PurchaseInvoiceSnapshot s;
    CartItemsModel line;
    line.items = item("7", "Tea");
    line.quantity = 2;
    line.price = 115;
    s.lines = {line};
    s.taxPercent = 15;
    s.taxInclusive = false;
    EXPECT_DOUBLE_EQ(PurchasePrintData::fromSnapshot(s, company(), {}).detailedLines.first().price, 115);
    s.taxInclusive = true;
    EXPECT_NEAR(PurchasePrintData::fromSnapshot(s, company(), {}).detailedLines.first().price, 100, 1e-9);
}

// The A4 sheet of a server invoice, by its stored amounts.
TEST_F(OnlinePurchasePrintTest, A4SheetFollowsTheStoredAmounts) {
    struct Case {
        const char* name;
        std::function<void(PurchaseInvoiceModel&)> change;
        QStringList present;
        QStringList absent;
        bool qr;
    };
    const QList<Case> cases{
        {"tax charged, a fraction kept",
         [](PurchaseInvoiceModel& i) { i.details.first().quantity = 1.5; },
         {"Tax Purchase Invoice", "Paid", "Cash", "Supplier Tax Number"}, {"Credit"}, true},
        {"tax 0",
         [](PurchaseInvoiceModel& i) {
             i.taxAmount = 0;
             i.finalAmount = 100;
         },
         {"Purchase Invoice", "Subtotal"}, {"Tax Purchase Invoice", "Tax ", "Supplier Tax Number"}, false},
        {"deferred with discount",
         [](PurchaseInvoiceModel& i) {
             i.selectedPaymentMethod = "deferred";
             i.discountAmount = 12.5;
         },
         {"Credit", "-12.50", "Discount"}, {"Paid", "Cash"}, true},
        {"three lines of 5",
         [](PurchaseInvoiceModel& i) {
             PurchaseInvoiceDetailModel l = i.details.first();
             l.quantity = 5;
             i.details = {l, l, l};
         },
         {"Item Count"}, {}, true},
    };
    setLanguage("en");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PurchaseInvoiceModel inv = invoice();
        k.change(inv);
        ASSERT_TRUE(reprint(inv));
        ASSERT_FALSE(output->shares.isEmpty());
        EXPECT_EQ(output->shares.last().fileName, "Purchase_Invoice_57.pdf");
        const QString text = textOf(lastPdf());
        for (const QString& p : k.present) EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        for (const QString& a : k.absent) EXPECT_FALSE(text.contains(a)) << a.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains("2024-05-01T07:00:00Z")) << "the date as the server sent it";
        EXPECT_TRUE(PdfText::lineWith(text, "Item Count").contains(QString::number(inv.details.size())));
        if (inv.details.first().quantity == 1.5) {
            EXPECT_TRUE(hasNumber(text, "1.5")) << text.toStdString();
        }
        EXPECT_EQ(scan(lastPdf()).size(), k.qr ? 1 : 0);
        EXPECT_EQ(PdfText::pageSizePoints(lastPdf()).toSize(), QSize(595, 842));
    }
}

// The Arabic interface: the same sheet in Arabic, under the Arabic name.
TEST_F(OnlinePurchasePrintTest, ArabicSheetAndRollReadInArabic) {
    setLanguage("ar");
    ASSERT_TRUE(reprint(invoice()));
    EXPECT_EQ(output->shares.last().fileName, QStringLiteral("فاتورة_مشتريات_57.pdf"));
    QString text = textOf(lastPdf());
    EXPECT_TRUE(text.contains(txt("181"))) << text.toStdString();
    EXPECT_TRUE(text.contains(txt("288")));
    setRoll();
    ASSERT_TRUE(reprint(invoice()));
    text = textOf(lastPdf());
    EXPECT_TRUE(text.contains(txt("181"))) << text.toStdString();
    EXPECT_TRUE(hasNumber(text, "115.00"));
}

// The cart's A4 copy shows its QR while tax is on, also at a rate of 0.
TEST_F(OnlinePurchasePrintTest, CartSheetShowsTheCodeWhileTaxIsOnEvenAtZero) {
    PurchasesCartController& c = printingCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 100);
    c.isTaxEnabled = true;
    c.taxPercentController.setText("0");
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([&] { return !output->shares.isEmpty(); }, 8000));
    EXPECT_EQ(scan(lastPdf()).size(), 1);
    EXPECT_FALSE(textOf(lastPdf()).contains("Tax Purchase Invoice"));
}

// The roll: 58 mm whatever the preference (the dialog gets 72 mm for
// "80mm"), the rate as typed on the cart's copy, whole on the register's,
// and a cart supplier's tax number "0" left out.
TEST_F(OnlinePurchasePrintTest, RollIsFiftyEightMillimetresWithEachCopysRate) {
    setRoll("80mm");
    ASSERT_TRUE(reprint(invoice()));
    EXPECT_NEAR(PdfText::pageSizePoints(lastPdf()).width(), 164.41, 0.5);
    EXPECT_TRUE(textOf(lastPdf()).contains("Tax (15%):")) << textOf(lastPdf()).toStdString();

    PurchasesCartController& c = printingCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 2, 50);
    SupplierModel s = supplier("4", "Nile Foods");
    s.taxNumber = "0";
    c.selectSupplier(s);
    c.isTaxEnabled = true;
    c.taxPercentController.setText("15.0");
    c.saveAndPrintInvoice();
    ASSERT_TRUE(waitFor([&] { return output->shares.size() == 2; }, 8000));
    const QString text = textOf(lastPdf());
    // pdftotext may set the point as a blank among Latin words.
    EXPECT_TRUE(text.contains(QRegularExpression("Tax \\(15[. ]0%\\):"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Nile Foods"));
    EXPECT_FALSE(text.contains("Supplier Tax Number"));
    EXPECT_NEAR(PdfText::pageSizePoints(lastPdf()).width(), 164.41, 0.5);

    prefs().setBool("auto_print", true);
    ASSERT_TRUE(reprint(invoice()));
    ASSERT_EQ(output->dialogPrints.size(), 1);
    EXPECT_NEAR(PdfText::pageSizePoints(output->dialogPrints.last().pdf).width(), 72 / 25.4 * 72, 0.5);
}

// The company's logo comes from the server; a 404 prints without it, and
// an invoice without what its sheet needs fails with the print error only.
TEST_F(OnlinePurchasePrintTest, LogoFromTheServerAndMissingAmountsFailCleanly) {
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(QColor(0, 160, 0));
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
    }
    server->replyRaw("/upload/logo/green.png", png, 200, "image/png");
    server->replyStatus("/upload/logo/gone.png", 404);
    setLanguage("en");
    ASSERT_TRUE(reprint(invoice(), company("Oasis", {}, "green.png")));
    EXPECT_GT(PdfText::pixelsNear(PdfText::render(lastPdf()), QColor(0, 160, 0), 30), 200);
    ASSERT_TRUE(reprint(invoice(), company("Oasis", {}, "gone.png")));
    EXPECT_EQ(PdfText::pixelsNear(PdfText::render(lastPdf()), QColor(0, 160, 0), 30), 0);
    EXPECT_EQ(server->count("/upload/logo/gone.png"), 1);

    const qsizetype shared = output->shares.size();
    dialogs->clear();
    PurchaseInvoiceModel inv = invoice();
    inv.taxAmount.reset();
    EXPECT_FALSE(reprint(inv));
    inv = invoice();
    inv.createdAt = "yesterday";
    EXPECT_FALSE(reprint(inv));
    server->replyJson("/company_info/viewcompanyinfo.php", {{"status", "failure"}});
    EXPECT_FALSE(reprint(invoice(), std::nullopt)) << "no company record on the server either";
    EXPECT_EQ(output->shares.size(), shared);
    ASSERT_EQ(dialogs->count(), 3);
    for (const RecordingDialogs::Shown& d : dialogs->shown()) EXPECT_EQ(d.request.message, "Invoice print error");
}
