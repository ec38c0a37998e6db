#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What a receipt and a payment voucher hold alike, as the lists hold them.
// Each voucher keeps its party (who paid, or who was paid) under its own
// names and keys, and reads and writes it here with the rest. Numbers,
// method, party texts and the attachment are read in their text form; the
// ids, date and stamps likewise, null staying absent; no value is refused.
struct VoucherModelFields {
    QString id;
    std::optional<QString> branchId, voucherNumber, voucherDate;
    QString amount;
    std::optional<QString> paymentMethod, treasuryId, bankId, invoiceId, description, notes;
    QString currency = QStringLiteral("SAR");
    QString exchangeRate = QStringLiteral("1.0");
    std::optional<QString> attachment, createdBy, createdAt;

protected:
    // The party's three fields under the voucher's own keys: how the party
    // is named ("payment_to", "payment_from"), its id and its name.
    struct PartyKeys {
        const char* text;
        const char* id;
        const char* name;
    };

    void readFields(const QVariantMap& map, const PartyKeys& keys, std::optional<QString>& partyText,
                    std::optional<QString>& partyId, std::optional<QString>& partyName);
    QVariantMap fieldsJson(const PartyKeys& keys, const std::optional<QString>& partyText,
                           const std::optional<QString>& partyId, const std::optional<QString>& partyName) const;

    // A text column: absent when missing or null, else its text form.
    static std::optional<QString> plainText(const QVariantMap& map, const char* key);
    static QVariant optional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
};
