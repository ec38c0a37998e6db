/*
 * Prints a small accounts report through the local and the online helper and checks the frame
 * around its body: company name, logo, and what the user is told when something is missing. The
 * local helper takes the company from the company_info table, the online one asks a fake company
 * server; both end in the recording output, whose shared PDFs are read back. The online helper
 * keeps its company record between calls, so the fixture resets it around each test. The last two
 * tests skip the helpers and measure boxes and cells on a rendered page.
 */
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "recording_print_output.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QSqlQuery>

namespace {

// Makes the logo in memory, so the same bytes can be written to a file for the local report and
// served over HTTP for the online one.
QByteArray pngLogo() {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(QColor(0x1F, 0x3A, 0x6E));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, and it has to be open for writing before the image is
    // saved to it.
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// The body is the single line الصندوق 1111. Finding it in a shared PDF shows that the report's
// content came through, whatever became of the frame.
ReportPrintRequest accountsReport(bool* built = nullptr) {
    return {QStringLiteral("دليل الحسابات"), QStringLiteral("accounts_2026-02-01"),
            [built](const Print::PrintFont&, const QImage& logo, const std::optional<QImage>&) {
                if (built) *built = !logo.isNull();
                return Print::Blocks{Print::text(QStringLiteral("الصندوق 1111"))};
            },
            {}};
}

class ReportFrameTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        recorder = static_cast<RecordingPrintOutput*>(Services::put<PrintOutput>(new RecordingPrintOutput, true));
        // The held company record outlives a test. Left in place, it would let the case without
        // any record print with the company of an earlier test.
        OnlineAdvancedPrintHelper::reset();
    }
    void TearDown() override {
        AppLink::reset();
        OnlineAdvancedPrintHelper::reset();
        // The base class is torn down last, in the reverse order of SetUp, so the resets above
        // still run in a working test environment.
        NavoTest::TearDown();
    }

    void insertCompany(const QString& nameAr, const QString& nameEn, const QString& logo) {
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                                 "gmail_email, logo) VALUES (?, ?, '', '', '', '', '', '', ?)"));
        // The columns are NOT NULL: an absent text is stored empty.
        auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
        // Qt binds a null QString as SQL NULL, which these columns refuse; text() turns it into an
        // empty string first.
        q.addBindValue(text(nameAr));
        q.addBindValue(text(nameEn));
        q.addBindValue(text(logo));
        // A failed ASSERT_TRUE ends only this helper, not the calling test, which goes on without
        // the row.
        ASSERT_TRUE(q.exec());
    }

    QString writeLogo() {
        const QString path = tempPath() + QStringLiteral("/logo.png");
        QFile f(path);
        // ASSERT macros need a function that returns void, so the check here is an EXPECT and the
        // path is returned either way.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngLogo());
        // The file is closed, and so flushed, when f goes out of scope here, before a caller can
        // use the path.
        return path;
    }

    // Returns whether the helper called back in time, not whether the print succeeded; that has to
    // be read from the recorder and the dialogs.
    bool printLocal() {
        bool done = false;
        LocalAdvancedPrintHelper::printReport(accountsReport(), [&done] { done = true; });
        return waitFor([&done] { return done; });
    }

    bool printOnline() {
        bool done = false;
        OnlineAdvancedPrintHelper::printReport(accountsReport(), [&done] { done = true; });
        // The wait also runs the event loop, which the network replies need in order to arrive.
        return waitFor([&done] { return done; });
    }

    // Without a logo the report is printed all the same, the logo's place
    // left empty: no dialog, one more document shared, its text whole.
    void expectPrintedWithoutLogo(int sharedBefore) {
        EXPECT_EQ(dialogs->count(), 0) << dialogs->lastRequest().message.toStdString();
        // The recorder is not cleared between prints, so the count is compared with the one taken
        // before. The assert also keeps last() from being called on an empty list.
        ASSERT_EQ(recorder->shares.size(), sharedBefore + 1);
        EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains(QStringLiteral("الصندوق 1111")));
    }

    // The server's reply is a list under data with one record. Its logo is only a file name; the
    // tests serve the image under /upload/logo/.
    static QJsonObject companyAnswer(const QString& nameAr, const QString& logo) {
        return QJsonObject{{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", nameAr}, {"name_en", "Noor Co"}, {"logo", logo}}}}};
    }

    RecordingPrintOutput* recorder = nullptr;
};

}  // namespace

TEST_F(ReportFrameTest, LocalReportWithoutALogoPrintsWithItsPlaceEmpty) {
    struct Case {
        const char* name;
        bool row;
        QString logo;
    };
    // Three ways to have no logo: no company at all, a company with an empty path, and a path that
    // leads to no file.
    const QList<Case> cases{{"no company row", false, {}},
                            {"empty logo", true, QString()},
                            {"missing file", true, QStringLiteral("/nonexistent/logo.png")}};
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        setLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Rows stay from one case to the next. Without this, "no company row" in the English
            // pass would find the row that the Arabic pass inserted last.
            QSqlQuery(SqliteService::db()).exec(QStringLiteral("DELETE FROM company_info"));
            if (c.row) insertCompany(QStringLiteral("شركة النور"), QStringLiteral("Noor"), c.logo);
            // expectPrintedWithoutLogo wants a dialog count of 0, so dialogs of earlier cases must
            // not be counted.
            dialogs->clear();
            const int before = int(recorder->shares.size());
            ASSERT_TRUE(printLocal());
            expectPrintedWithoutLogo(before);
        }
    }
}

TEST_F(ReportFrameTest, LocalReportSharesWithTheCompanyNameOfTheLanguage) {
    // The English name is left out on purpose of the second half: it is stored empty, and the
    // report in English has to cope with that.
    insertCompany(QStringLiteral("شركة النور"), QString(), writeLogo());
    ASSERT_TRUE(printLocal());
    ASSERT_EQ(recorder->shares.size(), 1);
    EXPECT_EQ(recorder->shares.first().fileName, QStringLiteral("accounts_2026-02-01.pdf"));
    const QString arabic = PdfText::text(recorder->shares.first().pdf);
    EXPECT_TRUE(arabic.contains(QStringLiteral("شركة النور")));
    EXPECT_TRUE(arabic.contains(QStringLiteral("الصندوق 1111")));
    EXPECT_EQ(dialogs->count(), 0);

    setLanguage(QStringLiteral("en"));
    ASSERT_TRUE(printLocal());
    ASSERT_EQ(recorder->shares.size(), 2);
    const QString english = PdfText::text(recorder->shares.last().pdf);
    // An empty English name does not fall back to the Arabic one. The title below is still Arabic
    // because it comes from the request and is not translated.
    EXPECT_FALSE(english.contains(QStringLiteral("شركة النور")));
    EXPECT_TRUE(english.contains(QStringLiteral("دليل الحسابات")));
}

TEST_F(ReportFrameTest, LocalOutputFailureIsShownInTheFramesDialog) {
    insertCompany(QStringLiteral("شركة النور"), QStringLiteral("Noor"), writeLogo());
    // With both preferences set the job goes straight to a printer, and the recorder has been
    // given none.
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    setLanguage(QStringLiteral("en"));
    // No printer at all: said so, with the PDF offered (declined here); a
    // declined offer is no failure.
    dialogs->setAutoAnswer(false);
    ASSERT_TRUE(printLocal());
    // Exactly one dialog: the offer itself. Declining it ends the print without a second dialog
    // about an error.
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().id, QStringLiteral("no_printer"));
    EXPECT_EQ(dialogs->lastRequest().message,
              QStringLiteral("No printer is installed on this computer. The document can be saved as a PDF instead."));
}

TEST_F(ReportFrameTest, OnlineReportKeepsTheLastGoodCompanyRecord) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 2000));
    const QString infoPath = QStringLiteral("/company_info/viewcompanyinfo.php");
    // The path ends in the logo name from the company answer below, space included.
    server->replyRaw(QStringLiteral("/upload/logo/noor logo.png"), pngLogo(), 200, "image/png");

    // Nothing loaded yet and the server has no record: printed without a logo.
    server->replyJson(infoPath, QJsonObject{{"status", "fail"}, {"data", QJsonArray{}}});
    ASSERT_TRUE(printOnline());
    expectPrintedWithoutLogo(0);

    // This replaces the earlier reply for the same path, so the next print gets a usable record.
    server->replyJson(infoPath, companyAnswer(QStringLiteral("شركة الواحة"), QStringLiteral("noor logo.png")));
    dialogs->clear();
    ASSERT_TRUE(printOnline());
    EXPECT_EQ(dialogs->count(), 0);
    // The print without a logo counts as the first share, so this one is the second.
    ASSERT_EQ(recorder->shares.size(), 2);
    EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains(QStringLiteral("شركة الواحة")));

    // A failing reload prints with the record held from before.
    server->replyStatus(infoPath, 500);
    // The server now answers 500, yet the name شركة الواحة must still appear, taken from the
    // record of the print before.
    ASSERT_TRUE(printOnline());
    EXPECT_EQ(dialogs->count(), 0);
    ASSERT_EQ(recorder->shares.size(), 3);
    EXPECT_TRUE(PdfText::text(recorder->shares.last().pdf).contains(QStringLiteral("شركة الواحة")));
    // One request for each of the three prints: the held record is a fallback for a failed load
    // and does not replace the request.
    EXPECT_EQ(server->count(infoPath), 3);

    // Printing only reads from the server, so the requests for the record and for the logo alike
    // have to be GET.
    for (const FakeCompanyServer::Request& r : server->requests()) EXPECT_EQ(r.method, QStringLiteral("GET")) << qPrintable(r.path);
}

TEST_F(ReportFrameTest, OnlineLogoThatDoesNotComePrintsWithItsPlaceEmpty) {
    std::unique_ptr<FakeCompanyServer> server;
    ASSERT_TRUE(startCompanyServer(server, prefs(), 500));
    // The company record itself loads well here, so the logo is the one thing that fails.
    server->replyJson(QStringLiteral("/company_info/viewcompanyinfo.php"), companyAnswer(QStringLiteral("شركة الواحة"), QStringLiteral("l.png")));
    // 404 is a real reply; 0 is no status but marks the case where the server never answers.
    for (const int status : {404, 0}) {
        SCOPED_TRACE(status);
        if (status) {
            server->replyStatus(QStringLiteral("/upload/logo/l.png"), status);
        } else {
            server->replyNever(QStringLiteral("/upload/logo/l.png"));  // the idle limit ends it
        }
        dialogs->clear();
        const int before = int(recorder->shares.size());
        // The wait in printOnline has to outlast the idle limit, since a silent server lets the
        // print go on only when that limit is reached.
        ASSERT_TRUE(printOnline());
        expectPrintedWithoutLogo(before);
    }
}

TEST_F(ReportFrameTest, NetIncomeBoxShowsTheAbsoluteAmountInItsSignsColour) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    struct Case {
        double amount;
        QString text;
        QColor colour;
        QColor other;
    };
    const QColor green(76, 175, 80);
    const QColor red(244, 67, 54);
    // The sign picks the colour and is then dropped: -1250.5 shows as 1250.50 in red. Zero counts
    // as not negative and is green. Amounts are rounded to two decimals, so 99.999 becomes 100.00.
    const QList<Case> cases{{-1250.5, QStringLiteral("1250.50"), red, green}, {0, QStringLiteral("0.00"), green, red},
                            {99.999, QStringLiteral("100.00"), green, red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Print::PrintDocument doc;
        doc.font = font;
        doc.body = {PrintHelper::buildNetIncomeBox(QStringLiteral("صافي الدخل"), c.amount, font)};
        const QByteArray pdf = doc.toPdf();
        const QString text = PdfText::text(pdf);
        EXPECT_TRUE(text.contains(c.text)) << qPrintable(text);
        // The document holds nothing but this box, so a minus sign on the page could only come
        // from the amount.
        EXPECT_FALSE(text.contains(QStringLiteral("-")));
        const QImage page = PdfText::render(pdf, 0, 2.0);
        // The tolerance of 30 for each colour takes in the blended edges of the glyphs. The second
        // check leaves room for a few stray pixels, fewer than 10, of the opposite colour.
        EXPECT_GT(PdfText::pixelsNear(page, c.colour, 30), 300);
        EXPECT_LT(PdfText::pixelsNear(page, c.other, 30), 10);
    }
}

TEST_F(ReportFrameTest, SharedCellsAndBoxesKeepTheirLook) {
    const Print::PrintFont font = PrintHelper::loadArabicFont();
    Print::PrintDocument doc;
    doc.font = font;
    doc.body = {PrintHelper::buildTotalBox(QStringLiteral("إجمالي المدين"), QStringLiteral("500.00"), font, QStringLiteral("#FEF2F2")),
                Print::table({.columnShares = {1, 1},
                              .headerRows = {{{PrintHelper::buildTableHeaderCell(QStringLiteral("Head"), font),
                                               PrintHelper::buildTableHeaderCell(QStringLiteral("Other"), font)},
                                              QColor(0x1F, 0x3A, 0x6E)}},
                              .rows = {{{PrintHelper::buildTableCell(QStringLiteral("Plain"), font),
                                         PrintHelper::buildTableCell(QStringLiteral("Blue"), font, {.color = QColor(0, 0, 255)})}}}})};
    const QByteArray pdf = doc.toPdf();
    const QString text = PdfText::text(pdf);
    // The total box: label at the right, value at the left.
    const QString total = PdfText::lineWith(text, QStringLiteral("500.00"));
    // A missing label would give -1, which is never greater than the value's position, so its
    // absence fails here as well.
    EXPECT_LT(total.indexOf(QStringLiteral("500.00")), total.indexOf(QStringLiteral("إجمالي"))) << qPrintable(total);
    // Cell texts are centred in their columns.
    const QRectF plain = PdfText::boxOf(pdf, QStringLiteral("Plain"));
    const QRectF blue = PdfText::boxOf(pdf, QStringLiteral("Blue"));
    // A null box has its centre at the origin, so the text has to be found before its position
    // means anything.
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(blue.isNull());
    // The usable width is 595.28 - 2 * 15 = 565.28, split into two equal columns of 282.64. Their
    // centres lie at 15 + 141.32 = 156.32 and 15 + 423.96 = 438.96.
    EXPECT_NEAR(plain.center().x(), 15 + 565.28 / 4, 2);
    EXPECT_NEAR(blue.center().x(), 15 + 565.28 * 3 / 4, 2);
    const QImage page = PdfText::render(pdf, 0, 2.0);
    // #FEF2F2 differs from white by only 1, 13 and 13, so the tolerance is kept at 2; a wide one
    // would count the blank paper too.
    EXPECT_GT(PdfText::pixelsNear(page, QColor(0xFE, 0xF2, 0xF2), 2), 2000);
    // Thin letters have few pixels of pure blue, most being blended with the paper, so the
    // tolerance is wide and the required count low.
    EXPECT_GT(PdfText::pixelsNear(page, QColor(0, 0, 255), 60), 20);
}
