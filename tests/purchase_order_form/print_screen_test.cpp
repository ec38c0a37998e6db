/*
 * Checks the printed, shared and on-screen forms of a purchase order. PrintScreenTest puts a
 * PoPrintRecorder in place of the real print output, so a press on print or share ends in one of
 * its lists, with the PDF as it was at that moment. The tests start from sampleOrder(), whose
 * figures are chosen so that stored and recomputed values can be told apart. The last test adds a
 * fake server for the company's name and logo.
 */
#include "po_form_fixture.h"

#include "core/constant/app_link.h"
#include "documents/purchase_order_print/purchase_order_document.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/pdf_text.h"
#include "widget/purchase_orders/purchase_order_print_page.h"
#include "widget/purchase_orders/purchase_order_sheet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QBuffer>
#include <QProgressBar>

namespace {

// Where the print page's documents went.
class PoPrintRecorder : public PrintOutput {
public:
    // What name holds depends on the route: the file name for a share, the printer for a direct
    // print, nothing for the dialog. The margin is recorded for the dialog alone, and a share has
    // no page size.
    struct Sent {
        QByteArray pdf;
        QString name;
        QSizeF pagePoints;
        double margin = 0;
    };
    // The document is recorded even when the share is set to fail. The outcome is reported before
    // the call returns, as in the other two routes.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName, {}, 0});
        if (done) done(shareFails.isEmpty() ? PrintOutcome{} : PrintOutcome::failure(shareFails));
    }
    // Rendered to PDF right away, so the record does not depend on the document living on.
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogs.append({document.toPdf(), QString(), document.format.size, document.format.margins.left()});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName, document.format.size, 0});
        if (done) done(PrintOutcome{});
    }
    // The printers the page gets to see; an empty list stands for a machine without one.
    QList<Printer> installed;
    QList<Sent> shares, dialogs, direct;
    // Empty means that shares succeed; any other text is the reason for the failure.
    QString shareFails;
};

PurchaseOrderModel sampleOrder() {
    PurchaseOrderModel o;
    o.id = 41;
    o.orderNumber = "PO-000001";
    o.supplierName = "Supplier A";
    o.orderDate = "2025-03-10";
    o.status = "partial";
    o.taxPercent = 15;
    // The three lines add up to 345, which is 300 + 45, so their prices include the 15% tax. The
    // stored final amount is 300 + 45 - 25 = 320.
    o.totalAmount = 300;
    o.taxAmount = 45;
    // On purpose not in step with the amount below: 12.4% of 300 would be 37.20, so a recomputed
    // discount would show.
    o.discountPercent = 12.4;
    o.discountAmount = 25;
    o.finalAmount = 320;
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        PurchaseOrderItemModel l;
        l.productName = QString::fromLatin1(name);
        l.unit = "default";
        l.quantity = 1;
        l.unitPrice = 115;
        l.totalPrice = 115;
        o.items.append(l);
    }
    return o;
}

class PrintScreenTest : public PoFormTest {
protected:
    void SetUp() override {
        PoFormTest::SetUp();
        if (HasFatalFailure()) return;
        printer = new PoPrintRecorder;
        // In place before a print page is opened, so the page finds the recorder. The pointer is
        // kept to read the lists afterwards.
        Services::replaceNamed(QStringLiteral("PrintOutput"), printer);
        setLanguage("en");
    }
    // Gives null if another page opened or if loading takes more than 5 s. The tests read the
    // sheet straight away, so it must be filled by then.
    PurchaseOrderPrintPage* openPrint(const char* route, const PurchaseOrderModel& o) {
        screens->nav()->to(route, QVariantMap{{"order", QVariant::fromValue(o)}});
        RealScreens::settle();
        auto* p = qobject_cast<PurchaseOrderPrintPage*>(screens->nav()->currentPage());
        if (!p) return nullptr;
        WindowInput::ready(p);
        if (!waitFor([p] { return !p->isLoading(); }, 5000)) return nullptr;
        RealScreens::settle();
        return p;
    }
    void press(QPushButton* b) {
        WindowInput::click(b);
        RealScreens::settle();
    }

    PoPrintRecorder* printer = nullptr;
};

TEST_F(PrintScreenTest, PrintedLinesAreNetOfTaxWhenTheirSumIncludesIt) {
    struct Case {
        double lineTotal, tax, subtotal, divisor;
    };
    // Case by case: 3 x 115 = 345 equals 300 + 45, so the lines are divided by 1.15. 3 x 100 is
    // the subtotal itself, so nothing is taken out. Without a tax rate or without a subtotal the
    // divisor is 1 as well.
    for (const Case& k : QList<Case>{{115, 15, 300, 1.15}, {100, 15, 300, 1}, {115, 0, 300, 1}, {115, 15, 0, 1}}) {
        PurchaseOrderModel o = sampleOrder();
        o.taxPercent = k.tax;
        o.totalAmount = k.subtotal;
        for (auto& l : o.items) l.totalPrice = k.lineTotal;
        EXPECT_DOUBLE_EQ(PurchaseOrderDocument::divisor(o), k.divisor);
    }
    const DocumentPrintData d = PurchaseOrderDocument::data(sampleOrder(), {}, true);
    ASSERT_EQ(d.lines.size(), 3);
    // 115 / 1.15 is a floating-point result, hence the small tolerance.
    EXPECT_NEAR(d.lines[0].total, 100, 1e-9);
    EXPECT_NEAR(d.lines[0].price, 100, 1e-9);
    EXPECT_EQ(d.lines[0].unit, "default");
    PurchaseOrderModel noNumber = sampleOrder();
    noNumber.orderNumber.reset();
    // Without an order number the paper falls back to the id, while the shared file gets a general
    // name instead of "41.pdf".
    EXPECT_EQ(PurchaseOrderDocument::data(noNumber, {}, true).number, "41");
    EXPECT_EQ(PurchaseOrderDocument::shareName(noNumber), "purchase_order.pdf");
    prefs().setString("invoice_template_type", "detailed");
    EXPECT_TRUE(PurchaseOrderDocument::data(noNumber, {}, true).detailed);
}

TEST_F(PrintScreenTest, SheetShowsTheOrderAsStored) {
    PurchaseOrderModel o = sampleOrder();
    o.orderNumber.reset();
    PurchaseOrderPrintPage* p = openPrint("/local-purchase-orders_print", o);
    ASSERT_NE(p, nullptr);
    PurchaseOrderSheet* s = p->sheet();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->companyName()->text(), "Co");
    // Unlike the paper, the sheet does not fall back to the id: the row shows a dash and the
    // number label stays empty.
    EXPECT_EQ(s->infoValue("Order No."), "—");
    EXPECT_EQ(s->numberLabel()->text(), "");
    EXPECT_FALSE(s->hasInfoRow("Branch"));
    EXPECT_EQ(s->statusBadge()->property("statusColor").value<QColor>(), QColor(0x8A, 0x9B, 0xB5));
    // Both figures come from the order as stored; 12.4% of the subtotal would not give 25.
    EXPECT_EQ(s->discountLabel()->text(), "Discount (12.4%)");
    EXPECT_EQ(s->discountValue()->text(), "-25.00");
    QAbstractItemModel* m = s->itemsTable()->model();
    EXPECT_EQ(m->rowCount(), 3);
    // The sheet shows the unit "default" as a dash, although the document's data keeps the word.
    EXPECT_EQ(m->index(0, PurchaseOrderSheetItemsModel::Unit).data().toString(), "—");
    // The paper's line: its prices include the tax, so it stands net of it.
    EXPECT_EQ(m->index(0, PurchaseOrderSheetItemsModel::Total).data().toString(), "100.00");
    EXPECT_FALSE(s->logoShown());
}

TEST_F(PrintScreenTest, PrintFollowsTheAutoPrintPreferences) {
    PurchaseOrderPrintPage* p = openPrint("/local-purchase-orders_print", sampleOrder());
    ASSERT_NE(p, nullptr);
    // Off: the A4 dialog every time, the preference untouched.
    press(p->printButton());
    ASSERT_TRUE(waitFor([&] { return printer->dialogs.size() == 1; }));
    press(p->printButton());
    ASSERT_TRUE(waitFor([&] { return printer->dialogs.size() == 2; }));
    // The margin is 2 cm in points: 72 / 2.54 x 2 is about 56.69.
    EXPECT_NEAR(printer->dialogs[0].margin, 72.0 / 2.54 * 2, 0.01);
    EXPECT_FALSE(prefs().getBool("printer_configured", false));
    // On, not configured: the dialog once, then straight to the printer.
    prefs().setBool("auto_print", true);
    printer->installed = {{"First", false}, {"Second", false}};
    press(p->printButton());
    ASSERT_TRUE(waitFor([&] { return printer->dialogs.size() == 3; }));
    // Finishing this one dialog sets the preference, which is what sends the next press straight
    // to a printer.
    EXPECT_TRUE(prefs().getBool("printer_configured", false));
    press(p->printButton());
    ASSERT_TRUE(waitFor([&] { return printer->direct.size() == 1; }));
    // Neither printer has its flag set, so the first in the list is taken.
    EXPECT_EQ(printer->direct[0].name, "First");
    const QString text = PdfText::text(printer->direct[0].pdf);
    EXPECT_TRUE(text.contains("Purchase Order")) << text.toStdString();
    EXPECT_TRUE(text.contains("100.00")) << text.toStdString();
    // None of the order's totals (300, 45, 25, 320) reads 115.00, so finding it would mean that a
    // line was printed with its tax.
    EXPECT_FALSE(text.contains("115.00")) << text.toStdString();
    // No printer at all: said so, with the PDF offered, not silence.
    printer->installed.clear();
    dialogs->clear();
    press(p->printButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    EXPECT_EQ(dialogs->lastRequest().message, PrintOutput::noPrinterText());
    EXPECT_TRUE(p->printButton()->isVisible());
}

TEST_F(PrintScreenTest, ShareNamesTheFileByTheOrderNumberAndReportsAFailure) {
    PurchaseOrderPrintPage* p = openPrint("/local-purchase-orders_print", sampleOrder());
    ASSERT_NE(p, nullptr);
    press(p->shareButton());
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }));
    // The order has a number here, so the file is named after it.
    EXPECT_EQ(printer->shares[0].name, "PO-000001.pdf");
    EXPECT_TRUE(PdfText::text(printer->shares[0].pdf).contains("Supplier A"));
    printer->shareFails = "disk full";
    dialogs->clear();
    press(p->shareButton());
    ASSERT_TRUE(waitFor([&] { return dialogs->count() == 1; }));
    // The reason given by the output is passed on to the user, and the page must be ready for
    // another try.
    EXPECT_EQ(dialogs->lastRequest().message, "Share failed: disk full");
    EXPECT_TRUE(p->printButton()->isVisible());
    EXPECT_FALSE(p->isBusy());
}

TEST_F(PrintScreenTest, OnlineSheetReadsTheServersCompanyOrShowsNone) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"name_ar", "شركة"}, {"name_en", "Server Co"}, {"logo", "l.png"}}}}});
    // The company names a logo that the server does not have. The sheet still opens with the
    // company's name, just without a picture.
    server->replyStatus("/upload/logo/l.png", 404);
    PurchaseOrderModel o = sampleOrder();
    // An order with a branch gets the Branch row, which the local order's sheet above does not
    // have.
    o.branchId = "7";
    o.branchNameEn = "Main";
    PurchaseOrderPrintPage* p = openPrint("/online-purchase-orders_print", o);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sheet()->companyName()->text(), "Server Co");
    EXPECT_EQ(p->sheet()->infoValue("Branch"), "Main");
    EXPECT_FALSE(p->sheet()->logoShown());
    // The page is left and opened again below, so that the logo is loaded afresh with the new
    // reply.
    screens->nav()->back();
    RealScreens::settle();
    // A logo the server has: on the sheet, and fetched again for each document.
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before the image is saved into it; the bytes then land
    // in png.
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    server->replyRaw("/upload/logo/l.png", png, 200, "image/png");
    p = openPrint("/online-purchase-orders_print", o);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->sheet()->logoShown());
    // Counts over all the requests the server has seen, including those made while opening the
    // pages. That is why the share is measured as a difference.
    auto logoRequests = [&] {
        int n = 0;
        for (const auto& r : server->requests()) n += r.path == "/upload/logo/l.png" ? 1 : 0;
        return n;
    };
    const int before = logoRequests();
    press(p->shareButton());
    ASSERT_TRUE(waitFor([&] { return printer->shares.size() == 1; }, 5000));
    EXPECT_EQ(logoRequests(), before + 1);
    screens->nav()->back();
    RealScreens::settle();
    // From here on no server answers. The address is reset and pointed at a local port in its
    // place, and the sheet must open all the same, with no company name, no logo and no dialog.
    server.reset();
    AppLink::reset();
    prefs().setString("api_url", "http://127.0.0.1:9");
    dialogs->clear();
    p = openPrint("/online-purchase-orders_print", sampleOrder());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sheet()->companyName()->text(), "");
    EXPECT_FALSE(p->sheet()->logoShown());
    EXPECT_EQ(dialogs->count(), 0);
    // The fixture has no TearDown() of its own for this, so the test drops the unreachable address
    // itself before the next one runs.
    AppLink::reset();
}

}  // namespace
