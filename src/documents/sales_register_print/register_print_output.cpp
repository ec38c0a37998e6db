#include "documents/sales_register_print/register_print_output.h"

#include "core/services/my_services.h"
#include "documents/print/print_route.h"

namespace RegisterPrintOutput {


Print::PageFormat rollFormat() {
    const bool wide = prefs().getString(QStringLiteral("thermal_paper_size")) == QLatin1String("80mm");
    return Print::PageFormat::rollOf(wide ? 72 : 50, 0);
}

Print::PageFormat dialogFormat(bool thermal) {
    if (!thermal) return Print::PageFormat::a4(72.0 / 2.54 * 2);
    return rollFormat();
}

void deliver(const Print::PrintDocument& document, bool thermal, const QString& fileName, PrintOutput::Done done) {
    const std::optional<PrintRoute> route = PrintRoute::start(std::move(done));
    if (!route) return;
    const auto& [out, autoPrint, configured, finish] = *route;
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
            finish(o);
        });
        return;
    }
    // The document keeps its own page size: a receipt stays a roll, an invoice A4.
    printOnDefaultPrinter(*out, document, PrintOutcome::failure(QStringLiteral("لا توجد طابعات متاحة.")), finish);
}

}  // namespace RegisterPrintOutput
