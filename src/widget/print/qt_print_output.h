#pragma once

// The real output of printed documents: the save dialog for sharing, the
// system print dialog, and direct printing on an installed printer. Dialogs
// open without a nested event loop; their outcome arrives in the callback.

#include "documents/print/print_output.h"
#include "widget/print/module_printer.h"

#include <QPointer>
#include <QWidget>

#include <QFileDialog>

#include <memory>

class QtPrintOutput : public PrintOutput {
    Q_OBJECT
public:
    // window: where the dialogs hang (none: they open as windows of their own).
    explicit QtPrintOutput(QWidget* window = nullptr, QObject* parent = nullptr);

    void share(const QByteArray& pdf, const QString& fileName, Done done) override;
    void printWithDialog(const Print::PrintDocument& document, Done done) override;
    QList<Printer> printers() override;
    void printDirect(const Print::PrintDocument& document, const QString& printerName, Done done) override;

    // Paints the document on printer, which takes the document's own page
    // size and margins; a printer that refuses the job gives its error. A
    // job printed to a PDF file gets the document's own PDF, the one the
    // save dialog writes, with its text layer.
    static PrintOutcome printOn(ModulePrinter& printer, const Print::PrintDocument& document);
    // The same on a QPrinter made by the caller (the caller links QtPrintSupport).
    template <typename QtPrinter>
    static PrintOutcome printOn(QtPrinter& printer, const Print::PrintDocument& document) {
        struct Adapter final : ModulePrinter {
            explicit Adapter(QtPrinter& p) : printer(p) {}
            QPagedPaintDevice* device() override { return &printer; }
            void setFullPage(bool fullPage) override { printer.setFullPage(fullPage); }
            bool failed() const override { return printer.printerState() == QtPrinter::Error; }
            QString name() const override { return printer.printerName(); }
            void setJobName(const QString& name) override { printer.setDocName(name); }
            QString pdfFile() const override {
                return printer.outputFormat() == QtPrinter::PdfFormat ? printer.outputFileName() : QString();
            }
            QtPrinter& printer;
        } adapter(printer);
        return printOn(static_cast<ModulePrinter&>(adapter), document);
    }

    // The save dialog while it is open (tests drive it).
    QFileDialog* saveDialog() const { return m_saveDialog; }

private:
    // Paints on printer and reports; a document that may be painted on a
    // worker is, under the printing overlay, so the window keeps answering.
    void paint(std::shared_ptr<ModulePrinter> printer, const Print::PrintDocument& document, Done done);
    // The print module's table; null with the reason in *error when missing.
    static const PrintModuleApi* module(QString* error);

    QPointer<QWidget> m_window;
    QPointer<QFileDialog> m_saveDialog;
};
