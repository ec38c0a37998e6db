/*
 * Reads and writes the shared part of an invoice header, handing the amounts to the base class so
 * that a derived invoice needs one call each way.
 */
#include "data/model/invoice_header_fields.h"

#include "core/functions/json_read.h"

void InvoiceHeaderFields::readHeader(const JsonRead::Record& json) {
    id = JsonRead::integer(json, QStringLiteral("id"));
    branchId = JsonRead::text(json, QStringLiteral("branch_id"));
    createdAt = JsonRead::string(json, QStringLiteral("created_at"));
    selectedPaymentMethod = JsonRead::string(json, QStringLiteral("selected_payment_method"));
    // Comes last, so a refused id or text throws before any amount is changed.
    readAmounts(json);
}

void InvoiceHeaderFields::writeHeader(QVariantMap& m) const {
    m.insert(QStringLiteral("id"), JsonRead::value(id));
    m.insert(QStringLiteral("branch_id"), JsonRead::value(branchId));
    m.insert(QStringLiteral("created_at"), JsonRead::value(createdAt));
    m.insert(QStringLiteral("selected_payment_method"), JsonRead::value(selectedPaymentMethod));
    writeAmounts(m);
}
