#include "helper/print/default_printer.h"

namespace {

// One listing for both: the output may ask the system each time.
QString defaultOf(const QList<PrintOutput::Printer>& list) {
    for (const PrintOutput::Printer& p : list)
        if (p.isDefault) return p.name;
    return list.isEmpty() ? QString() : list.first().name;
}

}  // namespace

QString defaultPrinterName(PrintOutput& out) { return defaultOf(out.printers()); }

void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutput::Done& finish,
                           const PrintOutcome& noPrinter) {
    const QList<PrintOutput::Printer> printers = out.printers();
    if (printers.isEmpty()) {
        finish(noPrinter);
        return;
    }
    out.printDirect(document, defaultOf(printers), finish);
}
