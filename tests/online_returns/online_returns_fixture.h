/*
 * Gives the online return tests a loopback company server, a signed-in user and an output object
 * that records documents instead of printing them. SetUp() puts these in place, entry() then
 * builds a controller for one side, and find() loads an invoice into it. After that the tests read
 * what was posted through to() and order(), what was shown through sawDialog() and answerDialog(),
 * and what was printed through the recorder. symbolOf() and tagsOf() decode the codes on a printed
 * page.
 */
#pragma once

#include "support/return_controllers.h"
#include "core/constant/app_link.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "support/company_server_session.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// Records every document the output step hands over and answers as scripted.
class OnlineReturnsOutput : public PrintOutput {
public:
    struct Sent {
        QByteArray pdf;
        // Holds the file name for a share and the printer's name for a direct print; it stays
        // empty for the dialog.
        QString name;
        QSizeF pagePoints;
    };
    // The callback runs before this returns, so a controller sees the outcome while still inside
    // its own call. The other two output methods do the same.
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName, {}});
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        // The PDF is made at once and its bytes are kept, so a test can read them after the
        // controller has dropped the document.
        dialogs.append({document.toPdf(), QString(), document.format.size});
        if (done) done(dialogAnswer);
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName, document.format.size});
        if (done) done(PrintOutcome{});
    }
    // Empty unless a test fills it, which stands for a computer without a printer.
    QList<Printer> installed;
    // A test that needs an accepted print dialog has to change this first.
    PrintOutcome dialogAnswer = PrintOutcome::cancel();
    QList<Sent> shares, dialogs, direct;
};

// One side of the online returns: its endpoint and its entry controller.
struct ReturnSideCase {
    const char* name;
    bool purchases;
    QString path() const {
        return purchases ? QStringLiteral("/purchases_invoice/returns_purchases_invoice.php")
                         : QStringLiteral("/sales_invoice/returns_sales_invoice.php");
    }
};

// The order matters: tests pick index 0 for sales and 1 for purchases.
inline const ReturnSideCase kReturnSides[] = {{"sales", false}, {"purchases", true}};

// The online returns against a loopback company server; a signed-in user 9.
class OnlineReturnsTest : public NavoTest {
protected:
    void SetUp() override {
        NavoTest::SetUp();
        // Runs after the base SetUp(), as it needs prefs(). If the server does not start, the
        // failed assertion ends SetUp() and gtest skips the test body.
        ASSERT_TRUE(startCompanyServer(server, prefs(), 1500));
        prefs().setString(QStringLiteral("mode"), QStringLiteral("online"));
        prefs().setString(QStringLiteral("id"), QStringLiteral("9"));
        out = new OnlineReturnsOutput;
        // Registered before a controller exists, so the recorder is found whenever the output is
        // looked up.
        Services::replaceNamed(QStringLiteral("PrintOutput"), out);
        server->replyJson("/company_info/viewcompanyinfo.php",
                          {{"status", "success"},
                           {"data", QJsonArray{QJsonObject{{"id", 1},
                                                           {"name_ar", "شركة نافو"},
                                                           {"name_en", "Navo Co"},
                                                           {"phone", "0500000000"},
                                                           {"address", "Riyadh"},
                                                           {"tax_number", "300000000000003"},
                                                           {"logo", "logo.png"}}}}});
        // The company reply names a logo that cannot be fetched, so the documents have to be made
        // without it.
        server->replyStatus("/upload/logo/logo.png", 404);
    }
    void TearDown() override {
        AppLink::reset();
        NavoTest::TearDown();
        // Destroyed after the base teardown, so the server is still there while that runs.
        server.reset();
    }

    // A found invoice of two lines (3 × 50 and 2 × 25) at 15 %.
    static QJsonObject invoiceReply(double taxAmount = 30, const QJsonValue& customer = QStringLiteral("Ali")) {
        // Numbers come partly as text ("3", "50") and partly as JSON numbers, so an ordinary
        // search already covers both. The default tax of 30 is 15 % of 200; passing 0 gives an
        // untaxed invoice that keeps its 15 %.
        return {{"status", "success"},
                {"invoice", QJsonObject{{"id", 41},
                                        {"created_at", "2025-03-01 10:00:00"},
                                        {"tax_percent", "15"},
                                        {"tax_amount", taxAmount},
                                        {"total_amount", "200"},
                                        {"final_amount", 230},
                                        {"customer_name", customer},
                                        {"supplier_name", customer},
                                        {"customer_tax_number", "311111111111113"},
                                        {"delivery_number", ""}}},
                {"items", QJsonArray{QJsonObject{{"id", 1}, {"product_name", "Tea"}, {"quantity", "3"},
                                                 {"unit_price", "50"}, {"unit", "box"}, {"total_price", "150"}},
                                     QJsonObject{{"id", 2}, {"product_name", "Cup"}, {"quantity", 2},
                                                 {"unit_price", 25}, {"unit", "piece"}, {"total_price", 50}}}}};
    }

    std::unique_ptr<ReturnEntryController> entry(bool purchases) {
        std::unique_ptr<ReturnEntryController> c;
        if (purchases)
            c = std::make_unique<ReturnsPurchasesInvoiceAddControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Purchases));
        else
            c = std::make_unique<ReturnsSalesInvoiceAddControllerImp>(std::make_unique<OnlineReturnsSideStore>(ReturnSide::Sales));
        // Called by hand because the controllers are built directly. Preferences that a controller
        // reads at its start must be set before entry().
        c->onInit();
        return c;
    }
    // Finds invoice 41 with the reply given.
    bool find(ReturnEntryController& c, const ReturnSideCase& side, const QJsonObject& reply) {
        // The reply is scripted before the search is sent. A later call for the same side replaces
        // it, which lets a test go from one answer to the next.
        server->replyJsonWhen(side.path(), "invoice_barcode", reply);
        c.searchInvoiceByBarcode(QStringLiteral("41"));
        // True means that loading ended within the time limit, whatever the reply said. It relies
        // on the search raising isLoading() before it returns; otherwise the wait would end at
        // once.
        return waitFor([&c] { return !c.isLoading(); });
    }
    // Without a field it lists all requests to the path. With one it keeps those whose form has
    // that field, even if empty. Arrival order is kept, so last() is the newest.
    QList<FakeCompanyServer::Request> to(const QString& path, const char* field = nullptr) const {
        QList<FakeCompanyServer::Request> outList;
        for (const auto& r : server->requests())
            if (r.path == path && (!field || r.form.contains(QString::fromLatin1(field)))) outList << r;
        return outList;
    }
    static QStringList order(const FakeCompanyServer::Request& r) {
        QStringList names;
        // Reads the raw body, where the order of the fields is still visible: "a=1&b=2" gives a,
        // b. An empty body splits into one empty piece, which is skipped.
        for (const QByteArray& pair : r.body.split('&'))
            if (!pair.isEmpty()) names << QUrl::fromPercentEncoding(pair.split('=').value(0));
        return names;
    }
    // Looks through all recorded dialogs, answered or not, and needs both texts to match exactly.
    bool sawDialog(const QString& title, const QString& message) const {
        for (const RecordingDialogs::Shown& s : dialogs->shown())
            if (s.request.title == title && s.request.message == message) return true;
        return false;
    }
    // Answers the oldest open dialog of that title (earlier open messages are
    // closed on the way); false when there is none.
    bool answerDialog(const QString& title, bool accepted) {
        // A pass answers one dialog, and the list is read anew each time because an answer may
        // open another. With a search message open before the confirmation, the first pass
        // declines the message and the second gives the confirmation its answer.
        for (;;) {
            int first = -1;
            for (int i = 0; i < dialogs->count(); ++i)
                if (!dialogs->shown().at(i).answered) {
                    first = i;
                    break;
                }
            if (first < 0) return false;
            const bool target = dialogs->shown().at(first).request.title == title;
            dialogs->answer(target ? accepted : false);
            if (target) return true;
        }
    }
    static QString symbolOf(const QByteArray& pdf, const char* kind, int page = 0) {
        QTemporaryDir dir;
        const QString png = dir.filePath("page.png");
        // PDF points are 1/72 inch, so this scale renders the page at 300 dpi, fine enough for the
        // bars to be read.
        PdfText::render(pdf, page, 300.0 / 72).save(png);
        QProcess z;
        // Turns all code types off and then the wanted one on, so the bar code and the QR code of
        // one page do not mix. --raw leaves out the type prefix. If zbarimg cannot run, the result
        // is an empty string and the comparison in the test fails.
        z.start("zbarimg", {"--raw", "-q", "-Sdisable", QStringLiteral("-S%1.enable").arg(kind), png});
        z.waitForFinished(30000);
        return QString::fromUtf8(z.readAllStandardOutput()).trimmed();
    }
    static QMap<int, QByteArray> tagsOf(const QString& base64) {
        const QByteArray b = QByteArray::fromBase64(base64.toLatin1());
        QMap<int, QByteArray> tags;
        // Walks through records of tag byte, length byte and value: 05 04 31 2E 35 36 gives tag 5
        // with "1.56". A lone last byte is ignored, a value cut short is kept as far as it goes,
        // and a repeated tag keeps its last value.
        for (int i = 0; i + 1 < b.size();) {
            // The casts matter because char may be signed: a length of 128 or more would turn
            // negative and send the index backwards.
            const int tag = quint8(b[i]), len = quint8(b[i + 1]);
            tags.insert(tag, b.mid(i + 2, len));
            i += 2 + len;
        }
        return tags;
    }

    std::unique_ptr<FakeCompanyServer> server;
    OnlineReturnsOutput* out = nullptr;
};
