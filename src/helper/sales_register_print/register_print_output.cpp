/*
 * Sends a finished document along one of three paths chosen by preferences. Without "auto_print"
 * it is shared as a file; with it, the print dialog opens until "printer_configured" is set, and
 * later prints go to the default printer. The outcome returns through an optional callback on each
 * path.
 */
#include "helper/sales_register_print/register_print_output.h"

#include "core/services/my_services.h"
#include "helper/print/default_printer.h"

namespace RegisterPrintOutput {


Print::PageFormat dialogFormat(bool thermal) {
    // 72 points to the inch over 2.54 cm, times 2, is 2 cm, about 56.7 points.
    if (!thermal) return Print::PageFormat::a4(72.0 / 2.54 * 2);
    const bool wide = prefs().getString(QStringLiteral("thermal_paper_size")) == QLatin1String("80mm");
    return Print::PageFormat::rollOf(wide ? 72 : 50, 0);
}

void deliver(const Print::PrintDocument& document, bool thermal, const QString& fileName, PrintOutput::Done done) {
    const auto finish = [done](const PrintOutcome& o) {
        if (done) done(o);
    };
    PrintOutput* out = PrintOutput::get();
    if (!out) {
        finish(PrintOutcome::failure(QStringLiteral("no print output is registered")));
        return;
    }
    const bool autoPrint = prefs().getBool(QStringLiteral("auto_print"), false);
    const bool configured = prefs().getBool(QStringLiteral("printer_configured"), false);
    if (!autoPrint) {
        out->shareDocument(document, fileName, finish);
        return;
    }
    if (!configured) {
        Print::PrintDocument forDialog = document;
        forDialog.format = dialogFormat(thermal);
        out->printWithDialog(forDialog, [finish](const PrintOutcome& o) {
            // Printed or cancelled alike: the user has met the dialog once.
            prefs().setBool(QStringLiteral("printer_configured"), true);
            // The flag is stored first, so a print started from this callback already skips the
            // dialog.
            finish(o);
        });
        return;
    }
    // The document keeps its own page size: a receipt stays a roll, an invoice A4.
    printOnDefaultPrinter(*out, document, finish, PrintOutcome::failure(QStringLiteral("لا توجد طابعات متاحة.")));
}

}  // namespace RegisterPrintOutput
