#pragma once

#include "documents/print/print_document.h"
#include "documents/purchases_print/purchase_print_data.h"

// The A4 purchase invoice of the first print: the header on every page,
// then the supplier block, the product table (standard or detailed), the
// summary row with the stamp and the QR code, and the footer.
namespace PurchaseInvoiceA4 {

Print::PrintDocument build(const PurchasePrintData& data, const Print::PrintFont& font);

}  // namespace PurchaseInvoiceA4
