#pragma once

#include "returns/returns_fixture.h"

#include "controller/returns/return_invoice_print_step.h"
#include "core/services/my_services.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/returns/local_returns_purchases_invoice_data.h"
#include "data/data_source/local/returns/local_returns_sales_invoice_data.h"
#include "data/data_source/local/returns/local_saved_return.h"
#include "documents/print/print_output.h"
#include "support/pdf_text.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

// Records every document the output step hands over and answers as scripted.
class ReturnsPrintRecorder : public PrintOutput {
    Q_OBJECT
public:
    struct Sent {
        QByteArray pdf;
        QString name;       // file name (share) or printer (direct); empty for the dialog
        QSizeF pagePoints;  // the format the document was handed over with
        Print::PrintDocument document;
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shares.append({pdf, fileName, {}, {}});
        if (done) done(PrintOutcome{});
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        dialogs.append({document.toPdf(), QString(), document.format.size, document});
        if (done) done(dialogAnswer);
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        direct.append({document.toPdf(), printerName, document.format.size, document});
        if (done) done(PrintOutcome{});
    }
    QList<Printer> installed;
    PrintOutcome dialogAnswer = PrintOutcome::cancel();
    QList<Sent> shares, dialogs, direct;
};

// Returns saved by the real return transaction, printed in English (unless a
// test switches), read back from the PDF the output step received.
class ReturnsPrintTest : public ReturnsTest {
protected:
    void SetUp() override {
        ReturnsTest::SetUp();
        if (HasFatalFailure()) return;
        setLanguage(QStringLiteral("en"));
        out = new ReturnsPrintRecorder;
        Services::replaceNamed(QStringLiteral("PrintOutput"), out);
    }

    // Saves a return of the given picked lines; its number.
    QString saveReturn(bool purchases, qint64 invoiceId, const QVariantList& items, double finalAmount,
                       double taxPercent = 0, const QString& notes = QString()) {
        ReturnRequest r = request(invoiceId, items, finalAmount);
        r.taxPercent = QString::number(taxPercent, 'f', 2);
        r.notes = notes;
        const QVariantMap answer = purchases ? LocalReturnsPurchasesInvoiceData().processReturn(r, std::nullopt)
                                             : LocalReturnsSalesInvoiceData().processReturn(r, std::nullopt);
        EXPECT_EQ(answer.value("status").toString(), "success") << answer.value("message").toString().toStdString();
        return answer.value("return_invoice_id").toString();
    }
    static void setCreatedAt(bool purchases, const QString& id, const QString& createdAt) {
        run(QStringLiteral("UPDATE %1 SET created_at = ? WHERE id = ?")
                .arg(purchases ? "returns_purchases_invoices" : "returns_sales_invoices"),
            {createdAt, id});
    }
    static ReturnSide sideOf(bool purchases) { return purchases ? ReturnSide::Purchases : ReturnSide::Sales; }
    // The saved return as the store reads it for its papers.
    static SavedReturn saved(bool purchases, const QString& id) {
        const std::optional<SavedReturn> r = LocalSavedReturn::load(sideOf(purchases), id);
        EXPECT_TRUE(r.has_value()) << id.toStdString();
        return r.value_or(SavedReturn{});
    }
    // The return invoice of a saved return, printed as the entry page prints it.
    static QString printStored(bool purchases, const QString& id, PrintOutput::Done done = {}) {
        return ReturnInvoicePrintStep::printStored(sideOf(purchases), id, std::move(done));
    }
    QString lastText() const { return PdfText::text(out->shares.last().pdf); }

    // zbarimg's reading of the page's symbols of one kind ("qrcode", "code39").
    static QString symbolOf(const QByteArray& pdf, const char* kind, int page = 0) {
        QTemporaryDir dir;
        const QString png = dir.filePath("page.png");
        PdfText::render(pdf, page, 300.0 / 72).save(png);
        QProcess z;
        z.start("zbarimg", {"--raw", "-q", "-Sdisable", QStringLiteral("-S%1.enable").arg(kind), png});
        z.waitForFinished(30000);
        return QString::fromUtf8(z.readAllStandardOutput()).trimmed();
    }
    // The QR text's tags and values.
    static QMap<int, QString> tagsOf(const QString& base64) {
        const QByteArray b = QByteArray::fromBase64(base64.toLatin1());
        QMap<int, QString> tags;
        for (int i = 0; i + 1 < b.size();) {
            const int tag = quint8(b[i]), len = quint8(b[i + 1]);
            tags.insert(tag, QString::fromUtf8(b.mid(i + 2, len)));
            i += 2 + len;
        }
        return tags;
    }

    ReturnsPrintRecorder* out = nullptr;
};
