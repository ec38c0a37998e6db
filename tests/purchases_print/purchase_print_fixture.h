#pragma once

#include "purchases_store/purchases_store_fixture.h"

#include "core/services/service_registry.h"
#include "documents/print/print_output.h"
#include "documents/purchases_print/purchase_invoice_printer.h"
#include "documents/purchases_print/purchase_invoice_reprint.h"
#include "documents/purchases_print/purchase_print_data.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/purchases/purchase_paper_reads.h"
#include "support/paper_codes.h"
#include "support/pdf_text.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

// Stands in for the system's printing: every share, dialog and direct job
// in order, with its PDF, answering as the test says.
class PurchaseRecordingOutput : public PrintOutput {
public:
    enum class Kind { Share, Dialog, Direct };
    struct Job {
        Kind kind = Kind::Share;
        QString name;  // a share's file name
        QString printer;
        QByteArray pdf;
        QSizeF page;  // the document's own page (points); empty for a share
    };
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        jobs.append({Kind::Share, fileName, {}, pdf, {}});
        if (done) done(shareAnswer);
    }
    void printWithDialog(const Print::PrintDocument& document, Done done) override {
        jobs.append({Kind::Dialog, document.title, {}, document.toPdf(), document.format.size});
        if (done) done({});
    }
    QList<Printer> printers() override { return installed; }
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override {
        jobs.append({Kind::Direct, document.title, printerName, document.toPdf(), document.format.size});
        if (done) done({});
    }
    QList<Printer> installed;
    PrintOutcome shareAnswer;
    QList<Job> jobs;
};

// A purchase saved by the real cart and store, printed through the real
// printer into the recording output.
class PurchasePrintTest : public PurchasesStoreTest {
protected:
    void SetUp() override {
        PurchasesStoreTest::SetUp();
        if (HasFatalFailure()) return;
        output = new PurchaseRecordingOutput;
        Services::put<PrintOutput>(output, true);
        printer = std::make_unique<PurchaseInvoicePrinter>();
    }
    void TearDown() override {
        printer.reset();
        PurchasesStoreTest::TearDown();
    }

    struct Purchase {
        QList<std::tuple<bool, double, double, QString>> lines;  // rice?, quantity, price, unit
        QString tax = "15";  // the tax field; empty: tax off
        bool inclusive = true;
        QString method = "cash";
        bool withSupplier = true;
    };
    // Saves through the cart with "Save and Print"; the new invoice's id.
    QString saveAndPrint(const Purchase& p) {
        auto cart = newCart();
        cart->setPrinter([this](const PurchaseInvoiceSnapshot& s) {
            lastSnapshot = s;
            printer->print(s);
        });
        for (const auto& [isRice, qty, price, unit] : p.lines)
            cart->addToCart(isRice ? riceItem() : saltItem(), unit.isEmpty() ? std::nullopt : std::optional(unit), qty,
                            price);
        if (p.withSupplier) {
            SupplierModel s = theSupplier();
            s.taxNumber = scalar("SELECT tax_number FROM supplier WHERE id = ?", {supplier}).toString();
            cart->selectSupplier(s);
        }
        cart->isTaxEnabled = !p.tax.isEmpty();
        cart->taxPercentController.setText(p.tax.isEmpty() ? "0" : p.tax);
        cart->isTaxInclusive = p.inclusive;
        cart->selectedPaymentMethod = p.method;
        cart->saveAndPrintInvoice();
        return scalar("SELECT MAX(id) FROM purchases_invoices").toString();
    }
    Purchase twoAt115() const { return {{{true, 2, 115, "Box"}}}; }

    QByteArray lastPdf() const { return output->jobs.isEmpty() ? QByteArray() : output->jobs.last().pdf; }
    static QString textOf(const QByteArray& pdf) { return PdfText::text(pdf); }
    // pdftotext may drop the decimal point of a number set among Latin
    // words (the page shows it); accept a blank in its place.
    static bool hasNumber(const QString& text, const QString& expected) {
        QString pattern = QRegularExpression::escape(expected);
        pattern.replace(QStringLiteral("\\."), QStringLiteral("[. ]"));
        return text.contains(QRegularExpression(QStringLiteral("(^|[^0-9])") + pattern + QStringLiteral("($|[^0-9])")));
    }
    // The QR texts a scanner reads off the first page.
    QStringList scanQr(const QByteArray& pdf) const { return PaperCodes::scan(pdf, tempPath()); }
    using Tlv = PaperCodes::Tlv;
    static QList<Tlv> readTlv(const QString& base64) { return PaperCodes::readTlv(base64); }
    void setRoll(const QString& size = "80mm") {
        prefs().setString("paper_size", QStringLiteral("حراري"));
        prefs().setString("thermal_paper_size", size);
    }

    PurchaseRecordingOutput* output = nullptr;
    std::optional<PurchaseInvoiceSnapshot> lastSnapshot;
    std::unique_ptr<PurchaseInvoicePrinter> printer;
};
