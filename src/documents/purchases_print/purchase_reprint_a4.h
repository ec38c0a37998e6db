#pragma once

#include "documents/print/print_document.h"
#include "documents/purchases_print/purchase_print_data.h"

// The register's A4 sheet of a stored purchase invoice: the same sections
// as the first print in a look of its own (title band, information band,
// plain grid, summary box with bars, a quieter footer).
namespace PurchaseReprintA4 {

Print::PrintDocument build(const PurchasePrintData& data, const Print::PrintFont& font);

}  // namespace PurchaseReprintA4
