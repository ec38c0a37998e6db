#pragma once

#include "documents/print/print_document.h"
#include "documents/purchases_print/purchase_print_data.h"

// The purchase invoice on a thermal roll, 58 mm wide whatever roll the
// printer holds, as long as its content: header, supplier, items, totals,
// QR code, stamp and footer, all in black.
namespace PurchaseInvoiceRoll {

Print::PrintDocument build(const PurchasePrintData& data, const Print::PrintFont& font);

}  // namespace PurchaseInvoiceRoll
