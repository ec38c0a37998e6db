/*
 * Covers printing of the local reports, from the formatting helpers to the finished document. The
 * fixture puts a recorder in place of the PrintOutput, writes one company row and fixes the clock
 * at 5 March 2025, 9:07; print() then starts a print and waits for printFinished. What happens
 * next is read from two places: the recorder, which keeps shared and directly printed PDFs, and
 * the fixture's dialogs, which keep the messages shown to the user. The auto_print and
 * printer_configured preferences decide between sharing, the print dialog and a direct print.
 */
#include "controller/financial_reports/financial_reports_controller.h"
#include "data/data_source/local/financial_reports/local_financial_reports_store.h"
#include "core/localization/my_translation.h"
#include "core/services/service_registry.h"
#include "financial_reports/financial_reports_fixture.h"
#include "documents/financial_reports_print/financial_report_print.h"
#include "documents/print/print_output.h"
#include "support/pdf_text.h"
#include "core/functions/json_read.h"
#include "core/functions/money.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>

namespace {

TEST(FinancialReportFormats, MoneyDayNamesDatesAndTitles) {
    // Text that is not a number, null and even true count as zero, while "1e3" is read as 1000.
    // 2.675 has to print as 2.68 although its binary value lies slightly below the half, and
    // -0.004 rounds to zero without keeping its minus sign.
    const QList<std::pair<QVariant, const char*>> money = {
        {1234.5, "1234.50"}, {7, "7.00"},          {QStringLiteral("12"), "12.00"}, {QVariant(), "0.00"},
        {QStringLiteral("abc"), "0.00"}, {true, "0.00"}, {-2.5, "-2.50"},     {QStringLiteral("1e3"), "1000.00"},
        {QString(), "0.00"},    {2.675, "2.68"},   {-0.004, "0.00"},
    };
    for (const auto& [value, expected] : money)
        EXPECT_EQ(Money::text(JsonRead::groupedDouble(value)), QString::fromLatin1(expected)) << value.toString().toStdString();

    MyTranslation::setCurrentLanguage(QStringLiteral("en"));
    for (const char* monday : {"MONDAY", "Monday", "monday"})
        EXPECT_EQ(FinancialReportPrint::dayNameText(QString::fromLatin1(monday)), QStringLiteral("Monday"));
    // Just full day names are known: the abbreviation "Mon" gives an empty text, as null, empty
    // and "0" do.
    for (const QVariant& nothing : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("0")), QVariant(QStringLiteral("Mon"))})
        EXPECT_EQ(FinancialReportPrint::dayNameText(nothing), QString());
    // Salaries is a kind that can be printed, but it has no title of its own and shares the
    // general one with unknown kinds.
    EXPECT_EQ(FinancialReportPrint::reportTitle(QStringLiteral("salaries")), QStringLiteral("Financial Report"));
    EXPECT_EQ(FinancialReportPrint::reportTitle(QStringLiteral("nothing")), QStringLiteral("Financial Report"));
    EXPECT_EQ(FinancialReportPrint::reportTitle(QStringLiteral("top_selling")), QStringLiteral("Best Selling Products"));
    EXPECT_EQ(FinancialReportPrint::shareFileName(QStringLiteral("top_selling"), 1736950000000),
              QStringLiteral("Reports_top_selling_1736950000000"));
    MyTranslation::setCurrentLanguage(QStringLiteral("ar"));
    // Day, month and hour carry no leading zero, but the minute does: 9:07. The print date uses
    // dashes, the period slashes.
    EXPECT_EQ(FinancialReportPrint::printDateText(QDateTime(QDate(2025, 3, 5), QTime(9, 7))), QStringLiteral("5-3-2025 9:07"));
    EXPECT_EQ(FinancialReportPrint::periodText(QDate(2025, 3, 1), QDate(2025, 3, 31)), QStringLiteral("1/3/2025 - 31/3/2025"));
}

// Keeps every shared document; answers the print dialog and direct prints as told.
class RecordingReportOutput : public PrintOutput {
public:
    void share(const QByteArray& pdf, const QString& fileName, Done done) override {
        shared.append({pdf, fileName});
        if (done) done({});
    }
    void printWithDialog(const Print::PrintDocument&, Done done) override {
        ++dialogs;
        // Answers as a user who closes the print dialog without printing.
        if (done) done(PrintOutcome::cancel());
    }
    QList<Printer> printers() override { return printerList; }
    void printDirect(const Print::PrintDocument& document, const QString& printer, Done done) override {
        direct.append(printer);
        // Rendered during the call, because the document is passed by reference and may not
        // outlive it.
        lastDirectPdf = document.toPdf();
        if (done) done({});
    }
    QList<std::pair<QByteArray, QString>> shared;
    QList<Printer> printerList;
    QStringList direct;
    QByteArray lastDirectPdf;
    int dialogs = 0;
};

class ReportPrintTest : public FinancialReportsTest {
protected:
    void SetUp() override {
        FinancialReportsTest::SetUp();
        output = static_cast<RecordingReportOutput*>(Services::put<PrintOutput>(new RecordingReportOutput, true));
        // Leaves exactly one company row, the one inserted next, so the header cannot come from
        // another.
        run(QStringLiteral("DELETE FROM company_info"));
        run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                           "gmail_email, logo) VALUES ('شركة النور', 'Noor Co', '', '', '', '', '', '', ?)"),
            {tempPath() + QStringLiteral("/missing-logo.png")});
        controller = std::make_unique<FinancialReportsController>(std::make_unique<LocalFinancialReportsStore>());
        controller->setClock([] { return QDateTime(QDate(2025, 3, 5), QTime(9, 7)); });
    }
    void TearDown() override {
        // Destroyed before the base fixture is taken down, since its store works on what that
        // fixture set up.
        controller.reset();
        FinancialReportsTest::TearDown();
    }
    // Returns the flag carried by printFinished, or false if the signal does not come within 8
    // seconds. The printing flag has to be cleared by then in either case. The spy is attached
    // before the call so that an early signal is still counted.
    bool print(const QString& kind) {
        QSignalSpy done(controller.get(), &FinancialReportsController::printFinished);
        controller->printFinancialReport(kind);
        const bool ended = waitFor([&] { return done.count() == 1; }, 8000);
        EXPECT_FALSE(controller->isPrinting());
        return ended && done.first().first().toBool();
    }
    RecordingReportOutput* output = nullptr;
    std::unique_ptr<FinancialReportsController> controller;
};

TEST_F(ReportPrintTest, SharedDocumentHeaderTitleAndTheMapsOwnPeriod) {
    sale({QStringLiteral("2025-02-03 10:00:00"), 50});
    controller->setCustomDateRange(QDate(2025, 2, 1), QDate(2025, 2, 28));
    controller->getSalesReport();
    // The sales map has to be complete before the dates change below, or the test would not show
    // which period the header follows.
    ASSERT_TRUE(waitFor([&] { return !controller->isLoading(); }, 8000));
    // Dates picked since, not yet loaded: the header keeps the map's period.
    controller->setCustomDateRange(QDate(2025, 3, 1), QDate(2025, 3, 31));
    ASSERT_TRUE(print(QStringLiteral("sales")));
    ASSERT_EQ(output->shared.size(), 1);
    // The file name begins with a word in the current language, Arabic at this point, followed by
    // the kind.
    EXPECT_TRUE(output->shared.first().second.startsWith(QStringLiteral("التقارير_sales_")));
    EXPECT_TRUE(output->shared.first().second.endsWith(QStringLiteral(".pdf")));
    const QString text = PdfText::text(output->shared.first().first);
    EXPECT_TRUE(text.contains(QStringLiteral("شركة النور"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1/2/2025 - 28/2/2025"))) << text.toStdString();
    // 1/3/2025 would be the start of the newly picked period; the print date is written with
    // dashes, so it cannot match by accident.
    EXPECT_FALSE(text.contains(QStringLiteral("1/3/2025"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5-3-2025 9:07"))) << text.toStdString();
    EXPECT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("24"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1011"));

    // Salaries: the general title; an unknown kind: the same title and "1014".
    setLanguage(QStringLiteral("en"));
    ASSERT_TRUE(print(QStringLiteral("salaries")));
    const QString salaries = PdfText::text(output->shared.last().first);
    EXPECT_TRUE(salaries.contains(QStringLiteral("Financial Report"))) << salaries.toStdString();
    EXPECT_TRUE(salaries.contains(QStringLiteral("Noor Co")));
    // Never loaded before: loaded for the period shown first, so the paper
    // holds that period's figures and says which period it is.
    EXPECT_FALSE(salaries.contains(QStringLiteral("Report Type Not Available")));
    EXPECT_TRUE(salaries.contains(QStringLiteral("Period"))) << salaries.toStdString();
    EXPECT_TRUE(salaries.contains(QStringLiteral("1/3/2025 - 31/3/2025"))) << salaries.toStdString();
}

TEST_F(ReportPrintTest, NoCompanyOrNoPrinterEndsInTheErrorDialog) {
    run(QStringLiteral("DELETE FROM company_info"));
    EXPECT_FALSE(print(QStringLiteral("tax")));
    EXPECT_TRUE(output->shared.isEmpty());
    ASSERT_EQ(dialogs->count(), 1);
    EXPECT_EQ(dialogs->lastRequest().title, txt("105"));
    EXPECT_EQ(dialogs->lastRequest().message, txt("1012"));

    run(QStringLiteral("INSERT INTO company_info (name_ar, name_en, address, phone, return_date, tax_number, email, "
                       "gmail_email, logo) VALUES ('ش', 'C', '', '', '', '', '', '', '')"));
    // With both preferences set the print goes straight to a printer, with no print dialog.
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    // No printer at all: said so, with the PDF offered (declined here).
    dialogs->clear();
    // Declines the offer of a PDF. The result of this print is not checked, just the first
    // message, since other dialogs may follow it.
    dialogs->setAutoAnswer(false);
    print(QStringLiteral("tax"));
    dialogs->setAutoAnswer(std::nullopt);
    ASSERT_GE(dialogs->count(), 1);
    EXPECT_EQ(dialogs->shown().first().request.message, PrintOutput::noPrinterText());

    // Printers but none marked default: the first one, no dialog.
    output->printerList = {{QStringLiteral("Office"), false}, {QStringLiteral("Store"), false}};
    dialogs->clear();
    EXPECT_TRUE(print(QStringLiteral("tax")));
    // The list holds this one entry, so the earlier attempt without printers sent nothing to a
    // printer.
    EXPECT_EQ(output->direct, QStringList{QStringLiteral("Office")});
    EXPECT_EQ(PdfText::pageCount(output->lastDirectPdf), 1);
}

TEST_F(ReportPrintTest, ACancelledPrintDialogShowsNoSuccessButRemembersThePrinter) {
    // printer_configured is not set here, so the print goes through the print dialog, which the
    // recorder cancels.
    prefs().setBool(QStringLiteral("auto_print"), true);
    EXPECT_TRUE(print(QStringLiteral("inventory")));
    // Two different counts: output->dialogs is the number of print dialogs opened,
    // dialogs->count() the number of messages shown to the user. A cancelled print still ends with
    // true but shows no message.
    EXPECT_EQ(output->dialogs, 1);
    EXPECT_EQ(dialogs->count(), 0);
    // Set even though the dialog was cancelled. With auto_print also on, this is the state in
    // which the test above prints directly.
    EXPECT_TRUE(prefs().getBool(QStringLiteral("printer_configured"), false));
}

}  // namespace
