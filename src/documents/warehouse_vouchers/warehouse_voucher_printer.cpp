/*
 * Sends one voucher at a time to the print dialog or the share sheet and tells the user how it
 * went. m_printing is set before the document is built and cleared in finish, so a second request
 * in between is dropped.
 */
#include "documents/warehouse_vouchers/warehouse_voucher_printer.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_helper.h"

void WarehouseVoucherPrinter::setPrinting(bool on) {
    m_printing = on;
    emit printingChanged(on);
}

void WarehouseVoucherPrinter::printTransactionInvoice(const WarehouseTransactionModel& voucher,
                                                      const WarehouseVoucherDocument::Options& options) {
    if (m_printing) return;
    setPrinting(true);
    PrintHelper::dialogOrShare(WarehouseVoucherDocument::build(voucher, options),
                               WarehouseVoucherDocument::shareFileName(voucher),
                               [this](const PrintOutcome& outcome) { finish(outcome); });
}

// Failure is tested first, so cancelled matters only for an outcome that is ok. The busy flag is
// cleared on all three paths.
void WarehouseVoucherPrinter::finish(const PrintOutcome& outcome) {
    // A closed dialog printed nothing, so nothing is reported as printed.
    if (!outcome.ok) CustomDefaultDialogs::error(txt("105"), txt("1584") + QStringLiteral(": ") + outcome.error);
    else if (!outcome.cancelled) CustomDefaultDialogs::success(txt("24"), txt("1586"));
    setPrinting(false);
}
