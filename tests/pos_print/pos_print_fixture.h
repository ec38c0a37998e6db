#pragma once

#include "pos_print/pos_recording_output.h"
#include "support/sale_seed_test.h"

#include "support/sales_carts.h"
#include "core/services/service_registry.h"
#include "data/model/items_model.h"
#include "support/pdf_text.h"
#include "documents/sales_print/pos_sales_invoice_printer.h"
#include "data/data_source/local/sales/sale_paper_reads.h"
#include "core/functions/money.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

// The store's database (company "شركة"/"Co", tax number, "Tea" and "Cup"),
// a cash box and a bank, a signed-in administrator, the recording output
// registered as the program's, and the point of sale's printer with short
// waits. Sales go through the real cart, store and posting.
class PosPrintTest : public SaleSeedTest {
protected:
    void SetUp() override {
        SaleSeedTest::SetUp();
        if (HasFatalFailure()) return;
        prefs().setString("name", "Sara");
        output = new PosRecordingOutput;
        Services::put<PrintOutput>(output, true);
        printer = std::make_unique<PosSalesInvoicePrinter>();
        printer->setWaitsForTesting(kCashierWait, kCopyWait);
        cartPrinter = printer.get();
    }
    void TearDown() override {
        cart.reset();
        printer.reset();
        SaleSeedTest::TearDown();
    }

    static constexpr int kCashierWait = 60;
    static constexpr int kCopyWait = 30;

    ItemsModel itemOf(qint64 id, const QString& ar, const QString& en, qint64 categoryId = 0) const {
        return SaleSeedTest::itemOf(id, ar, en, {}, categoryId);
    }
    static InvoiceAddonsModel addonOf(const QString& name, double price, double quantity) {
        return cartAddon(name, price, quantity);
    }
    // Pays cash in full and saves; the new invoice's id.
    QString saveCash(SalesCartController& c, bool print = false) {
        c.paymentKind = "cash_payment";
        c.receivedAmountController.setText(QString::number(c.finalAmount() + 1000));
        print ? c.saveAndPrintInvoice() : c.saveInvoice();
        return lastInvoiceId();
    }
    // The cart's copy of the sale just saved.
    SavedSale savedSale() const { return cart && cart->lastSavedSale ? *cart->lastSavedSale : SavedSale(); }
    // Makes the invoice the one with the given number (file names and
    // barcodes show it), keeping its lines.
    static void renumber(const QString& from, int to) {
        run("UPDATE sales_invoices SET id = ? WHERE id = ?", {to, from});
        run("UPDATE sales_invoice_details SET invoice_id = ? WHERE invoice_id = ?", {to, from});
    }
    static QString textOf(const QByteArray& pdf) { return PdfText::text(pdf); }
    // pdftotext drops the decimal point of a number set in a line with Latin
    // letters (the page shows it); such checks accept a blank in its place.
    static bool hasNumberText(const QString& text, const QString& expected) {
        QString pattern = QRegularExpression::escape(expected);
        pattern.replace(QStringLiteral("\\."), QStringLiteral("[. ]"));
        return text.contains(QRegularExpression(pattern));
    }
    // What a scanner reads from the rendered page ("QR-Code:...", "CODE-39:...").
    QStringList scan(const QByteArray& pdf, int page = 0) const {
        const QString zbar = QStandardPaths::findExecutable("zbarimg");
        if (zbar.isEmpty()) return {QStringLiteral("zbarimg missing")};
        const QString png = QDir(tempPath()).filePath(QStringLiteral("scan.png"));
        if (!PdfText::render(pdf, page, 6.0).save(png)) return {QStringLiteral("render failed")};
        QProcess q;
        q.start(zbar, {QStringLiteral("--quiet"), png});
        q.waitForFinished(20000);
        return QString::fromUtf8(q.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static QString kindsOf(const QList<PosRecordingOutput::Job>& jobs) {
        QStringList out;
        for (const auto& j : jobs)
            out << (j.kind == PosRecordingOutput::Kind::Share    ? QStringLiteral("share")
                    : j.kind == PosRecordingOutput::Kind::Dialog ? QStringLiteral("dialog")
                                                                 : QStringLiteral("direct:") + j.printer);
        return out.join(QLatin1Char(' '));
    }
    void setRoll(int copies, bool cashier) {
        prefs().setString("paper_size", QStringLiteral("حراري"));
        prefs().setString("thermal_paper_size", "80mm");
        prefs().setInt("number_of_copies", copies);
        prefs().setBool("print_cashier_copy", cashier);
    }

    PosRecordingOutput* output = nullptr;
    std::unique_ptr<PosSalesInvoicePrinter> printer;
};
