#pragma once

#include "data/model/company_info_model.h"
#include "data/model/purchase_order_model.h"
#include "documents/print/document_print_data.h"
#include "documents/print/print_output.h"

#include <optional>

// A purchase order as a printed A4 document, and how a print of it goes out.
namespace PurchaseOrderDocument {

// What the printed prices are divided by: 1 + tax / 100 when the lines'
// sum exceeds the subtotal by more than half the tax rate (their prices
// include tax), else 1.
double divisor(const PurchaseOrderModel& order);

// The document data of an order with the company record (nothing prints a
// blank heading). Local orders hand the logo path, online ones the
// downloaded bytes.
DocumentPrintData data(const PurchaseOrderModel& order, const std::optional<CompanyInfoModel>& company, bool local,
                       const std::optional<QByteArray>& logoBytes = {});

// "<order_number>.pdf", or "purchase_order.pdf" without a number.
QString shareName(const PurchaseOrderModel& order);

// Prints by the preferences: auto_print off opens the A4 dialog (2 cm
// margins) every time; on but not yet configured opens it once and then
// marks the printer configured; both on print straight to the default
// printer (else the first). No printer listed is an error.
void print(const Print::PrintDocument& document, PrintOutput::Done done);

}  // namespace PurchaseOrderDocument
