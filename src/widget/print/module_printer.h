#pragma once

#include "documents/print/print_output.h"

#include <QList>
#include <QString>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// A printer as painting needs it. The print module (modules/print,
// navo_print, with QtPrintSupport) makes the program's printers and the
// system print dialog, loaded the first time something is printed, so that
// QtPrintSupport is not loaded at every start.
class ModulePrinter {
public:
    virtual ~ModulePrinter() = default;
    virtual QPagedPaintDevice* device() = 0;
    // The document keeps its own margins: the printer's are not added.
    virtual void setFullPage(bool fullPage) = 0;
    // The printer refused the job.
    virtual bool failed() const = 0;
    virtual QString name() const = 0;
    // The job's name in the print queue.
    virtual void setJobName(const QString& name) = 0;
    // The PDF file the job is written to when the user chose to print to a
    // file; empty when it goes to paper.
    virtual QString pdfFile() const = 0;
};

// The module's entries, in one table (navo_print_api()).
struct PrintModuleApi {
    // A high-resolution printer on the system's default.
    ModulePrinter* (*newPrinter)();
    // The installed printer of that name, high resolution; null when none.
    ModulePrinter* (*printerNamed)(const QString& name);
    void (*printers)(QList<PrintOutput::Printer>* out);
    // The system print dialog over `printer` (which must outlive it).
    QDialog* (*printDialog)(ModulePrinter* printer, QWidget* parent);
};

using PrintModuleGet = const PrintModuleApi* (*)();
inline constexpr char kPrintModuleGet[] = "navo_print_api";
