#include "helper/print/default_printer.h"

QString defaultPrinterName(const QList<PrintOutput::Printer>& printers) {
    for (const PrintOutput::Printer& p : printers)
        if (p.isDefault) return p.name;
    return printers.isEmpty() ? QString() : printers.first().name;
}

void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutcome& noPrinter,
                           PrintOutput::Done done) {
    const QList<PrintOutput::Printer> printers = out.printers();
    if (printers.isEmpty()) {
        done(noPrinter);
        return;
    }
    out.printDirect(document, defaultPrinterName(printers), std::move(done));
}
