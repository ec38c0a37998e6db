#include "documents/report_docs/report_background_build.h"

#include "core/services/my_services.h"
#include "core/services/worker_threads.h"
#include "documents/print/print_document.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"
#include "documents/print/print_output.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>
#include <memory>

namespace {

void finishBackgroundPrint(const PrintOutcome& outcome, const ReportPrintDone& done) {
    if (!outcome.ok) ReportPrintFrame::showFailure(outcome.error);
    if (done) done();
}

void shareBuiltPdf(const QByteArray& pdf, const QString& error, const QString& fileName, const ReportPrintDone& done) {
    if (!error.isEmpty()) return finishBackgroundPrint(PrintOutcome::failure(error), done);
    if (pdf.isEmpty()) return finishBackgroundPrint(PrintOutcome::failure(QStringLiteral("the document could not be written")), done);
    PrintOutput* out = PrintOutput::get();
    if (!out) return finishBackgroundPrint(PrintOutcome::failure(QStringLiteral("no print output is registered")), done);
    out->share(pdf, fileName + QStringLiteral(".pdf"), [done](const PrintOutcome& o) { finishBackgroundPrint(o, done); });
}

}  // namespace

namespace ReportBackgroundBuild {

void printWith(const ReportPrintRequest& request, const QString& companyName, const QImage& logo, ReportPrintDone done) {
    if (prefs().getBool(QStringLiteral("auto_print"), false)) {
        ReportPrintFrame::printWith(request, companyName, logo, std::move(done));
        return;
    }
    Print::PrintFont font;
    auto doc = std::make_shared<Print::PrintDocument>();
    try {
        font = PrintHelper::loadArabicFont();
        // The body's blocks are made here, where the interface language and
        // the registry are read; the worker only measures and paints them.
        *doc = PrintHelper::buildReportDocument(request.body, companyName, logo, request.title, font, request.extras);
    } catch (const PrintError& e) {
        return finishBackgroundPrint(PrintOutcome::failure(e.message()), done);
    } catch (const std::exception& e) {
        return finishBackgroundPrint(PrintOutcome::failure(QString::fromUtf8(e.what())), done);
    }
    // The header is the same on every page: made here once. The footer's
    // words were chosen here too, so the worker makes the footers itself and
    // never waits for this thread (which, at the program's end, waits for it).
    const Print::BlockPtr header = doc->header ? doc->header(Print::PageContext{}) : nullptr;
    doc->header = [header](const Print::PageContext&) { return header; };
    const QString fileName = request.fileName;
    QCoreApplication* app = QCoreApplication::instance();
    WorkerThreads::start([doc = std::move(doc), fileName, done, app]() mutable {
        QByteArray pdf;
        QString error;
        try {
            pdf = doc->toPdf();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // Blocks shaped here are freed here, beside the font engines they used.
        doc.reset();
        QMetaObject::invokeMethod(app, [pdf, error, fileName, done] { shareBuiltPdf(pdf, error, fileName, done); },
                                  Qt::QueuedConnection);
    });
}

}  // namespace ReportBackgroundBuild
