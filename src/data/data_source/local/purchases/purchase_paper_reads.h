#pragma once

#include "data/model/purchase_invoice_model.h"

#include <QString>

#include <optional>

// What a purchase's paper reads of the file: the stored invoice a reprint
// shows, and the saved moment its tax code names.
namespace PurchasePaperReads {

// The stored invoice with its lines; nothing when no invoice has the id.
// Throws JsonRead::RecordReadError when a stored line cannot be read.
std::optional<PurchaseInvoiceModel> storedInvoice(qint64 invoiceId);
// The invoice's stored created_at as text; empty when there is none.
QString createdAt(const QString& invoiceId);

}  // namespace PurchasePaperReads
