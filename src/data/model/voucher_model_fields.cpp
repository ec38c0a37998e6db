/*
 * Moves the fields that vouchers have in common between a row and the record, together with the
 * party, whose values live in the caller and whose column names come in through PartyKeys. Both
 * directions must use the same keys, or a voucher loses its party when it is written and read
 * again. Absent values are written as null and read back as absent.
 */
#include "data/model/voucher_model_fields.h"

#include "data/model/json_read.h"

// Uses Qt's own text conversion, so a number 5 becomes "5", and a value with no text form, such as
// a map, becomes an empty text instead of an error.
std::optional<QString> VoucherModelFields::plainText(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

// The three party references are outputs. Each is assigned on every call, so an old value does not
// survive a row that lacks the column.
void VoucherModelFields::readFields(const QVariantMap& m, const PartyKeys& keys, std::optional<QString>& partyText,
                                    std::optional<QString>& partyId, std::optional<QString>& partyName) {
    using JsonRead::textOrNull;
    id = JsonRead::text(m, QStringLiteral("id"));
    branchId = textOrNull(m, QStringLiteral("branch_id"));
    voucherNumber = plainText(m, "voucher_number");
    voucherDate = textOrNull(m, QStringLiteral("voucher_date"));
    amount = JsonRead::text(m, QStringLiteral("amount"));
    paymentMethod = plainText(m, "payment_method");
    treasuryId = textOrNull(m, QStringLiteral("treasury_id"));
    bankId = textOrNull(m, QStringLiteral("bank_id"));
    invoiceId = textOrNull(m, QStringLiteral("invoice_id"));
    description = plainText(m, "description");
    notes = plainText(m, "notes");
    const auto givenCurrency = plainText(m, "currency");
    // The default stands in only for a missing or null currency. The exchange rate below follows
    // the same rule and stays a text, "1.0", not a number.
    currency = givenCurrency ? *givenCurrency : QStringLiteral("SAR");
    const auto rate = textOrNull(m, QStringLiteral("exchange_rate"));
    exchangeRate = rate ? *rate : QStringLiteral("1.0");
    attachment = plainText(m, "attachment");
    createdBy = textOrNull(m, QStringLiteral("created_by"));
    createdAt = textOrNull(m, QStringLiteral("created_at"));
    partyText = plainText(m, keys.text);
    partyId = textOrNull(m, QString::fromLatin1(keys.id));
    partyName = plainText(m, keys.name);
}

// The party keys must differ from the shared ones: the map holds one value per key, so a party key
// named "id" would collide with the voucher's own id.
QVariantMap VoucherModelFields::fieldsJson(const PartyKeys& keys, const std::optional<QString>& partyText,
                                           const std::optional<QString>& partyId,
                                           const std::optional<QString>& partyName) const {
    return {{QStringLiteral("id"), id},
            {QString::fromLatin1(keys.text), optional(partyText)},
            {QString::fromLatin1(keys.id), optional(partyId)},
            {QString::fromLatin1(keys.name), optional(partyName)},
            {QStringLiteral("branch_id"), optional(branchId)},
            {QStringLiteral("voucher_number"), optional(voucherNumber)},
            {QStringLiteral("voucher_date"), optional(voucherDate)},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("payment_method"), optional(paymentMethod)},
            {QStringLiteral("treasury_id"), optional(treasuryId)},
            {QStringLiteral("bank_id"), optional(bankId)},
            {QStringLiteral("invoice_id"), optional(invoiceId)},
            {QStringLiteral("description"), optional(description)},
            {QStringLiteral("notes"), optional(notes)},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("exchange_rate"), exchangeRate},
            {QStringLiteral("attachment"), optional(attachment)},
            {QStringLiteral("created_by"), optional(createdBy)},
            {QStringLiteral("created_at"), optional(createdAt)}};
}
