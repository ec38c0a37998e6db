// A document printed through the system print dialog to a file reads back
// as the same document saved as PDF does, in poppler's and in MuPDF's
// reading; and Ctrl+P prints what a page shows, as its print button does.

#include "core/functions/app_clock.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "documents/print/document_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/voucher_print_helper.h"
#include "documents/statement/statement_print_helper.h"
#include "documents/tax_report_printer/tax_report_printer.h"
#include "print_shots.h"
#include "recording_print_output.h"
#include "support/navo_test.h"
#include "support/pdf_text.h"
#include "support/two_language_window.h"
#include "widget/print/qt_print_output.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace {

// Used both to fill the documents and to build the expected lines, so the two cannot drift apart.
// Digits inside right-to-left text are a part whose place in a line can easily go wrong.
const QString kTaxNumber = QStringLiteral("311234567800003");
// Serves as the company's address and, in the statement, as the customer's as well, so finding it
// there does not tell which of the two was read.
const QString kAddress = QStringLiteral("شارع الملك فهد، الرياض");

struct PaperCase {
    const char* name;
    const char* language;
    // A function and not a finished document, because the document has to be built after the
    // case's language is set.
    std::function<Print::PrintDocument()> make;
    // Texts each reader must give back on one line, as the page shows them.
    QStringList lines;
    // A table's row as MuPDF reads it, in its reading order, each cell
    // apart from the next (poppler gives a row cell by cell by position).
    QStringList rowsInDrawnOrder = {};
};

// The figures agree with each other: 2 x 45 = 90, 15% of that is 13.5, and together 103.5. The
// sums are filled in here by hand, so a change to one means changing the rest and the expected row
// "2 45.00 90.00".
Print::PrintDocument quotation() {
    DocumentPrintData q;
    q.title = Print::arEn(QStringLiteral("عرض سعر"), QStringLiteral("Quotation"));
    q.number = QStringLiteral("58");
    q.date = QStringLiteral("2026-04-02");
    q.partyCaption = Print::arEn(QStringLiteral("العميل"), QStringLiteral("Customer"));
    q.partyName = QStringLiteral("مؤسسة الفجر");
    q.lines = {{QStringLiteral("صنف أول"), QStringLiteral("حبة"), 2, 45, 90, {}}};
    q.taxPercent = 15;
    q.subtotal = 90;
    q.taxAmount = 13.5;
    q.total = 103.5;
    q.companyName = QStringLiteral("شركة النور");
    q.taxNumber = kTaxNumber;
    q.address = kAddress;
    return DocumentPrintHelper::buildDocument(q);
}

// One sale of 300 with nothing paid, so the total debit, the running balance and the final balance
// are all 300.
Print::PrintDocument customerStatement() {
    StatementPrintData d;
    d.entityName = QStringLiteral("مؤسسة الفجر");
    d.entityPhone = QStringLiteral("0507654321");
    d.entityAddress = kAddress;
    d.fromDate = QStringLiteral("2026-03-01");
    d.toDate = QStringLiteral("2026-03-31");
    d.totalDebit = 300;
    d.finalBalance = 300;
    d.movements = {QVariantMap{{"date", "2026-03-07"}, {"type", "sale"}, {"reference", "S-21"},
                               {"description", QStringLiteral("فاتورة مبيعات")}, {"debit", 300}, {"credit", 0},
                               {"running_balance", 300}}};
    d.companyName = QStringLiteral("شركة النور");
    d.companyPhone = QStringLiteral("0501234567");
    d.companyAddress = kAddress;
    d.companyTaxNumber = kTaxNumber;
    // The time is passed in as a fixed value, which keeps the document the same from run to run.
    return StatementPrintHelper::buildDocument(d, PrintHelper::loadArabicFont(), QDateTime(QDate(2026, 3, 31), QTime(9, 5)));
}

Print::PrintDocument vatReport() {
    TaxReportPrintData d;
    d.fromDate = QDate(2026, 3, 1);
    d.toDate = QDate(2026, 3, 31);
    d.salesRows = {{.number = QStringLiteral("21"), .createdAt = QStringLiteral("2026-03-07T09:05:00"),
                    .partyName = QStringLiteral("مؤسسة الفجر"), .totalAmount = 50, .taxPercent = TaxRate::of(15), .taxAmount = 7.5,
                    .finalAmount = 57.5}};
    d.outputTax = 7.5;
    CompanyInfoModel company;
    company.nameAr = QStringLiteral("شركة النور");
    company.nameEn = QStringLiteral("Noor Co");
    company.taxNumber = kTaxNumber;
    return TaxReportPrinter::document(d, company);
}

// Receipt and payment vouchers share all data but the flag, including the number RV-000042, so
// differences between the two papers come from the flag and the paper size.
VoucherPrintData voucherData(bool receipt) {
    VoucherPrintData d;
    d.isReceipt = receipt;
    d.voucherNumber = QStringLiteral("RV-000042");
    d.date = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
    d.amount = QStringLiteral("250.75");
    d.paymentMethod = QStringLiteral("cash");
    d.partyType = QStringLiteral("customer");
    d.partyName = QStringLiteral("سالم");
    d.invoiceId = QStringLiteral("17");
    d.description = QStringLiteral("سداد جزء من الفاتورة");
    d.companyName = QStringLiteral("شركة النور");
    d.phone = QStringLiteral("0501234567");
    d.address = kAddress;
    d.taxNumber = kTaxNumber;
    return d;
}

// The receipt is built for A4 and the payment voucher below for A5, so both sizes go through the
// readers.
Print::PrintDocument receiptVoucher() { return VoucherPrintHelper::buildVoucherDocument(voucherData(true), QStringLiteral("A4")); }
Print::PrintDocument paymentVoucher() { return VoucherPrintHelper::buildVoucherDocument(voucherData(false), QStringLiteral("A5")); }

// Blanks collapsed, so that a line compares by its words and their order.
QStringList linesOf(const QString& text) {
    QStringList out;
    // simplified() trims the line and turns runs of blanks into one, so "Tel:   050" compares as
    // "Tel: 050". Lines left empty are dropped, which makes an empty list mean that the reader
    // found no text.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (const QString l = line.simplified(); !l.isEmpty()) out.append(l);
    return out;
}

class AfterWeekOne : public TwoLanguageWindowTest<NavoTest> {
protected:
    // What the page printed: shared, or handed to the print dialog.
    static int printsOf(const RecordingPrintOutput& out) { return int(out.shares.size() + out.dialogPrints.size()); }
    // The company the reports print under, with the logo they need.
    void addCompanyWithLogo() {
        // The table keeps only the path of the logo, so the picture must really be saved at that
        // place before the row is added; both steps are asserted.
        const QString logo = tempPath() + QStringLiteral("/logo.png");
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        ASSERT_TRUE(picture.save(logo));
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                                 "gmail_email, logo) VALUES (?, ?, '', '', '', ?, '', '', ?)"));
        q.addBindValue(QStringLiteral("شركة النور"));
        q.addBindValue(QStringLiteral("Noor Co"));
        q.addBindValue(kTaxNumber);
        q.addBindValue(logo);
        ASSERT_TRUE(q.exec());
    }
    // A saved sale the sales register shows when it opens.
    static void addInvoice() {
        // The sale has no customer and is dated one minute before the app clock's present, so it
        // does not lie in the future when the register opens.
        QSqlQuery q(SqliteService::db());
        q.prepare(QStringLiteral("INSERT INTO sales_invoices (id, customer_id, total_amount, tax_amount, discount_amount, "
                                 "final_amount, selected_payment_method, selected_network_or_cash_payment, created_at) "
                                 "VALUES (19, NULL, 40, 0, 0, 40, 'cash', 'cash_payment', ?)"));
        q.addBindValue(AppClock::now().addSecs(-60).toString(Qt::ISODateWithMs));
        ASSERT_TRUE(q.exec());
    }
    // The visible, enabled widget of that name on the open page.
    QPushButton* shownButton(const QString& name) const {
        // Gives null while there is no window or page, so it can be polled from the start. Hidden
        // and disabled buttons of the same name are passed over, and the caller looks the button
        // up again before clicking, since the page may have changed meanwhile.
        if (!window || !window->page()) return nullptr;
        for (QPushButton* b : window->page()->findChildren<QPushButton*>(name))
            if (b->isVisible() && b->isEnabled()) return b;
        return nullptr;
    }

    // The document printed as the program prints it through the system
    // print dialog, the user choosing a PDF file there.
    QByteArray printedToFile(const Print::PrintDocument& document, const QString& name) {
        // The printer object and the outcome are locals that the callback and the dialog work
        // with, so the function must wait here until the print has ended. printWithDialog()
        // returns before that; the steps below then play the user.
        QtPrintOutput out;
        std::optional<PrintOutcome> outcome;
        out.printWithDialog(document, [&outcome](const PrintOutcome& o) { outcome = o; });
        QPrintDialog* dialog = nullptr;
        // The dialog is not handed out by the printer, so it is looked for among the application's
        // top-level widgets until a visible one turns up.
        const bool shown = waitFor([&dialog] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
            return dialog != nullptr;
        });
        if (!shown) {
            ADD_FAILURE() << "no print dialog";
            return {};
        }
        const QString path = tempPath() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        // The field is inside Qt's own dialog and can be reached only by its object name. If the
        // dialog shown has no such field, the test fails here with a clear message and not later
        // on an empty file.
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file) {
            ADD_FAILURE() << "the dialog has no file field";
            return {};
        }
        // The path has to be in place before accept(), which confirms the dialog with what it
        // holds at that moment.
        file->setText(path);
        dialog->accept();
        // The file is read only after the outcome is in, since it may still be incomplete before
        // that.
        if (!waitFor([&outcome] { return outcome.has_value(); }, 30000)) {
            ADD_FAILURE() << "the print did not end";
            return {};
        }
        // A failed print is recorded but does not end the function, so whatever was written is
        // still kept for inspection.
        EXPECT_TRUE(outcome->ok) << qPrintable(outcome->error);
        QFile f(path);
        // A file that cannot be opened gives empty bytes; the caller asserts on that and stops
        // before it asks the readers.
        const QByteArray pdf = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        keepPrintShot(QStringLiteral("dialog_file_") + name, pdf);
        return pdf;
    }
};

}  // namespace

// Each document is checked in Arabic and in English by two independent readers, because a PDF can
// look right and still give its words back in the wrong order.
TEST_F(AfterWeekOne, APaperPrintedToAFileReadsInItsOrderInEveryReader) {
    const QString vatAr = QStringLiteral("الرقم الضريبي: ") + kTaxNumber;
    const QString vatEn = QStringLiteral("VAT: ") + kTaxNumber;
    // The first list of texts is asked of both readers, the second, where there is one, of MuPDF
    // alone. Texts typed in by the user, such as the item name and the address, stay Arabic in the
    // English cases too; only the captions change.
    const QList<PaperCase> cases{
        {"quotation", "ar", quotation, {vatAr, kAddress, QStringLiteral("العميل: مؤسسة الفجر"), QStringLiteral("التاريخ: 2026-04-02")},
         {QStringLiteral("# الصنف الوحدة الكمية السعر الإجمالي"), QStringLiteral("1 صنف أول حبة 2 45.00 90.00"),
          QStringLiteral("الإجمالي قبل الضريبة 90.00")}},
        {"quotation", "en", quotation, {vatEn, kAddress, QStringLiteral("Date: 2026-04-02")},
         {QStringLiteral("1 صنف أول حبة 2 45.00 90.00")}},
        {"customer statement", "ar", customerStatement, {vatAr, kAddress, QStringLiteral("هاتف: 0507654321")}},
        {"customer statement", "en", customerStatement, {vatEn, QStringLiteral("Address: ") + kAddress, QStringLiteral("Tel: 0507654321")}},
        {"vat report", "ar", vatReport, {vatAr, QStringLiteral("الفترة: 1/3/2026 — 31/3/2026")},
         {QStringLiteral("21 2026-03-07 مؤسسة الفجر 50.00 15% 7.50 57.50")}},
        {"vat report", "en", vatReport, {QStringLiteral("VAT No: ") + kTaxNumber, QStringLiteral("Period: 1/3/2026 — 31/3/2026")}},
        {"receipt voucher", "ar", receiptVoucher,
         {vatAr, kAddress, QStringLiteral("التاريخ: 2026-03-05"), QStringLiteral("سداد جزء من الفاتورة")}},
        {"receipt voucher", "en", receiptVoucher,
         {vatEn, kAddress, QStringLiteral("Voucher No: RV-000042"), QStringLiteral("سداد جزء من الفاتورة")}},
        {"payment voucher", "ar", paymentVoucher, {vatAr, kAddress, QStringLiteral("هاتف: 0501234567")}},
        {"payment voucher", "en", paymentVoucher, {vatEn, kAddress, QStringLiteral("Tel: 0501234567")}},
    };
    for (const PaperCase& c : cases) {
        // Forms the file name, for example "customer statement" and "en" give
        // customer_statement_en. Document and language together must stay unique in the table, or
        // one case's file would overwrite another's.
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('_') +
                             QString::fromLatin1(c.language);
        SCOPED_TRACE(name.toStdString());
        // Must come before c.make(), which builds the document with the captions of the current
        // language.
        setLanguage(QString::fromLatin1(c.language));
        const QByteArray pdf = printedToFile(c.make(), name);
        ASSERT_FALSE(pdf.isEmpty());
        // Both readers get the same bytes, so if only one of them fails, the difference lies in
        // how it orders the text and not in the print.
        const QList<std::pair<const char*, QString>> readings{{"pdftotext", PdfText::text(pdf)},
                                                              {"mutool", PdfText::mupdfText(pdf)}};
        for (const auto& [reader, text] : readings) {
            SCOPED_TRACE(reader);
            const QStringList lines = linesOf(text);
            ASSERT_FALSE(lines.isEmpty());
            QStringList wantedLines = c.lines;
            // The name is wrapped in a QByteArray because comparing two const char pointers with
            // == would compare addresses, not letters.
            if (QByteArray(reader) == "mutool") wantedLines += c.rowsInDrawnOrder;
            for (const QString& wanted : wantedLines) {
                // A wanted text may be part of a longer line, but its words must stand together
                // and in order on that one line. A text split over two lines counts as not found.
                const bool found = std::any_of(lines.cbegin(), lines.cend(), [&wanted](const QString& l) { return l.contains(wanted); });
                EXPECT_TRUE(found) << qPrintable(wanted) << " not on any line of:\n" << qPrintable(lines.join(QLatin1Char('\n')));
            }
        }
    }
}

// Each page is printed twice, first by the shortcut and then by its button, and the recorded
// output shows whether both took the same way.
TEST_F(AfterWeekOne, CtrlPPrintsWhatThePageShowsAsItsPrintButtonDoes) {
    struct PageCase {
        const char* route;
        const char* printButton;
    };
    // Pairs a route with the object name of its print button. The last two pages use the same
    // name, so it is the route that tells them apart.
    const QList<PageCase> pages{{"/localSalesInvoiceView", "registerPrintInvoice"},
                                {"/localTaxReport", "taxPrint"},
                                {"/local_cash_flow_view", "reportPrintButton"},
                                {"/local_customers_aging_view", "reportPrintButton"}};
    // Both rows go in before a window is opened, so the pages find the company, its logo and a
    // sale to show when they load.
    addCompanyWithLogo();
    addInvoice();
    for (const QString& lang : languages()) {
        for (const PageCase& p : pages) {
            SCOPED_TRACE((lang + QLatin1Char(' ') + QLatin1String(p.route)).toStdString());
            // A fresh recorder per page starts its counts at zero, which the checks for exactly 1
            // and then exactly 2 prints depend on. It is put in place before the window opens, so
            // the page finds the recorder and not a real printer.
            Services::remove<PrintOutput>(true);
            auto* out = new RecordingPrintOutput;
            Services::put<PrintOutput>(out, true);
            openWindow(lang, QLatin1String(p.route));
            const QString name = QLatin1String(p.printButton);
            // Waiting for a visible and enabled button means the page is ready to print; a key
            // pressed earlier could find nothing to print.
            ASSERT_TRUE(waitFor([&] { return shownButton(name) != nullptr; }, 10000)) << "no print button shown";
            window->key(Qt::Key_P, Qt::ControlModifier);
            // The count covers shared files and dialog prints together, since a page may use
            // either way.
            ASSERT_TRUE(waitFor([&] { return printsOf(*out) == 1; }, 10000)) << "Ctrl+P printed nothing";
            // The page's own button prints the same document once more.
            ASSERT_TRUE(waitFor([&] { return shownButton(name) != nullptr; }, 10000));
            // Clicked only after the first print has been counted and the button is back, so the
            // second print cannot be mistaken for the first.
            ASSERT_TRUE(window->click(shownButton(name)));
            ASSERT_TRUE(waitFor([&] { return printsOf(*out) == 2; }, 10000)) << "the print button printed nothing";
            // Only shared files carry a name to compare here; the list stays empty for a page that
            // prints through the dialog.
            const auto fileNames = [&out] {
                QStringList names;
                for (const auto& s : out->shares) names.append(s.fileName);
                return names;
            }();
            // If one of the two prints was shared, both must have been: one share and one dialog
            // print make 2 prints but only 1 file name, which fails here. For shared files the
            // name and the number of pages must agree; the bytes are not compared.
            if (!out->shares.isEmpty()) {
                ASSERT_EQ(fileNames.size(), 2);
                EXPECT_EQ(fileNames.first(), fileNames.last());
                EXPECT_EQ(PdfText::pageCount(out->shares.first().pdf), PdfText::pageCount(out->shares.last().pdf));
            }
            // The window goes before the next round replaces the print output, so no open page is
            // left holding the old recorder.
            window.reset();
        }
    }
}
