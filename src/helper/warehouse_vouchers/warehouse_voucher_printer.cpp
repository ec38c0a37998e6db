/*
 * Prints or shares one warehouse voucher at a time and tells the user how it went. A busy flag is
 * raised at the start, and the handled outcomes all go through finish, which shows the message and
 * lowers the flag again.
 */
#include "helper/warehouse_vouchers/warehouse_voucher_printer.h"

#include "controller/local_controller/settings/settings_keys.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"

void WarehouseVoucherPrinter::setPrinting(bool on) {
    m_printing = on;
    emit printingChanged(on);
}

void WarehouseVoucherPrinter::printTransactionInvoice(const WarehouseTransactionModel& voucher,
                                                      const WarehouseVoucherDocument::Options& options) {
    // A second request during a running one is dropped without a message.
    if (m_printing) return;
    setPrinting(true);
    PrintOutput* output = PrintOutput::get();
    const Print::PrintDocument doc = WarehouseVoucherDocument::build(voucher, options);
    if (!output || doc.font.isNull()) {
        finish(PrintOutcome::failure(output ? QStringLiteral("font") : QStringLiteral("no printer output")));
        return;
    }
    // The callback holds this object's pointer, so the printer must live until the output has
    // answered.
    const auto done = [this](const PrintOutcome& outcome) { finish(outcome); };
    if (prefs().getBool(SettingsKeys::autoPrint, false)) {
        output->printWithDialog(doc, done);
        return;
    }
    const QByteArray pdf = doc.toPdf();
    if (pdf.isEmpty()) {
        finish(PrintOutcome::failure(QStringLiteral("PDF")));
        return;
    }
    output->share(pdf, WarehouseVoucherDocument::shareFileName(voucher), done);
}

void WarehouseVoucherPrinter::finish(const PrintOutcome& outcome) {
    // A closed dialog printed nothing, so nothing is reported as printed.
    if (!outcome.ok) CustomDefaultDialogs::error(txt("105"), txt("1584") + QStringLiteral(": ") + outcome.error);
    else if (!outcome.cancelled) CustomDefaultDialogs::success(txt("24"), txt("1586"));
    // Lowered for success, failure and cancellation alike; otherwise the check at the start would
    // refuse every later voucher.
    setPrinting(false);
}
