/*
 * Saves a document's PDF or prints it, and reports each job through its Done callback, which may
 * be empty and is tested before each call. Both print routes fetch the print module's table,
 * obtain a printer from it and meet in paint, which runs printOn either at once or on a worker.
 * The printer is held by shared_ptr because dialogs and workers outlast the function that started
 * them.
 */
#include "widget/print/qt_print_output.h"

#include "core/services/app_paths.h"
#include "core/services/on_demand_module.h"
#include "core/services/worker_threads.h"
#include "documents/print/print_format.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/printing_overlay.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QPagedPaintDevice>
#include <QSaveFile>

#include <memory>

QtPrintOutput::QtPrintOutput(QWidget* window, QObject* parent) : PrintOutput(parent), m_window(window) {}

void QtPrintOutput::share(const QByteArray& pdf, const QString& fileName, Done done) {
    done = asking(std::move(done));
    const QString folder = AppPaths::documentsDir();
    QDir().mkpath(folder);
    auto* dialog = new QFileDialog(m_window, Print::arEn(QStringLiteral("حفظ الملف"), QStringLiteral("Save file")), folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog looks and behaves the same on every desktop.
    KitFileDialog::prepare(dialog);
    KitFileDialog::setFilters(dialog, {{QStringLiteral("PDF"), {QStringLiteral("*.pdf")}}});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(fileName);
    m_saveDialog = dialog;
    // finished arrives for a cancelled dialog too, so the outcome starts as cancelled and changes
    // only when a file was chosen. The PDF and the callback are captured by value because share
    // has returned by then.
    connect(dialog, &QFileDialog::finished, this, [dialog, pdf, done](int result) {
        PrintOutcome outcome = PrintOutcome::cancel();
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty()) {
            QSaveFile file(files.first());
            // QSaveFile writes to a temporary file and replaces the target in commit, so a failed
            // or short write leaves an existing file as it was.
            if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
                outcome = PrintOutcome{};
            else
                outcome = PrintOutcome::failure(file.errorString());
        }
        if (done) done(outcome);
    });
    dialog->open();
}

const PrintModuleApi* QtPrintOutput::module(QString* error) {
    // Two steps: resolve finds the module's entry function, and calling that gives the table.
    // Callers must test for null before using it.
    const auto get = OnDemandModule::resolve<PrintModuleGet>("print", kPrintModuleGet, error);
    return get ? get() : nullptr;
}

void QtPrintOutput::printWithDialog(const Print::PrintDocument& document, Done done) {
    done = asking(std::move(done));
    QString missing;
    const PrintModuleApi* api = module(&missing);
    if (!api) {
        if (done) done(PrintOutcome::failure(missing));
        return;
    }
    std::shared_ptr<ModulePrinter> printer(api->newPrinter());
    // The paper size is set before the dialog is made, so the dialog starts from the document's
    // size.
    printer->device()->setPageSize(document.format.pageSize(document.format.size.height()));
    QDialog* dialog = api->printDialog(printer.get(), m_window);
    KitFileDialog::prepare(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog holds only a bare pointer to the printer; the copy captured here keeps the
    // printer alive after this function returns, and is passed on to paint.
    connect(dialog, &QDialog::finished, this, [this, printer, document, done](int result) {
        if (result != QDialog::Accepted) {
            if (done) done(PrintOutcome::cancel());
            return;
        }
        paint(printer, document, done);
    });
    dialog->open();
}

QList<PrintOutput::Printer> QtPrintOutput::printers() {
    QList<Printer> list;
    QString missing;
    if (const PrintModuleApi* api = module(&missing)) api->printers(&list);
    else qWarning().noquote() << "printers:" << missing;
    return list;
}

void QtPrintOutput::printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) {
    QString missing;
    const PrintModuleApi* api = module(&missing);
    if (!api) {
        if (done) done(PrintOutcome::failure(missing));
        return;
    }
    std::shared_ptr<ModulePrinter> printer(api->printerNamed(printerName));
    if (!printer) {
        const PrintOutcome outcome =
            PrintOutcome::failure(Print::arEn(QStringLiteral("لا توجد طابعات متاحة."), QStringLiteral("No printers available.")));
        if (done) done(outcome);
        return;
    }
    paint(printer, document, done);
}

void QtPrintOutput::paint(std::shared_ptr<ModulePrinter> printer, const Print::PrintDocument& document, Done done) {
    // Painted here, the job is finished and done has been called before paint returns.
    if (!document.paintsOnWorker) {
        const PrintOutcome outcome = printOn(*printer, document);
        if (done) done(outcome);
        return;
    }
    // The window may close during printing and take the overlay with it, so it is tested again
    // before it is dismissed.
    QPointer<PrintingOverlay> overlay;
    if (m_window) {
        overlay = new PrintingOverlay(m_window);
        overlay->show();
        overlay->raise();
    }
    // QPainter may paint a printer on another thread; the printer and the
    // document are the worker's alone until it ends.
    auto outcome = std::make_shared<PrintOutcome>();
    // The worker writes the shared outcome and the second function reads it once the work has
    // ended, so it needs no lock. The captures keep the printer and a copy of the document alive
    // until then.
    WorkerThreads::start([printer, document, outcome] { *outcome = printOn(*printer, document); }, this,
                         [overlay, outcome, done] {
                             if (overlay) overlay->dismiss();
                             if (done) done(*outcome);
                         });
}

PrintOutcome QtPrintOutput::printOn(ModulePrinter& printer, const Print::PrintDocument& document) {
    // The document keeps its own margins: the printer's are not added.
    printer.setFullPage(true);
    // Named after its document, the job can be told apart in the queue.
    printer.setJobName(document.title.isEmpty() ? QStringLiteral("NAVO") : document.title);
    if (const QString file = printer.pdfFile(); !file.isEmpty()) {
        // Qt's PDF engine would write the page without the text layer, so a
        // quotation printed to a file read back out of order where the same
        // quotation saved as PDF read right.
        QString why;
        if (document.writePdf(file, &why)) return {};
        return PrintOutcome::failure(why);
    }
    QString error;
    const bool painted = document.render(printer.device(), &error);
    // Both are checked, since the printer can report an error even when rendering succeeded. With
    // a printer named Office and no error text, the message is "Office: the printer reported an
    // error".
    if (!painted || printer.failed()) {
        const QString who = printer.name().isEmpty() ? QString() : printer.name() + QStringLiteral(": ");
        return PrintOutcome::failure(who + (error.isEmpty() ? QStringLiteral("the printer reported an error") : error));
    }
    return {};
}
