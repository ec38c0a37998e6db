#include "widget/print/qt_print_output.h"

#include "core/services/app_paths.h"
#include "core/services/worker_threads.h"
#include "helper/print/print_format.h"
#include "widget/general/kit_file_dialog.h"
#include "widget/general/printing_overlay.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <memory>

QtPrintOutput::QtPrintOutput(QWidget* window, QObject* parent) : PrintOutput(parent), m_window(window) {}

void QtPrintOutput::share(const QByteArray& pdf, const QString& fileName, Done done) {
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
    connect(dialog, &QFileDialog::finished, this, [dialog, pdf, done](int result) {
        PrintOutcome outcome = PrintOutcome::cancel();
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty()) {
            QSaveFile file(files.first());
            if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
                outcome = PrintOutcome{};
            else
                outcome = PrintOutcome::failure(file.errorString());
        }
        if (done) done(outcome);
    });
    dialog->open();
}

void QtPrintOutput::printWithDialog(const Print::PrintDocument& document, Done done) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(document.format.pageSize(document.format.size.height()));
    auto* dialog = new QPrintDialog(printer.get(), m_window);
    KitFileDialog::prepare(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QPrintDialog::finished, this, [this, printer, document, done](int result) {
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
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) list.append({info.printerName(), info.isDefault()});
    return list;
}

void QtPrintOutput::printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        const PrintOutcome outcome =
            PrintOutcome::failure(Print::arEn(QStringLiteral("لا توجد طابعات متاحة."), QStringLiteral("No printers available.")));
        if (done) done(outcome);
        return;
    }
    paint(std::make_shared<QPrinter>(info, QPrinter::HighResolution), document, done);
}

void QtPrintOutput::paint(std::shared_ptr<QPrinter> printer, const Print::PrintDocument& document, Done done) {
    if (!document.paintsOnWorker) {
        const PrintOutcome outcome = printOn(*printer, document);
        if (done) done(outcome);
        return;
    }
    QPointer<PrintingOverlay> overlay;
    if (m_window) {
        overlay = new PrintingOverlay(m_window);
        overlay->show();
        overlay->raise();
    }
    // QPainter may paint a printer on another thread; the printer and the
    // document are the worker's alone until it ends.
    auto outcome = std::make_shared<PrintOutcome>();
    WorkerThreads::start([printer, document, outcome] { *outcome = printOn(*printer, document); }, this,
                         [overlay, outcome, done] {
                             if (overlay) overlay->deleteLater();
                             if (done) done(*outcome);
                         });
}

PrintOutcome QtPrintOutput::printOn(QPrinter& printer, const Print::PrintDocument& document) {
    // The document keeps its own margins: the printer's are not added.
    printer.setFullPage(true);
    QString error;
    const bool painted = document.render(&printer, &error);
    if (!painted || printer.printerState() == QPrinter::Error) {
        const QString who = printer.printerName().isEmpty() ? QString() : printer.printerName() + QStringLiteral(": ");
        return PrintOutcome::failure(who + (error.isEmpty() ? QStringLiteral("the printer reported an error") : error));
    }
    return {};
}
