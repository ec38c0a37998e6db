/*
 * Settles where a print goes: start gathers the output and the preferences, and
 * printOnDefaultPrinter chooses between direct printing and the PDF offer.
 */
#include "documents/print/print_route.h"

#include "core/services/my_services.h"

std::optional<PrintRoute> PrintRoute::start(PrintOutput::Done done) {
    // Wrapped so that finish can be called without testing for an empty done.
    PrintOutput::Done finish = [done = std::move(done)](const PrintOutcome& o) {
        if (done) done(o);
    };
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        finish(PrintOutcome::failure(QStringLiteral("no print output is registered")));
        return std::nullopt;
    }
    Preferences& p = prefs();
    // Both preferences count as false until they are stored.
    return PrintRoute{out, p.getBool(QStringLiteral("auto_print"), false),
                      p.getBool(QStringLiteral("printer_configured"), false), std::move(finish)};
}

QString defaultPrinterName(const QList<PrintOutput::Printer>& printers) {
    for (const PrintOutput::Printer& p : printers)
        if (p.isDefault) return p.name;
    // With A and B listed and B marked default, the loop returns B; with no mark, A is taken.
    return printers.isEmpty() ? QString() : printers.first().name;
}

void printOnDefaultPrinter(PrintOutput& out, const Print::PrintDocument& document, const PrintOutcome& noPrinter,
                           PrintOutput::Done done) {
    const QList<PrintOutput::Printer> printers = out.printers();
    // Checked first, so printDirect gets a name from a list that is not empty.
    if (printers.isEmpty()) {
        // No printer at all: said, with the PDF offered instead. A printer
        // that is only not set up yet keeps its caller's text.
        Q_UNUSED(noPrinter);
        out.offerPdfInstead(document, std::move(done));
        return;
    }
    out.printDirect(document, defaultPrinterName(printers), std::move(done));
}
