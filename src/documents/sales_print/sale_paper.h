#pragma once

#include "documents/print/print_document.h"
#include "documents/sales_print/pos_sale_print_data.h"

#include <QString>

// A saved sale's paper as a reprint hands it out, from the till's own
// builders (PosA4Invoice, PosThermalReceipt) over the sale gathered from its
// SavedSale: one A4 invoice, or the customer's roll, by the settings.
namespace SalePaper {

Print::PrintDocument reprint(const PosSalePrintData& sale, const PosPrintSettings& settings,
                             const Print::PrintFont& font);
// "Sales_Invoice12.pdf" / "فاتورة_مبيعات_12.pdf": the name a shared paper of the sale goes by.
QString fileName(const PosSalePrintData& sale);

}  // namespace SalePaper
