// The print module (navo_print): the program's printers and the system print
// dialog through QtPrintSupport, loaded the first time something is printed.

#include "widget/print/module_printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <type_traits>

namespace {

class QtModulePrinter final : public ModulePrinter {
public:
    QtModulePrinter() : m_printer(QPrinter::HighResolution) {}
    explicit QtModulePrinter(const QPrinterInfo& info) : m_printer(info, QPrinter::HighResolution) {}

    QPagedPaintDevice* device() override { return &m_printer; }
    void setFullPage(bool fullPage) override { m_printer.setFullPage(fullPage); }
    bool failed() const override { return m_printer.printerState() == QPrinter::Error; }
    QString name() const override { return m_printer.printerName(); }
    void setJobName(const QString& name) override { m_printer.setDocName(name); }
    // The file name is returned when the output goes to a PDF; for a real printer the result is
    // empty.
    QString pdfFile() const override {
        return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
    }
    QPrinter& printer() { return m_printer; }

private:
    QPrinter m_printer;
};

ModulePrinter* newPrinter() { return new QtModulePrinter; }

// Returns null when the system knows no printer of that name; otherwise the caller receives a new
// object.
ModulePrinter* printerNamed(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return nullptr;
    return new QtModulePrinter(info);
}

// The list is emptied first, so a reused list does not gather duplicates.
void printers(QList<PrintOutput::Printer>* out) {
    out->clear();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) out->append({info.printerName(), info.isDefault()});
}

// The cast is unchecked: `printer` must come from newPrinter or printerNamed in this module. The
// dialog works on that object's own QPrinter, so the user's choices land there and the object must
// outlive the dialog.
QDialog* printDialog(ModulePrinter* printer, QWidget* parent) {
    return new QPrintDialog(&static_cast<QtModulePrinter*>(printer)->printer(), parent);
}

}  // namespace

extern "C" Q_DECL_EXPORT const PrintModuleApi* navo_print_api() {
    // The entries are matched by position, so their order must follow the fields of
    // PrintModuleApi. Being static, the table outlasts the call and can be returned by pointer.
    static const PrintModuleApi table{&newPrinter, &printerNamed, &printers, &printDialog};
    return &table;
}

static_assert(std::is_same_v<decltype(&navo_print_api), PrintModuleGet>, "the entry QtPrintOutput looks up");
