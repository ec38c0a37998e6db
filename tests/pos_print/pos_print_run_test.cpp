/*
 * Checks which jobs a saved sale turns into, in what order, on what paper and with what text. Most
 * tests save a sale through the cart, hand the saved copy to the printer, wait until it is no
 * longer busy and then read the recording output's job list. Preferences choose the route, so a
 * test that prints twice changes them and clears the list in between. Bluetooth copies bypass that
 * list and are read from a loopback sink instead. The text layout test calls the receipt builder
 * directly, and the missing-printer test goes through the cart's own save-and-print.
 */
#include "pos_print/pos_print_fixture.h"

#include "core/localization/my_translation.h"
#include "core/services/bluetooth/bluetooth_receipt_printer.h"
#include "core/services/bluetooth/bluetooth_permissions.h"
#include "documents/sales_print/pos_thermal_receipt.h"
#include "support/loopback_printer_transport.h"
#include "support/receipt_stream.h"
#include "support/quiet_wait.h"

#include <QFile>
#include <QTest>

namespace {

// Grants each permission at once, so a Bluetooth copy gets as far as the transport without a
// system prompt.
class PosAllowedBluetooth : public BluetoothPermissions {
public:
    bool requestConnect() override { return true; }
    bool requestScan() override { return true; }
    bool requestBluetooth() override { return true; }
};

// The loopback device and the kitchen category must carry the same address, or the copy never
// reaches the sink.
const QString kKitchenMac = QStringLiteral("AA:BB:CC:0D:EE:01");

}  // namespace

class PosPrintRunTest : public PosPrintTest {
protected:
    void SetUp() override {
        PosPrintTest::SetUp();
        // The base set-up can stop before it creates the output, which would still be null in the
        // lines below.
        if (HasFatalFailure()) return;
        setLanguage("en");
        // The default is deliberately not the first entry: a run that simply took the first
        // printer would show up as "direct:Front".
        output->installed = {{"Front", false}, {"Counter", true}};
    }
    qint64 addCategory(const QString& en, const QString& type, const QString& ip, const QString& name,
                       const QString& mac, bool enabled) {
        return run("INSERT INTO categories (name_ar, name_en, printer_ip, printer_name, enable_printing, "
                   "printer_mac_address, printer_type) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {en + "-ar", en, ip, name, enabled ? 1 : 0, mac, type})
            .lastInsertId()
            .toLongLong();
    }
    // The unit added here has the name the cart lines ask for, so an item made by this helper can
    // be sold straight away.
    qint64 addItemIn(qint64 categoryId, const QString& en) {
        const qint64 id = run("INSERT INTO items (name_ar, name_en, description_ar, description_en, image, "
                              "categories_id, barcode) VALUES (?, ?, '', '', '', ?, ?)",
                              {en + "-ar", en, categoryId, en + "-code"})
                              .lastInsertId()
                              .toLongLong();
        addUnit(id, "حبة", "piece", 5, 1000);
        return id;
    }
    // Jobs arrive over time because of the waits between copies, so the list is complete only
    // after this returns. A timeout fails the test but leaves only this helper; the caller's next
    // lines still run.
    void waitForTheRun() {
        ASSERT_TRUE(waitFor([&] { return !printer->busy(); }, 8000));
    }
    // Joined with a bar because job names such as "Department Printer" contain spaces themselves.
    static QString namesOf(const QList<PosRecordingOutput::Job>& jobs) {
        QStringList out;
        for (const auto& j : jobs) out << j.name;
        return out.join(QLatin1Char('|'));
    }
};

// Two roll copies with their cashier copies: shared as two documents when
// the output is the share step; straight to the marked default printer in
// the order customer, (wait) cashier, customer, (wait) cashier otherwise.
TEST_F(PosPrintRunTest, RollCopiesAlternateWithCashierCopiesAfterAWait) {
    setRoll(2, true);
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 10);
    saveCash(c);

    // An empty string means the run was accepted; the copies themselves follow later.
    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    ASSERT_EQ(kindsOf(output->jobs), "share share");
    for (const auto& j : output->jobs) {
        const QString t = textOf(j.pdf);
        // Tea on both sides of the cashier heading shows that each shared document holds the
        // receipt and its cashier copy, in that order.
        EXPECT_TRUE(PdfText::inOrder(t, {txt("409"), "Tea", "Cashier Copy", "Tea"})) << t.toStdString();
    }

    // Both flags are needed for straight printing; with only the first one set, the run further
    // down goes through the dialog.
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    // Two copies, each a customer and a cashier part, make four separate jobs here instead of two
    // joined documents.
    ASSERT_EQ(kindsOf(output->jobs), "direct:Counter direct:Counter direct:Counter direct:Counter");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& j = output->jobs[i];
        EXPECT_EQ(j.name, "Document");
        EXPECT_TRUE(j.roll) << "a roll document goes out on the roll, not A4";
        // 204.09 points is 72 mm (72 / 25.4 x 72), the page width used on the 80mm roll.
        EXPECT_NEAR(j.firstPage.width(), 204.09, 0.5);
        EXPECT_EQ(textOf(j.pdf).contains("Cashier Copy"), i % 2 == 1);
        if (i % 2 == 1) {
            // Only the cashier copies, at odd positions, are timed against the job before them.
            // The 5 ms of slack allows for timer rounding, so a gap of 55 ms still passes.
            EXPECT_GE(j.atMs - output->jobs[i - 1].atMs, kCashierWait - 5);
        }
    }

    // The first automatic print shows the dialog for every copy and leaves
    // the printer configured for the next run.
    prefs().setBool("printer_configured", false);
    prefs().setString("thermal_paper_size", "58mm");
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    EXPECT_EQ(kindsOf(output->jobs), "dialog dialog dialog dialog");
    // 164.41 points is the full 58 mm (58 / 25.4 x 72), so the narrow roll has no width taken off
    // as the 80mm one has.
    EXPECT_NEAR(output->jobs[0].firstPage.width(), 164.41, 0.5);
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
}

// Shared from the till, the receipt and the cashier copy are two roll pages,
// each as tall as its own content: the cashier copy is never drawn under the
// receipt on one page.
TEST_F(PosPrintRunTest, TheSharedRollPutsTheCashierCopyOnItsOwnPage) {
    setLanguage("ar");
    setRoll(1, true);
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 2, 10);
    saveCash(c);

    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    ASSERT_EQ(kindsOf(output->jobs), "share");
    const QByteArray pdf = output->jobs[0].pdf;
    ASSERT_EQ(PdfText::pageCount(pdf), 2);
    const QStringList pages = PdfText::pages(pdf);
    EXPECT_FALSE(pages[0].contains("نسخة الكاشير")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("شاي")) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains("نسخة الكاشير")) << pages[1].toStdString();
    // The label is stripped of its colon and blanks so that the line is found by the bare words.
    // The amount is 2 x 10 = 20.00.
    EXPECT_TRUE(PdfText::lineWith(pages[1], txt("194").trimmed().remove(':').trimmed()).contains("20.00"))
        << pages[1].toStdString();
    const QSizeF first = PdfText::pageSizePoints(pdf, 0);
    const QSizeF second = PdfText::pageSizePoints(pdf, 1);
    EXPECT_NEAR(second.width(), first.width(), 0.5) << "both on the roll";
    EXPECT_LT(second.height(), first.height()) << "the cashier page is as tall as its own content";
    // Nothing of the page is blank above the copy: its box starts at the top.
    const QImage top = PdfText::render(pdf, 1).copy(0, 0, 400, 40);
    // One dark pixel in the top 40 rows is enough: a copy drawn further down the page would leave
    // this strip blank.
    EXPECT_GT(PdfText::pixelsNear(top, Qt::black, 100), 0);

    // Without the cashier copy the share is the receipt alone.
    setRoll(1, false);
    // The same saved sale is printed again, so the old job has to go or the size check would count
    // both.
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    ASSERT_EQ(output->jobs.size(), 1);
    EXPECT_EQ(PdfText::pageCount(output->jobs[0].pdf), 1);
}

// Kitchen copies go per category in the order of each category's first
// line, each line once, to the job its category names; disabled categories
// and items without a printer are passed over.
TEST_F(PosPrintRunTest, KitchenCopiesFollowTheCategoriesAndTheirPrinters) {
    setRoll(1, true);
    prefs().setBool("enable_department_printing", true);
    // The categories differ in one respect each: a named network printer, one with an address but
    // no name, one with no printer details, and one that is complete but disabled.
    const qint64 grill = addCategory("Grill food", "network", "10.0.0.5", "Grill", "", true);
    const qint64 bar = addCategory("Bar", "network", "10.0.0.6", "", "", true);
    const qint64 cold = addCategory("Cold", "", "", "", "", true);
    const qint64 off = addCategory("Off", "network", "10.0.0.7", "Off printer", "", false);
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(addItemIn(grill, "Kebab"), "Kebab-ar", "Kebab", grill), QStringLiteral("حبة"), 0.5, 5,
                QList{addonOf("Onion", 1, 2.5)}, 2.5);
    c.addToCart(itemOf(addItemIn(bar, "Juice"), "Juice-ar", "Juice", bar), QStringLiteral("حبة"), 1, 5);
    // Steak comes after the bar's line on purpose: it must join Kebab on the single grill copy,
    // not start a second one.
    c.addToCart(itemOf(addItemIn(grill, "Steak"), "Steak-ar", "Steak", grill), QStringLiteral("حبة"), 3, 5);
    c.addToCart(itemOf(addItemIn(cold, "Salad"), "Salad-ar", "Salad", cold), QStringLiteral("حبة"), 1, 5);
    c.addToCart(itemOf(addItemIn(off, "Bread"), "Bread-ar", "Bread", off), QStringLiteral("حبة"), 1, 5);
    saveCash(c);

    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    // With department printing on, the customer and cashier copies also go out as separate dialog
    // jobs instead of one shared document. They and the three kitchen copies make five.
    EXPECT_EQ(kindsOf(output->jobs), "dialog dialog dialog dialog dialog");
    // A category without a printer name falls back to "Department Printer", and one without
    // printer details goes out as a plain "Document", the same name the customer and cashier
    // copies have.
    EXPECT_EQ(namesOf(output->jobs), "Document|Document|Grill|Department Printer|Document");
    ASSERT_EQ(output->jobs.size(), 5);
    EXPECT_TRUE(textOf(output->jobs[1].pdf).contains("Cashier Copy"));
    const QString grillCopy = textOf(output->jobs[2].pdf);
    QString why;
    // The item count is the number of lines, 2, and not the quantity sold, 0.5 + 3.
    EXPECT_TRUE(PdfText::inOrder(grillCopy, {"Grill food", "Kebab", "Onion", "Steak", "x3", "Item Count : 2"}, &why))
        << why.toStdString() << grillCopy.toStdString();
    EXPECT_TRUE(hasNumberText(PdfText::lineWith(grillCopy, "Kebab"), "x0.5")) << grillCopy.toStdString();
    // The number in brackets is 2.5, the add-on's quantity, and not its unit price of 1.
    EXPECT_TRUE(hasNumberText(grillCopy, "+ Onion (2.5)")) << grillCopy.toStdString();
    EXPECT_FALSE(grillCopy.contains("Juice"));
    EXPECT_TRUE(textOf(output->jobs[3].pdf).contains("Juice"));
    EXPECT_TRUE(textOf(output->jobs[4].pdf).contains("Salad"));
    // The customer's receipt rightly lists the bread, so jobs named "Document" are exempt from
    // this check.
    for (const auto& j : output->jobs) EXPECT_FALSE(textOf(j.pdf).contains("Bread") && j.name != "Document");

    prefs().setBool("print_customer_copy_first", false);
    output->jobs.clear();
    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    // The first "Document" is now the Cold category's copy; the last two are the customer's and
    // the cashier's.
    EXPECT_EQ(namesOf(output->jobs), "Grill|Department Printer|Document|Document|Document");
    ASSERT_EQ(output->jobs.size(), 5);
    EXPECT_TRUE(textOf(output->jobs[4].pdf).contains("Cashier Copy")) << "kitchen first, then the customer";
}

// A Bluetooth kitchen printer gets the copy as text lines, one cut, then
// the connection closes; a category whose printer does not answer is named
// to the cashier once the run is over, and the run goes on.
TEST_F(PosPrintRunTest, BluetoothKitchenCopyAndAFailedOneToldToTheCashier) {
    RecordingPrinterSink sink;
    auto transport = std::make_unique<LoopbackPrinterTransport>(
        QList<BluetoothDevice>{{QStringLiteral("Kitchen"), kKitchenMac, 1664, false}}, sink.port());
    auto* bt = new BluetoothReceiptPrinter(std::move(transport), std::make_unique<PosAllowedBluetooth>());
    // Keeps the address that does not answer from using up the time waitForTheRun allows.
    bt->setConnectLimitMs(400);
    Services::put(bt, true);

    setRoll(1, false);
    prefs().setBool("enable_department_printing", true);
    const qint64 hot = addCategory("Hot", "bluetooth", "", "", kKitchenMac, true);
    // This address is not among the loopback's devices, so connecting to it fails; the next
    // category has no address at all and is passed over silently.
    const qint64 gone = addCategory("Terrace", "bluetooth", "", "", "11:22:33:44:55:66", true);
    const qint64 nomac = addCategory("NoMac", "bluetooth", "", "", "", true);
    SalesCartController& c = makeCart();
    c.addToCart(itemOf(addItemIn(hot, "Soup"), "شوربة", "Soup", hot), QStringLiteral("حبة"), 0.5, 5);
    c.addToCart(itemOf(addItemIn(hot, "Rice"), "رز", "Rice", hot), QStringLiteral("حبة"), 1, 5);
    c.addToCart(itemOf(addItemIn(gone, "Tea2"), "شاي٢", "Tea2", gone), QStringLiteral("حبة"), 1, 5);
    c.addToCart(itemOf(addItemIn(nomac, "Cake"), "كعك", "Cake", nomac), QStringLiteral("حبة"), 1, 5);
    saveCash(c);
    // Counted after saving, so that a dialog shown by the sale itself is not taken for the
    // printer's warning.
    const int dialogsBefore = dialogs->count();

    ASSERT_EQ(printer->print(savedSale()), "");
    waitForTheRun();
    // The sink can see the connection later than the printer reports the end of its run, so it
    // gets a wait of its own.
    ASSERT_TRUE(waitFor([&] { return sink.connections >= 1; }));
    waitForNothing(150);  // no other job, no later bytes
    EXPECT_EQ(kindsOf(output->jobs), "dialog") << "only the customer copy uses the print service";
    const QList<ReceiptCommand> commands = parseReceiptStream(sink.received);
    int rasters = 0, cuts = 0;
    for (const ReceiptCommand& cmd : commands) {
        rasters += cmd.kind == ReceiptCommand::Raster;
        cuts += cmd.kind == ReceiptCommand::Cut;
    }
    // Soup and Rice share one category, so they share one copy and one cut.
    EXPECT_EQ(cuts, 1);
    // The lines travel as raster images, so the stream is checked for rasters rather than searched
    // for words.
    EXPECT_GT(rasters, 0);
    EXPECT_EQ(sink.connections, 1);
    EXPECT_FALSE(bt->isConnected()) << "disconnected after the cut";

    ASSERT_EQ(dialogs->count(), dialogsBefore + 1);
    EXPECT_EQ(dialogs->lastRequest().kind, DialogPresenter::Kind::Warning);
    EXPECT_TRUE(dialogs->lastRequest().message.contains("Terrace")) << dialogs->lastRequest().message.toStdString();
    EXPECT_FALSE(dialogs->lastRequest().message.contains("NoMac")) << "no address: nothing to fail";
}

// The builder needs no cart or database: two hand-made lines fix the whole layout, blank lines
// included. Rules are 32 characters wide, a quantity shows decimals only when it has them (0.5,
// but 3), an add-on follows its own item, and the footer counts lines, not quantities.
TEST_F(PosPrintRunTest, TheBluetoothKitchenTextIsThirtyTwoColumnsOfArabicLabels) {
    setLanguage("ar");
    PosSalePrintData sale;
    sale.invoiceNumber = "12";
    sale.createdAt = QDateTime(QDate(2026, 5, 6), QTime(9, 5));
    PosPrintLine soup{"شوربة", "", "1", 0.5, 5, 0, {{"ليمون", 1, 2.5}}};
    PosPrintLine rice{"رز", "", "1", 3, 5, 0, {}};
    const QStringList lines = PosThermalReceipt::departmentBluetoothLines({soup, rice}, "المطبخ", sale);
    const QString eq(32, '='), dash(32, '-');
    const QStringList expected{"",
                               eq,
                               "       المطبخ",
                               eq,
                               "رقم الفاتورة: #12",
                               "التاريخ: 2026-05-06 09:05",
                               dash,
                               "شوربة",
                               "   الكمية: 0.5",
                               "   + ليمون (2.5)",
                               dash,
                               "رز",
                               "   الكمية: 3",
                               dash,
                               "عدد الأصناف: 2",
                               eq,
                               "",
                               ""};
    EXPECT_EQ(lines, expected);
}

// With straight printing set up but no printer listed the sale stays saved
// and the cashier is told that no printer is installed, the PDF offered.
TEST_F(PosPrintRunTest, NoPrinterListedReachesTheCallerAndTheSaleStaysSaved) {
    setLanguage("ar");
    output->installed.clear();
    prefs().setBool("auto_print", true);
    prefs().setBool("printer_configured", true);
    // The order matters: setRoll is never undone, so the pass without the roll has to come first.
    for (const bool roll : {false, true}) {
        SCOPED_TRACE(roll);
        if (roll) setRoll(2, true);
        // Drops the previous pass's dialogs, since the check below looks at the first one shown.
        dialogs->clear();
        SalesCartController& c = makeCart();
        c.addToCart(itemOf(tea, "شاي", "Tea"), QStringLiteral("علبة"), 1, 10);
        const qint64 before = count("sales_invoices");
        saveCash(c, true);
        EXPECT_EQ(count("sales_invoices"), before + 1);
        ASSERT_GE(dialogs->count(), 1);
        // Said so, with the PDF offered instead.
        EXPECT_EQ(dialogs->shown().first().request.id, QStringLiteral("no_printer"));
        EXPECT_EQ(dialogs->shown().first().request.message, PrintOutput::noPrinterText());
        EXPECT_TRUE(output->jobs.isEmpty());
    }
}
