/*
 * Picks the builder for a saved sale's paper by the thermal setting, and makes the file name from
 * the invoice number.
 */
#include "documents/sales_print/sale_paper.h"

#include "core/localization/my_translation.h"
#include "documents/sales_print/pos_a4_invoice.h"
#include "documents/sales_print/pos_thermal_receipt.h"

namespace SalePaper {

Print::PrintDocument reprint(const PosSalePrintData& sale, const PosPrintSettings& settings,
                             const Print::PrintFont& font) {
    if (settings.thermal) return PosThermalReceipt::customerDocument(sale, settings, font);
    // The settings arrive const, so the single copy is set on a local duplicate and the caller's
    // a4Copies stays as it was.
    PosPrintSettings once = settings;
    once.a4Copies = 1;
    return PosA4Invoice::build(sale, once, font);
}

QString fileName(const PosSalePrintData& sale) { return txt("408") + sale.invoiceNumber + QStringLiteral(".pdf"); }

}  // namespace SalePaper
