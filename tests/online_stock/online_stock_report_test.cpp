/*
 * Runs the stock report from controller to finished PDF with a fake company server at one end and
 * a recording print output at the other. SetUp() registers the recorder as the PrintOutput service
 * and scripts sixty stock rows; startAndPrint() loads them, prints and waits until printing has
 * ended. The tests then read text, page numbers and colours out of the recorded PDF. Company data
 * is scripted in each test before the controller is created, because the report asks for it while
 * printing.
 */
#include "online_stock_fixture.h"

#include "controller/stock/stock_view_controller.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/stock_data/online_stock_store.h"
#include "documents/print/print_output.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QImage>

namespace {

// Stands in for the share sheet, the print dialog and the printers.
class OnlineStockPrintStandIn : public PrintOutput {
    Q_OBJECT
public:
    // The callback runs before share() returns, so the controller sees the job end as soon as the
    // PDF is recorded. A callback may be absent, hence the check.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        if (done) done({});
    }
    // Rendering to PDF here puts dialog printing into the same list as direct printing; the empty
    // name marks an entry that came through the dialog.
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        printed.append({document.toPdf(), {}});
        if (done) done({});
    }
    // No printer is offered, and the tests expect the report to go out through share().
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        printed.append({document.toPdf(), printerName});
        if (done) done({});
    }
    QList<std::pair<QByteArray, QString>> shares, printed;
};

class OnlineStockReportTest : public OnlineStockTest {
protected:
    void SetUp() override {
        OnlineStockTest::SetUp();
        setLanguage(QStringLiteral("en"));
        // The service registry is handed the raw pointer, and out is just a typed view of it for
        // reading the recordings, so the fixture must not delete it.
        out = static_cast<OnlineStockPrintStandIn*>(Services::put<PrintOutput>(new OnlineStockPrintStandIn, true));
        signIn("5", "admin", 1);
        QJsonArray rows;
        // Sixty rows make the report run over more than one page. Row 1 alone has quantity 12, the
        // others have i % 7, which is at most 6, so "12.0" in the text points to that row.
        for (int i = 1; i <= 60; ++i) rows.append(row(i, 1 + i % 2, i, i == 1 ? 12 : i % 7, "", "فرع"));
        stockList(rows);
    }
    void startAndPrint(StockViewController& c) {
        c.onInit();
        // Success alone is not enough: the right to view all branches must have arrived too before
        // the report is requested.
        ASSERT_TRUE(waitFor([&] { return c.canViewAllBranches() && c.statusRequest() == StatusRequest::success; }));
        c.printStockReport();
        // Printing has to be flagged before printStockReport() returns, otherwise the wait below
        // would end at once without a report.
        EXPECT_TRUE(c.isPrinting());
        // When the company request gets no answer, the controller has to give up on it within this
        // longer limit.
        ASSERT_TRUE(waitFor([&] { return !c.isPrinting(); }, 8000));
    }
    OnlineStockPrintStandIn* out = nullptr;
};

TEST_F(OnlineStockReportTest, CompanyAndLogoComeFromTheServerAndTheFileIsShared) {
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    server->replyJson("/company_info/viewcompanyinfo.php",
                      {{"status", "success"},
                       {"data", QJsonArray{QJsonObject{{"name_ar", "شركة النور"}, {"name_en", "Noor Trading"}, {"logo", "n.png"}}}}},
                      "<br>notice\n");
    // The path is the upload folder plus the logo name from the company reply, n.png, so the
    // single request counted below shows that the name was used.
    server->replyRaw("/upload/logo/n.png", png, 200, "image/png");
    StockViewController c{std::make_unique<OnlineStockStore>()};
    startAndPrint(c);
    ASSERT_EQ(out->shares.size(), 1);
    EXPECT_TRUE(out->printed.isEmpty());
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    EXPECT_EQ(server->count("/upload/logo/n.png"), 1);
    for (const auto& r : server->requests()) {
        if (r.path.startsWith("/company_info") || r.path.startsWith("/upload")) {
            EXPECT_EQ(r.method, QString("GET"));
        }
    }
    const QString text = PdfText::text(out->shares.first().first);
    EXPECT_TRUE(text.contains("Noor Trading"));
    EXPECT_TRUE(text.contains("12.0"));
    const QByteArray pdf = out->shares.first().first;
    const int pages = PdfText::pageCount(pdf);
    // Guards the access to page index 1 below, which is the second page and must carry its own
    // number and the page total.
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(PdfText::pages(pdf).at(1).contains(txt("1451") + " 2 " + txt("271") + " " + QString::number(pages)));
    // simplified() turns line breaks into single spaces, so wrapping in the PDF does not matter
    // within the 30 characters compared.
    EXPECT_TRUE(text.simplified().contains(QString(txt("1450")).left(30)));
    // The online report's own colours: the bright blue header row and
    // statistics, never the local report's navy.
    const QImage first = PdfText::render(pdf, 0, 1.0);
    // Setting the variable keeps the page as a picture for viewing. The result of save() is
    // ignored, so an absent folder does not fail the test.
    if (qEnvironmentVariableIsSet("NAVO_SHOTS")) first.save(QStringLiteral("/tmp/print_shots/online_stock_report.png"));
    struct Colour {
        const char* name;
        QColor colour;
        bool present;
    };
    for (const Colour& k : {Colour{"table header", QColor(0x1565C0), true}, Colour{"total items", QColor(0x2196F3), true},
                            Colour{"even rows", QColor(0xE3F2FD), true}, Colour{"local navy", QColor(0x1F3A6E), false}}) {
        SCOPED_TRACE(k.name);
        // One matching pixel is enough for a colour to count as present, and the navy must have
        // none.
        EXPECT_EQ(PdfText::pixelsNear(first, k.colour, 6) > 0, k.present);
    }
    ASSERT_TRUE(c.companyInfo().has_value());
}

TEST_F(OnlineStockReportTest, ASilentOrRefusingServerFallsBackAndPrintingEnds) {
    struct Case {
        const char* name;
        std::function<void()> script;
    };
    // The scripts are stored as functions and run inside the loop, so each takes over the company
    // path just before its own controller starts.
    const QList<Case> cases = {
        {"stalled", [&] { server->replyNever("/company_info/viewcompanyinfo.php"); }},
        {"HTTP 500", [&] { server->replyStatus("/company_info/viewcompanyinfo.php", 500); }},
        {"refusal", [&] { server->replyJson("/company_info/viewcompanyinfo.php", {{"status", "failure"}}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.script();
        // Clearing the recordings lets the check for one share count this case alone.
        out->shares.clear();
        StockViewController c{std::make_unique<OnlineStockStore>()};
        startAndPrint(c);
        ASSERT_EQ(out->shares.size(), 1);
        EXPECT_TRUE(PdfText::text(out->shares.first().first).contains("Company Name"));
        // The message is the same as after a report with full company data: falling back to the
        // placeholder name is not reported as a failure.
        EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));
    }
}

}  // namespace

#include "online_stock_report_test.moc"
