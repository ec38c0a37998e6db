/*
 * Runs online sales from a filled cart through saving to the print jobs they cause, and checks the
 * paper that comes out. A loopback server answers for the company record, the logo and the
 * categories, while a recording output takes each document in place of a real printer. A test sets
 * its preferences and server replies, fills a cart, saves, waits for the jobs and then reads the
 * PDFs back as text, pages or scanned codes. Printing goes on after the save has ended, so jobs
 * may be counted only after a wait. Preferences, replies and recorded jobs outlive a cart, so the
 * loops over cases clear the jobs and set again what a case changes.
 */
#include "online_pos/online_pos_fixture.h"
#include "pos_print/pos_recording_output.h"

#include "documents/sales_print/online_pos_sales_invoice_printer.h"
#include "support/client_replies.h"
#include "support/pdf_text.h"
#include "core/services/bluetooth/bluetooth_permissions.h"
#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "support/loopback_printer_transport.h"
#include "support/receipt_stream.h"
#include "support/quiet_wait.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The tag → bytes pairs of a base64 TLV text.
QMap<int, QByteArray> tlvOf(const QString& base64) {
    // Each entry is one tag byte, one length byte and then that many value bytes: 01 08 followed
    // by eight bytes fills tag 1 and moves i from 0 to 10. The loop needs two bytes left, so an
    // empty text gives an empty map and a lone last byte is dropped. A tag that comes twice keeps
    // its later value.
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    QMap<int, QByteArray> out;
    for (qsizetype i = 0; i + 1 < bytes.size();) {
        const int tag = static_cast<unsigned char>(bytes[i]);
        // Read as unsigned, or a length of 128 and more would turn negative where char is signed
        // and the walk would step backwards.
        const int len = static_cast<unsigned char>(bytes[i + 1]);
        out.insert(tag, bytes.mid(i + 2, len));
        i += 2 + len;
    }
    return out;
}

// Encodes a real image in memory, so the logo served to the printer can be decoded without a file
// beside the tests.
QByteArray pngLogo() {
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

}  // namespace

// The online cart with the program's online printer over the recording
// output: the company record, its logo and the categories come from the
// loopback company server.
class OnlineSalePrintTest : public OnlinePosTest {
protected:
    // One path for the served list, the 404 case and the Bluetooth test, so a later reply replaces
    // the earlier one for the same address.
    static inline const QString kCategories = QStringLiteral("/categories/viewcategories.php");

    // Builds on the base fixture's server and preferences and adds what printing needs: the
    // company record, its logo, the recording output and the printer.
    void SetUp() override {
        OnlinePosTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the lines below would go on with a server that may not exist.
        if (HasFatalFailure()) return;
        // The two names differ on purpose for the checks: the A4 test finds "Oasis" on the paper
        // but the Arabic name in the QR. The return period of 7 is the one under which policy
        // lines are expected, and the logo's file name leads to the image served next.
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"},
                                                           {"name_ar", "شركة الواحة"},
                                                           {"name_en", "Oasis"},
                                                           {"tax_number", "310000000000003"},
                                                           {"phone", "0550000000"},
                                                           {"address", "Riyadh"},
                                                           {"return_date", "7"},
                                                           {"logo", "oasis.png"}}}}});
        server->replyRaw(QStringLiteral("/upload/logo/oasis.png"), pngLogo(), 200, "image/png");
        prefs().setString("name", "Sara");
        // Registered before the printer is built, so that a look-up of PrintOutput from the
        // printer's constructor onwards finds the recording one. The fixture keeps the plain
        // pointer to read the jobs and does not delete it.
        output = new PosRecordingOutput;
        Services::put<PrintOutput>(output, true);
        printer = std::make_unique<OnlinePosSalesInvoicePrinter>();
        printer->setWaitsForTesting(40, 20);
    }
    // The cart goes first because printingCart() gave it a plain pointer to the printer; the other
    // way round it would hold a pointer to a destroyed object for a while. The base fixture is
    // taken down last.
    void TearDown() override {
        cart.reset();
        printer.reset();
        OnlinePosTest::TearDown();
    }

    // Makes a cart and lends it the fixture's printer; ownership stays with the fixture. The loops
    // call this once per case, so each case starts with a new sale on the same printer.
    SalesCartController& printingCart() {
        SalesCartController& c = makeCart();
        c.setPrinter(printer.get());
        return c;
    }
    // The category decides which department copy a line goes to, so tests of those copies set it
    // here on top of the base fixture's item.
    static ItemsModel itemIn(const QString& id, const QString& en, const QString& category) {
        ItemsModel m = item(id, en);
        m.itemsCategoriesId = category;
        return m;
    }
    // Call it after the items, tax and prices are set, since the amount received is worked out
    // from the total at that moment, plus 100 so that the cash covers it. It sets the payment kind
    // itself, so a test of another kind can't use it. A failed assertion here leaves only this
    // helper; the calling test goes on.
    void saveCash(SalesCartController& c, bool print) {
        c.paymentKind = QStringLiteral("cash_payment");
        c.receivedAmountController.setText(QString::number(c.finalAmount() + 100));
        print ? c.saveAndPrintInvoice() : c.saveInvoice();
        ASSERT_TRUE(saveEnds());
    }
    // True once at least n jobs are recorded and the print runner is idle, false after 8 seconds.
    // More than n also passes, so tests that need an exact count wait for open replies, run the
    // queued work and compare the size afterwards.
    bool jobsReach(int n) {
        return waitFor([&] { return output->jobs.size() >= n && !printer->runner().busy(); }, 8000);
    }
    // The roll is chosen by its Arabic preference value, A4 by "A4". The setting stays until it is
    // written again, so a loop that mixes both papers has to set A4 back itself.
    void setRoll(int copies, bool cashier) {
        prefs().setString("paper_size", QStringLiteral("حراري"));
        prefs().setString("thermal_paper_size", "80mm");
        prefs().setInt("number_of_copies", copies);
        prefs().setBool("print_cashier_copy", cashier);
    }
    // Only category 1 prints. Its printer is called "Hot line" and the category "Kitchen", so a
    // job named "Hot line" shows that the printer's name was used.
    void serveCategories() {
        server->replyJson(kCategories,
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "مطبخ"}, {"name_en", "Kitchen"},
                                                           {"printer_type", "network"}, {"printer_ip", "10.0.0.9"},
                                                           {"printer_name", "Hot line"}, {"enable_printing", 1}},
                                               QJsonObject{{"id", "2"}, {"name_ar", "بار"}, {"name_en", "Bar"},
                                                           {"printer_type", "network"}, {"printer_ip", "10.0.0.8"},
                                                           {"printer_name", "Bar"}, {"enable_printing", 0}}}}});
    }
    // Draws the first page enlarged six times and hands it to the zbarimg tool, which writes one
    // line per code with its type in front, such as "QR-Code:...". Later pages are not looked at,
    // so on a roll with a cashier page it is the customer's copy that is scanned. A missing tool
    // or a failed drawing comes back as a text that names the step.
    QStringList scan(const QByteArray& pdf) const {
        const QString zbar = QStandardPaths::findExecutable("zbarimg");
        if (zbar.isEmpty()) return {QStringLiteral("zbarimg missing")};
        const QString png = QDir(tempPath()).filePath(QStringLiteral("scan.png"));
        if (!PdfText::render(pdf, 0, 6.0).save(png)) return {QStringLiteral("render failed")};
        QProcess q;
        q.start(zbar, {QStringLiteral("--quiet"), png});
        q.waitForFinished(20000);
        return QString::fromUtf8(q.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Borrowed: the registered service, kept here to read the jobs, set the installed printers and
    // choose the dialog's answer.
    PosRecordingOutput* output = nullptr;
    std::unique_ptr<OnlinePosSalesInvoicePrinter> printer;
};

// The printed form's QR is the plain TLV of the company's name and tax
// number, the kept time of the sale and the totals; the time reads "9:5".
TEST_F(OnlineSalePrintTest, GatheredSaleCarriesThePlainQrAndTheShortTime) {
    // Calls gather() directly with a sale made by hand, so no cart, server or print job takes
    // part.
    setLanguage(QStringLiteral("ar"));
    // A local time, stored below as text without a zone. The form shows it as it is, hour and
    // minute without leading zeros, while the QR carries it in UTC: at three hours ahead of UTC,
    // 09:05:30 becomes 2025-03-07T06:05:30.000Z.
    const QDateTime at(QDate(2025, 3, 7), QTime(9, 5, 30));
    SavedSale sale;
    sale.invoiceId = 57;
    sale.finalAmount = 115;
    sale.taxAmount = 15;
    sale.totalAmount = 100;
    sale.taxPercent = 15;
    sale.createdAt = at.toString(Qt::ISODateWithMs);
    SaleLine tea;
    tea.productName = "Tea";
    tea.quantity = 2;
    tea.unitPrice = 50;
    tea.categoryId = "4";
    sale.lines = {tea};
    CompanyInfoModel company;
    company.nameAr = "شركة";
    company.nameEn = "";
    const PosSalePrintData d = OnlinePosSalesInvoicePrinter::gather(sale, company, QImage());
    EXPECT_EQ(d.dateTimeText(), "2025-03-07 9:5");
    ASSERT_EQ(d.lines.size(), 1);
    EXPECT_EQ(d.lines.first().categoryId, "4");
    const QMap<int, QByteArray> tlv = tlvOf(d.qrText);
    // Lengths count UTF-8 bytes, not letters: the four Arabic letters of the name take two bytes
    // each, which makes 8. The company has no tax number, so tag 2 has no bytes.
    EXPECT_EQ(tlv.value(1).size(), 8);
    EXPECT_EQ(tlv.value(2).size(), 0);
    EXPECT_EQ(tlv.value(3), at.toUTC().toString(Qt::ISODateWithMs).toLatin1());
    // Tag 4 is the total with tax and tag 5 the tax alone, both as text with two decimals: 2 × 50
    // = 100, and 15 % on top gives 15 and 115.
    EXPECT_EQ(tlv.value(4), "115.00");
    EXPECT_EQ(tlv.value(5), "15.00");
}

// Save and print on A4 shares the invoice with the server's company record
// and a QR a scanner reads; "213" afterwards prints the kept sale again
// (the cart is empty by then) with the same QR.
TEST_F(OnlineSalePrintTest, A4InvoiceFromTheServerAndReprintOfTheKeptSale) {
    SalesCartController& c = printingCart();
    c.addToCart(item("7", "Tea"), QStringLiteral("Box"), 2, 40, std::nullopt, std::nullopt);
    saveCash(c, true);
    ASSERT_TRUE(jobsReach(1));
    ASSERT_EQ(output->jobs.size(), 1);
    EXPECT_EQ(output->jobs.first().kind, PosRecordingOutput::Kind::Share);
    // 41 is the number the loopback server gives the saved sale; printInvoice() asks for the same
    // number below.
    EXPECT_EQ(output->jobs.first().name, txt("408") + "41.pdf");
    const QString text = PdfText::text(output->jobs.first().pdf);
    EXPECT_TRUE(text.contains("Oasis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tea")) << text.toStdString();
    EXPECT_TRUE(text.contains("310000000000003")) << text.toStdString();
    // The code is read from the drawn page and not from the print data, so its size and contrast
    // on the paper are tested too.
    const QStringList codes = scan(output->jobs.first().pdf);
    QString qr;
    for (const QString& s : codes)
        if (s.startsWith("QR-Code:")) qr = s.mid(8);
    ASSERT_FALSE(qr.isEmpty()) << codes.join('|').toStdString();
    // The seller as every code of the shop names it (its Arabic name), not the English paper's.
    EXPECT_EQ(QString::fromUtf8(tlvOf(qr).value(1)), QStringLiteral("شركة الواحة"));
    EXPECT_EQ(tlvOf(qr).value(2), QByteArray("310000000000003"));

    ASSERT_TRUE(c.cartItems.isEmpty());
    EXPECT_EQ(c.printInvoice(41), "");
    ASSERT_TRUE(jobsReach(2));
    // The jobs were not cleared, so the reprint is the second one. Comparing the whole code covers
    // the time as well: a reprint that took the current time instead of the kept one would give
    // another code.
    const QStringList again = scan(output->jobs.at(1).pdf);
    EXPECT_TRUE(again.contains("QR-Code:" + qr)) << again.join('|').toStdString();
}

// Department copies from the server's categories: the kitchen's lines in
// cart order after the customer copy (or before it when asked), a category
// with printing off gets none; a failed category read still lets the
// customer copy out.
TEST_F(OnlineSalePrintTest, DepartmentCopiesFromTheServersCategories) {
    setRoll(1, false);
    prefs().setBool("enable_department_printing", true);
    serveCategories();
    struct Case {
        bool customerFirst;
        bool categoriesFail;
        QString kinds;  // job names, in order
    };
    // The failing case has to stay last: the categories are served once before the loop, and
    // nothing in it puts them back after the 404.
    const QList<Case> cases{{true, false, "customer|Hot line"},
                            {false, false, "Hot line|customer"},
                            {true, true, "customer"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kinds.toStdString());
        prefs().setBool("print_customer_copy_first", k.customerFirst);
        if (k.categoriesFail) server->replyStatus(kCategories, 404);
        output->jobs.clear();
        SalesCartController& c = printingCart();
        c.addToCart(itemIn("7", "Soup", "1"), std::nullopt, 1, 10, std::nullopt, std::nullopt);
        c.addToCart(itemIn("8", "Juice", "2"), std::nullopt, 1, 5, std::nullopt, std::nullopt);
        c.addToCart(itemIn("9", "Rice", "1"), std::nullopt, 1, 8, std::nullopt, std::nullopt);
        saveCash(c, true);
        // One job for each name in the expected text: "customer|Hot line" gives 2, "customer"
        // gives 1.
        const int expected = static_cast<int>(k.kinds.split('|').size());
        ASSERT_TRUE(c.lastSavedSale.has_value());
        const QList<SaleLine>& kept = c.lastSavedSale->lines;
        ASSERT_EQ(kept.size(), 3);
        // Department copies pick their lines by this id, so it has to survive the way from the
        // cart into the kept sale.
        EXPECT_EQ(kept.at(0).categoryId, "1");
        ASSERT_TRUE(jobsReach(expected)) << output->jobs.size() << " " << (output->jobs.isEmpty() ? "" : output->jobs.first().name.toStdString()) << " " << messages().join('|').toStdString();
        // The wait above is content with enough jobs. Letting open replies and queued work finish
        // first means a surplus copy, such as one for the bar, would be there to break the exact
        // count.
        ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
        runQueuedWork();
        ASSERT_EQ(output->jobs.size(), expected);
        QStringList names;
        for (const auto& j : output->jobs) {
            const QString t = PdfText::text(j.pdf);
            // Only a department copy is named after its printer, so the name tells the two kinds
            // apart, and the list of names then shows their order.
            const bool department = j.name == "Hot line";
            names << (department ? j.name : QStringLiteral("customer"));
            if (department) {
                // Juice lies between the two in the cart but belongs to category 2, so the
                // kitchen's copy goes straight from Soup to Rice, while the customer's copy lists
                // all three.
                EXPECT_TRUE(PdfText::inOrder(t, {"Soup", "Rice"})) << t.toStdString();
                EXPECT_FALSE(t.contains("Juice")) << t.toStdString();
            } else {
                EXPECT_TRUE(PdfText::inOrder(t, {"Soup", "Juice", "Rice"})) << t.toStdString();
            }
        }
        EXPECT_EQ(names.join('|'), k.kinds);
    }
}

// Straight printing with no printer listed: said so, with the PDF offered,
// and the sale stands.
TEST_F(OnlineSalePrintTest, NoPrinterListedWarnsAndTheSaleStands) {
    // Marked as set up, because otherwise the first straight print would show the dialog and not
    // reach the choice of a printer.
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    SalesCartController& c = printingCart();
    c.addToCart(item("7", "Tea"), std::nullopt, 1, 10, std::nullopt, std::nullopt);
    saveCash(c, true);
    ASSERT_TRUE(waitFor([&] { return messages().join('\n').contains(PrintOutput::noPrinterText()); }, 6000))
        << messages().join('\n').toStdString();
    // The sale was sent once and stays kept for a later print: a printing problem neither undoes
    // it nor sends it again.
    EXPECT_EQ(sales(), 1);
    EXPECT_TRUE(output->jobs.isEmpty());
    ASSERT_TRUE(c.lastSavedSale.has_value());
}

// The roll without straight printing: each of the copies is shared as one
// two-page PDF (the customer's copy, then the cashier's), named after the
// invoice in the interface language; with tax off there is no tax row and
// no QR block.
TEST_F(OnlineSalePrintTest, RollCopiesAreSharedWithTheirCashierPage) {
    setRoll(3, true);
    for (const QString& lang : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(lang.toStdString());
        setLanguage(lang);
        output->jobs.clear();
        SalesCartController& c = printingCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 2, 10, std::nullopt, std::nullopt);
        // Switched off before saveCash(), which takes the total for the amount received and then
        // saves.
        c.taxEnabled = false;
        saveCash(c, true);
        ASSERT_TRUE(jobsReach(3));
        ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
        runQueuedWork();
        ASSERT_EQ(output->jobs.size(), 3);
        for (const auto& j : output->jobs) {
            EXPECT_EQ(j.kind, PosRecordingOutput::Kind::Share);
            EXPECT_EQ(j.name, txt("408") + "41.pdf");
            const QStringList pages = PdfText::pages(j.pdf);
            ASSERT_EQ(pages.size(), 2);
            // txt("205") is the label of the tax row; with tax off even an empty row must not
            // appear on the customer's page.
            EXPECT_FALSE(pages.first().contains(txt("205"))) << pages.first().toStdString();
        }
        // The name was compared with txt() above, which would also agree if the language had not
        // changed. The fixed beginnings prove that it did.
        EXPECT_TRUE(output->jobs.first().name.startsWith(lang == "ar" ? "فاتورة" : "Sales"))
            << output->jobs.first().name.toStdString();
        QStringList codes = scan(output->jobs.first().pdf);
        for (const QString& s : codes) EXPECT_FALSE(s.startsWith("QR-Code:")) << s.toStdString();
    }
}

namespace {

// Grants each request at once, so the Bluetooth test goes on to connect without asking the
// platform or the user.
class OnlineAllowedBluetooth : public BluetoothPermissions {
public:
    bool requestConnect() override { return true; }
    bool requestScan() override { return true; }
    bool requestBluetooth() override { return true; }
};

// Puts the jobs into one line to compare, in the order they were recorded: a share and then a
// straight print to Counter read "share direct:Counter". The printer is named only for straight
// prints.
QString kindsOf(const QList<PosRecordingOutput::Job>& jobs) {
    QStringList out;
    for (const auto& j : jobs)
        out << (j.kind == PosRecordingOutput::Kind::Share    ? QStringLiteral("share")
                : j.kind == PosRecordingOutput::Kind::Dialog ? QStringLiteral("dialog")
                                                             : QStringLiteral("direct:") + j.printer);
    return out.join(QLatin1Char(' '));
}

}  // namespace

// The A4 invoice by the sale's payment and the server's company record: a
// customer's credit sale prints "Credit" and no stamp, a card sale paid in
// cash "Network" and the stamp; a return period of "0" prints no policy lines; a
// logo the server answers with 404 still lets the invoice out.
TEST_F(OnlineSalePrintTest, A4PaymentStampPolicyAndLogoByTheSaleAndTheCompany) {
    struct Case {
        const char* name;
        QString method, kind, returnDate;
        bool logoMissing;
        QStringList present, absent;
    };
    // The credit row keeps the kind "cash_payment" on purpose: with the method "deferred" the
    // paper must still say credit and carry no stamp. The card row is the reverse, method "cash"
    // with kind "network_payment". The row without a logo comes last because its 404 is not taken
    // back.
    const QList<Case> cases{
        {"credit", "deferred", "cash_payment", "7", false, {txt("143"), txt("617")}, {txt("288")}},
        {"card", "cash", "network_payment", "7", false, {txt("442"), txt("288"), txt("617")}, {txt("143")}},
        {"no return period", "cash", "cash_payment", "0", false, {txt("288")}, {txt("617"), txt("621")}},
        {"logo 404", "cash", "cash_payment", "7", true, {"Oasis", "Tea", txt("288")}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Served again for each case, before the cart is made, since the return period comes from
        // the company record and not from the sale.
        server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"),
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"},
                                                           {"name_ar", "شركة الواحة"},
                                                           {"name_en", "Oasis"},
                                                           {"tax_number", "310000000000003"},
                                                           {"return_date", k.returnDate},
                                                           {"logo", "oasis.png"}}}}});
        if (k.logoMissing) server->replyStatus(QStringLiteral("/upload/logo/oasis.png"), 404);
        output->jobs.clear();
        SalesCartController& c = printingCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 2, 40, std::nullopt, std::nullopt);
        c.selectedCustomer = customer("5", "Ali");
        c.paymentMethod = k.method;
        c.paymentKind = k.kind;
        // Paid and saved by hand here, because saveCash() would overwrite the kind that the case
        // has just set.
        c.receivedAmountController.setText(QString::number(c.finalAmount() + 10));
        c.saveAndPrintInvoice();
        ASSERT_TRUE(saveEnds());
        ASSERT_TRUE(jobsReach(1)) << messages().join('|').toStdString();
        ASSERT_EQ(output->jobs.size(), 1);
        const QString text = PdfText::text(output->jobs.first().pdf);
        for (const QString& p : k.present) EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
        for (const QString& a : k.absent) EXPECT_FALSE(text.contains(a)) << a.toStdString() << "\n" << text.toStdString();
    }
}

// Tax on at rate 0: the A4 invoice has its "Tax" row at 0.00 and no QR box,
// the roll keeps its QR block. Prices with 15 % tax in them, 2 × 115: the
// invoice shows 100.00 a piece and 200.00 before tax; the cashier copy shows
// 230.00 as entered.
TEST_F(OnlineSalePrintTest, RateZeroAndTaxInclusivePrices) {
    struct Case {
        const char* name;
        QString rate;
        bool inclusive, roll;
        double price;
    };
    const QList<Case> cases{{"rate 0 on A4", "0", false, false, 10},
                            {"rate 0 on the roll", "0", false, true, 10},
                            {"15% inclusive on A4", "15", true, false, 115},
                            {"15% inclusive on the roll", "15", true, true, 115}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases alternate between the papers, so A4 must be written back after a roll case or
        // the next one would print on the roll.
        if (k.roll) setRoll(1, true);
        else prefs().setString("paper_size", "A4");
        output->jobs.clear();
        SalesCartController& c = printingCart();
        // Tax settings come before the item and the payment, so the line and the total are worked
        // out under the case's rate. With 15 % included, 115 / 1.15 = 100 a piece, 200 before tax,
        // and 230 to pay for two.
        c.taxEnabled = true;
        c.taxPercentController.setText(k.rate);
        c.taxInclusive = k.inclusive;
        c.addToCart(item("7", "Tea"), std::nullopt, 2, k.price, std::nullopt, std::nullopt);
        saveCash(c, true);
        ASSERT_TRUE(jobsReach(1));
        // A second job would follow a reply still out or work already queued.
        ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
        runQueuedWork();
        ASSERT_EQ(output->jobs.size(), 1);
        const QByteArray pdf = output->jobs.first().pdf;
        const QString text = PdfText::text(pdf);
        bool qr = false;
        // One QR among the codes is enough, so another kind of code on the page does not hide it.
        for (const QString& s : scan(pdf)) qr = qr || s.startsWith("QR-Code:");
        if (k.rate == "0") {
            EXPECT_EQ(qr, k.roll) << "the QR only on the roll at rate 0";
            if (!k.roll) {
                EXPECT_TRUE(PdfText::lineWith(text, txt("205").trimmed()).contains("0.00")) << text.toStdString();
            }
            // The price checks below are for the inclusive cases only; at rate 0 nothing is taken
            // out of the price.
            continue;
        }
        EXPECT_TRUE(qr);
        if (!k.roll) {
            const QString line = PdfText::lineWith(text, "Tea");
            EXPECT_TRUE(line.contains("100.00") && line.contains("200.00")) << text.toStdString();
            // txt("198") is the label of the total before tax: 2 × 100, not the 230 that was
            // entered.
            EXPECT_TRUE(PdfText::lineWith(text, txt("198")).contains("200.00")) << text.toStdString();
        } else {
            // Cut from the cashier's heading on, or the Tea line of the customer's copy, which
            // comes first, would answer for it.
            const QString cashier = text.mid(text.indexOf("Cashier Copy"));
            // Greater than 0 rather than just found: there must also be text before the heading,
            // which is the customer's copy.
            ASSERT_GT(text.indexOf("Cashier Copy"), 0) << text.toStdString();
            EXPECT_TRUE(PdfText::lineWith(cashier, "Tea").contains("230.00")) << cashier.toStdString();
        }
    }
}

// A4 with department printing and the cashier copy switched on: one
// document of `number_of_a4_copies` copies, no cashier and no department copy.
TEST_F(OnlineSalePrintTest, A4CopiesAreOneDocumentWithoutCashierOrDepartmentCopies) {
    prefs().setString("paper_size", "A4");
    prefs().setInt("number_of_a4_copies", 2);
    prefs().setBool("print_cashier_copy", true);
    prefs().setBool("enable_department_printing", true);
    // Served so that the kitchen does have a printer with printing on. The missing department copy
    // then comes from the paper size and not from an empty list.
    serveCategories();
    SalesCartController& c = printingCart();
    c.addToCart(itemIn("7", "Soup", "1"), std::nullopt, 1, 10, std::nullopt, std::nullopt);
    saveCash(c, true);
    ASSERT_TRUE(jobsReach(1));
    ASSERT_TRUE(waitFor([] { return ClientReplies::noneInFlight(); }));
    runQueuedWork();
    ASSERT_EQ(kindsOf(output->jobs), "share");
    const QStringList pages = PdfText::pages(output->jobs.first().pdf);
    // Two copies of a one-page invoice make two pages in the one shared document, and each page is
    // checked for its own content.
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("Soup")) << page.toStdString();
        EXPECT_FALSE(page.contains("Cashier Copy")) << page.toStdString();
    }
}

// The first straight print shows the dialog and marks the printer as set up
// even when the dialog is cancelled; afterwards the default printer takes the
// invoice, else the first one listed.
TEST_F(OnlineSalePrintTest, TheFirstStraightPrintAsksThenTheDefaultOrFirstPrinterTakesIt) {
    prefs().setString("paper_size", "A4");
    prefs().setBool("auto_print", true);
    // Only the first case starts from this state. The dialog it shows sets the mark, and the two
    // cases after it depend on that, so their order matters.
    prefs().setBool("printer_configured", false);
    output->dialogAnswer = PrintOutcome::cancel();
    struct Case {
        QList<PrintOutput::Printer> installed;
        const char* kinds;
    };
    // The flag beside a name marks the default printer. Counter is listed second but is the
    // default, so it wins over Front; with no default the first one listed, Front, takes the job.
    const QList<Case> cases{{{{"Front", false}, {"Counter", true}}, "dialog"},
                            {{{"Front", false}, {"Counter", true}}, "direct:Counter"},
                            {{{"Front", false}, {"Back", false}}, "direct:Front"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kinds);
        output->installed = k.installed;
        output->jobs.clear();
        SalesCartController& c = printingCart();
        c.addToCart(item("7", "Tea"), std::nullopt, 1, 10, std::nullopt, std::nullopt);
        saveCash(c, true);
        ASSERT_TRUE(jobsReach(1)) << messages().join('|').toStdString();
        EXPECT_EQ(kindsOf(output->jobs), k.kinds);
        // The first case has its dialog cancelled, and the mark must still be set, or the next
        // sale would ask again.
        EXPECT_TRUE(prefs().getBool("printer_configured", false));
    }
}

// A department printer on Bluetooth: its copy goes out as one stream with
// one cut, the connection closes after it; a category with printing on but
// no address gets nothing. Its text: 32 "=", the category's name after 7
// blanks, the invoice's number.
TEST_F(OnlineSalePrintTest, BluetoothDepartmentCopyFromTheServersCategories) {
    const QString mac = QStringLiteral("AA:BB:CC:0D:EE:01");
    RecordingPrinterSink sink;
    // The loopback device has the address that the kitchen's category names below; the printer is
    // found by that address, and its bytes end up in the sink.
    auto transport = std::make_unique<LoopbackPrinterTransport>(
        QList<BluetoothDevice>{{QStringLiteral("Kitchen"), mac, 1664, false}}, sink.port());
    auto* bt = new BluetoothReceiptPrinter(std::move(transport), std::make_unique<OnlineAllowedBluetooth>());
    bt->setConnectLimitMs(400);
    Services::put(bt, true);

    setRoll(1, false);
    prefs().setBool("enable_department_printing", true);
    server->replyJson(kCategories,
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "مطبخ"}, {"name_en", "Kitchen"},
                                                       {"printer_type", "bluetooth"},
                                                       {"printer_mac_address", mac}, {"enable_printing", 1}},
                                           QJsonObject{{"id", "2"}, {"name_ar", "بار"}, {"name_en", "Bar"},
                                                       {"printer_type", "bluetooth"},
                                                       {"printer_mac_address", ""}, {"enable_printing", 1}}}}});
    SalesCartController& c = printingCart();
    c.addToCart(itemIn("7", "Soup", "1"), std::nullopt, 1, 10, std::nullopt, std::nullopt);
    c.addToCart(itemIn("8", "Juice", "2"), std::nullopt, 1, 5, std::nullopt, std::nullopt);
    // Counted before the save, so the check below sees only what this sale shows. A message about
    // the bar's empty address would add a second dialog.
    const int dialogsBefore = dialogs->count();
    saveCash(c, true);
    ASSERT_TRUE(jobsReach(1));
    // The department copy goes over Bluetooth and is not recorded in the output's jobs, so its
    // progress is watched at the sink instead.
    ASSERT_TRUE(waitFor([&] { return sink.connections >= 1 && !printer->runner().busy(); }, 8000));
    // A quiet spell before the exact counts: a second connection or a late job needs time to show
    // itself.
    waitForNothing(200);
    EXPECT_EQ(kindsOf(output->jobs), "dialog") << "only the customer copy uses the print service";
    int cuts = 0, rasters = 0;
    for (const ReceiptCommand& cmd : parseReceiptStream(sink.received)) {
        cuts += cmd.kind == ReceiptCommand::Cut;
        rasters += cmd.kind == ReceiptCommand::Raster;
    }
    EXPECT_EQ(cuts, 1);
    // The copy arrives as raster images, so its words can't be read from the stream; the lines are
    // therefore checked further down through the function that composes them.
    EXPECT_GT(rasters, 0);
    EXPECT_EQ(sink.connections, 1);
    EXPECT_FALSE(bt->isConnected()) << "disconnected after the cut";
    EXPECT_EQ(dialogs->count(), dialogsBefore + 1) << "only the success dialog: " << messages().join('|').toStdString();

    ASSERT_TRUE(c.lastSavedSale.has_value());
    // A copy, so the cart's kept sale stays as it was. The new number 57 differs from the server's
    // 41, which ties the printed number to the data passed in.
    SavedSale kept = *c.lastSavedSale;
    kept.invoiceId = 57;
    CompanyInfoModel oasis;
    oasis.nameEn = "Oasis";
    const PosSalePrintData data = OnlinePosSalesInvoicePrinter::gather(kept, oasis, QImage());
    QList<PosPrintLine> kitchen;
    // The same choice by category that a department copy needs: Soup is in category 1 and stays,
    // Juice is in category 2 and drops out.
    for (const PosPrintLine& l : data.lines)
        if (l.categoryId == "1") kitchen << l;
    const QStringList lines = PosThermalReceipt::departmentBluetoothLines(kitchen, "Kitchen", data);
    EXPECT_TRUE(lines.contains(QString(32, '='))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("       Kitchen")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Invoice No.: #57")) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.join('\n').contains("Juice"));
}
