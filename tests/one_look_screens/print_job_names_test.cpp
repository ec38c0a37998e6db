#include "one_look_screens/one_look_screens_fixture.h"

#include "core/services/service_registry.h"
#include "documents/print/print_helper.h"
#include "support/recording_print_output.h"
#include "widget/print/qt_print_output.h"

#include <QFile>
#include <QPdfDocument>
#include <QPrinter>

namespace {

// The title a PDF file carries in its information.
QString pdfTitle(const QString& path) {
    QPdfDocument doc;
    doc.load(path);
    return doc.metaData(QPdfDocument::MetaDataField::Title).toString();
}

Print::PrintDocument oneLine(const QString& title) {
    Print::PrintDocument doc;
    doc.font = PrintHelper::loadArabicFont();
    doc.format = Print::PageFormat::a4(15);
    doc.title = title;
    doc.body = {Print::text(QStringLiteral("كشف حساب 77"), {.size = 14})};
    return doc;
}

// A print job reaches the queue named after its document: on a real
// printer the job takes the document's title, and a document without one
// takes the name its file would have.
TEST_F(OneLookEveryPaper, PrintJobsAreNamedAfterTheirDocument) {
    const QString path = tempPath() + QStringLiteral("/job.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(QtPrintOutput::printOn(printer, oneLine(QStringLiteral("كشف حساب عميل"))).ok);
    EXPECT_EQ(printer.docName(), QStringLiteral("كشف حساب عميل"));
    EXPECT_EQ(pdfTitle(path), QStringLiteral("كشف حساب عميل"));

    auto* out = new RecordingPrintOutput;
    out->installed = {{QStringLiteral("Office"), true}};
    out->directAnswer = PrintOutcome{};
    Services::put<PrintOutput>(out, true);
    prefs().setBool(QStringLiteral("auto_print"), true);
    prefs().setBool(QStringLiteral("printer_configured"), true);
    bool done = false;
    PrintHelper::output(oneLine(QString()), QStringLiteral("expenses_report_2026-12"), [&](const PrintOutcome&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_EQ(out->directPrints.size(), 1);
    QFile sent(tempPath() + QStringLiteral("/sent.pdf"));
    ASSERT_TRUE(sent.open(QIODevice::WriteOnly));
    sent.write(out->directPrints.first().pdf);
    sent.close();
    EXPECT_EQ(pdfTitle(sent.fileName()), QStringLiteral("expenses_report_2026-12"));
}

}  // namespace
