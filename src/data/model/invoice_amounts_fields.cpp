/*
 * Moves the six invoice amounts between a record and a map for the classes that derive from this
 * one. No amount is worked out from another: a total without a final amount leaves the final
 * amount absent.
 */
#include "data/model/invoice_amounts_fields.h"

#include "core/functions/json_read.h"

// Each member is overwritten, so nothing from an earlier read survives.
void InvoiceAmountsFields::readAmounts(const JsonRead::Record& json) {
    totalAmount = JsonRead::realOrNull(json, QStringLiteral("total_amount"));
    taxPercent = JsonRead::realOrNull(json, QStringLiteral("tax_percent"));
    discountPercent = JsonRead::realOrNull(json, QStringLiteral("discount_percent"));
    taxAmount = JsonRead::realOrNull(json, QStringLiteral("tax_amount"));
    discountAmount = JsonRead::realOrNull(json, QStringLiteral("discount_amount"));
    finalAmount = JsonRead::realOrNull(json, QStringLiteral("final_amount"));
}

// Adds to the caller's map; its other keys stay.
void InvoiceAmountsFields::writeAmounts(QVariantMap& m) const {
    m.insert(QStringLiteral("total_amount"), JsonRead::value(totalAmount));
    m.insert(QStringLiteral("tax_percent"), JsonRead::value(taxPercent));
    m.insert(QStringLiteral("discount_percent"), JsonRead::value(discountPercent));
    m.insert(QStringLiteral("tax_amount"), JsonRead::value(taxAmount));
    m.insert(QStringLiteral("discount_amount"), JsonRead::value(discountAmount));
    m.insert(QStringLiteral("final_amount"), JsonRead::value(finalAmount));
}
