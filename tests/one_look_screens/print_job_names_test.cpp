#include "one_look_screens/one_look_screens_fixture.h"

#include "core/services/service_registry.h"
#include "helper/print/print_helper.h"
#include "support/recording_print_output.h"
#include "widget/print/qt_print_output.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QPrinter>

namespace {

QString pdfTitle(const QByteArray& pdf) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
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
    QFile printed(path);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfTitle(printed.readAll()), QStringLiteral("كشف حساب عميل"));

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
    EXPECT_EQ(pdfTitle(out->directPrints.first().pdf), QStringLiteral("expenses_report_2026-12"));
}

}  // namespace
