/*
 * Takes a finished document to its way out: shared as a PDF, shown in the print dialog, or printed
 * on the default printer. The public deliver functions differ in the paper they offer the dialog
 * and meet in deliverWith, which picks the way from the settings held by the route.
 */
#include "documents/sales_register_print/register_print_output.h"

#include "core/services/my_services.h"
#include "documents/print/paper_choice.h"
#include "documents/print/print_route.h"

#include <optional>

namespace RegisterPrintOutput {

namespace {

void deliverWith(const Print::PrintDocument& document, const std::optional<Print::PageFormat>& dialogPaper,
                 const QString& fileName, PrintOutput::Done done) {
    // done is moved into the route, so from here on the caller is answered through finish.
    const std::optional<PrintRoute> route = PrintRoute::start(std::move(done));
    if (!route) return;
    const auto& [out, autoPrint, configured, finish] = *route;
    if (!autoPrint) {
        out->shareDocument(document, fileName, finish);
        return;
    }
    if (!configured) {
        // The dialog's paper is set on a copy; the caller's document keeps its own format.
        Print::PrintDocument forDialog = document;
        if (dialogPaper) forDialog.format = *dialogPaper;
        out->printWithDialog(forDialog, [finish](const PrintOutcome& o) {
            // Printed or cancelled alike: the user has met the dialog once.
            prefs().setBool(QStringLiteral("printer_configured"), true);
            finish(o);
        });
        return;
    }
    // The document keeps its own page size: a receipt stays a roll, an invoice A4.
    printOnDefaultPrinter(*out, document, PrintOutcome::failure(QStringLiteral("لا توجد طابعات متاحة.")), finish);
}

}  // namespace

Print::PageFormat dialogFormat(bool thermal) {
    // Two centimetres in points: 72 / 2.54 is about 28.35 points per centimetre, so the value is
    // about 56.7.
    if (!thermal) return Print::PageFormat::a4(72.0 / 2.54 * 2);
    return Print::PageFormat::rollOf(Print::wideRollChosen() ? 72 : 50, 0);
}

void deliver(const Print::PrintDocument& document, bool thermal, const QString& fileName, PrintOutput::Done done) {
    deliverWith(document, dialogFormat(thermal), fileName, std::move(done));
}

void deliverOnItsPage(const Print::PrintDocument& document, const QString& fileName, PrintOutput::Done done) {
    const std::optional<Print::PageFormat> dialogPaper =
        document.format.roll ? std::nullopt : std::optional<Print::PageFormat>(dialogFormat(false));
    deliverWith(document, dialogPaper, fileName, std::move(done));
}

}  // namespace RegisterPrintOutput
