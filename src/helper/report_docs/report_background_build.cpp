#include "helper/report_docs/report_background_build.h"

#include "core/services/my_services.h"
#include "helper/print/print_document.h"
#include "helper/print/print_format.h"
#include "helper/print/print_helper.h"
#include "helper/print/print_output.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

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
        return finishBackgroundPrint(PrintOutcome::failure(QStringLiteral("Exception: ") + e.message()), done);
    } catch (const std::exception& e) {
        return finishBackgroundPrint(PrintOutcome::failure(QString::fromUtf8(e.what())), done);
    }
    // The header is the same on every page. The footer's words are chosen
    // on this thread: one footer serves for measuring while pages are cut
    // (the count is not known yet), and the painted ones, which need the
    // count, are made here in one call once the worker knows it.
    const Print::BlockPtr header = doc->header ? doc->header(Print::PageContext{}) : nullptr;
    doc->header = [header](const Print::PageContext&) { return header; };
    const Print::BlockPtr measuringFooter = PrintHelper::buildPageFooter(font, Print::PageContext{1, 0});
    QCoreApplication* app = QCoreApplication::instance();
    auto painted = std::make_shared<QList<Print::BlockPtr>>();
    doc->footer = [font, app, measuringFooter, painted](const Print::PageContext& page) {
        if (page.pageCount <= 0) return measuringFooter;
        if (painted->size() != page.pageCount) {
            const int count = page.pageCount;
            QList<Print::BlockPtr> made;
            QMetaObject::invokeMethod(
                app,
                [&made, &font, count] {
                    made.reserve(count);
                    for (int n = 1; n <= count; ++n) made.append(PrintHelper::buildPageFooter(font, Print::PageContext{n, count}));
                },
                Qt::BlockingQueuedConnection);
            *painted = std::move(made);
        }
        const int index = page.pageNumber - 1;
        return index >= 0 && index < painted->size() ? painted->at(index) : measuringFooter;
    };

    const QString fileName = request.fileName;
    QThread* worker = QThread::create([doc = std::move(doc), fileName, done, app]() mutable {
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
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

}  // namespace ReportBackgroundBuild
