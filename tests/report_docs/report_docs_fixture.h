#pragma once

#include "core/functions/app_clock.h"
#include "core/constant/app_link.h"
#include "core/services/service_registry.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "documents/print/print_output.h"
#include "ledger/ledger_fixture.h"
#include "support/company_server_session.h"
#include "support/fake_company_server.h"
#include "support/pdf_text.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

// Keeps every shared document; the report documents are shared when
// "auto_print" is off, as it is in a fresh preferences file.
class ReportShareRecorder : public PrintOutput {
public:
    struct Shared {
        QByteArray pdf;
        QString fileName;
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName});
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return {}; }
    void printDirect(const Print::PrintDocument&, const QString&, Done done) override {
        if (done) done(PrintOutcome::failure(QStringLiteral("no printer")));
    }
    QList<Shared> shares;
};

// The seeded chart and a company with a logo on the real database file; a
// loopback company server for the online printer on request.
class ReportDocsTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        recorder = static_cast<ReportShareRecorder*>(Services::put<PrintOutput>(new ReportShareRecorder, true));
        OnlineAdvancedPrintHelper::reset();
        const QString logo = tempPath() + QStringLiteral("/logo.png");
        QFile f(logo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pngLogo());
        f.close();
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
            {logo});
    }
    void TearDown() override {
        if (server) AppLink::reset();
        OnlineAdvancedPrintHelper::reset();
        LedgerTest::TearDown();
        server.reset();
    }

    static QByteArray pngLogo() {
        QImage img(32, 32, QImage::Format_RGB32);
        img.fill(QColor(0x1F, 0x3A, 0x6E));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }

    // A company server that knows the company and serves its logo.
    void startServer() {
        ASSERT_TRUE(startCompanyServer(server, prefs(), 3000));
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", "1"}, {"name_ar", "شركة الواحة"}, {"name_en", "Oasis"},
                                                           {"logo", "l.png"}}}}});
        server->replyRaw(QStringLiteral("/upload/logo/l.png"), pngLogo(), 200, "image/png");
    }

    // Runs a print and hands back the one document it shared.
    template <class Print>
    ReportShareRecorder::Shared printed(Print print) {
        const qsizetype before = recorder->shares.size();
        bool done = false;
        print([&done] { done = true; });
        EXPECT_TRUE(waitFor([&done] { return done; }, 8000));
        EXPECT_EQ(dialogs->count(), 0) << (dialogs->count() ? dialogs->lastRequest().message : QString()).toStdString();
        if (recorder->shares.size() != before + 1) {
            ADD_FAILURE() << "nothing shared";
            return {};
        }
        return recorder->shares.last();
    }

    static QString today() { return AppClock::today().toString(QStringLiteral("yyyy-MM-dd")); }
    static bool matches(const QString& text, const QString& pattern) {
        return QRegularExpression(pattern).match(text).hasMatch();
    }
    // How many pixels of the word's box (page 0, in points) are near colour.
    // How many pixels of the word are near colour; of its line where the
    // word is part of a run of the text layer (a label and its value), whose
    // words the reader does not place one by one.
    static int pixelsOfWord(const QByteArray& pdf, const QString& word, const QColor& colour, int tolerance = 60) {
        const QRectF box = PdfText::boxOf(pdf, word);
        if (box.isNull()) return -1;
        if (PdfText::runBoxOf(pdf, word) != box) return pixelsInLineOf(pdf, word, colour, tolerance);
        const double scale = 3.0;
        const QImage page = PdfText::render(pdf, 0, scale);
        const QRect r(int(box.left() * scale), int(box.top() * scale), int(box.width() * scale) + 1,
                      int(box.height() * scale) + 1);
        return PdfText::pixelsNear(page.copy(r), colour, tolerance);
    }

    // How many pixels across the page, at the height of the word's line, are near colour.
    static int pixelsInLineOf(const QByteArray& pdf, const QString& word, const QColor& colour, int tolerance = 60) {
        const QRectF box = PdfText::boxOf(pdf, word);
        if (box.isNull()) return -1;
        const double scale = 3.0;
        const QImage page = PdfText::render(pdf, 0, scale);
        const QRect r(0, int(box.top() * scale), page.width(), int(box.height() * scale) + 1);
        return PdfText::pixelsNear(page.copy(r), colour, tolerance);
    }

    ReportShareRecorder* recorder = nullptr;
    std::unique_ptr<FakeCompanyServer> server;
};
