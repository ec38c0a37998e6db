#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// What a receipt and a payment voucher hold alike, as the lists hold them:
// all but the party (who paid, or who was paid). Numbers, method, party
// names, texts and the attachment are read in their text form; the ids,
// date and stamps likewise, null staying absent; no value is refused.
struct VoucherModelFields {
    QString id;
    std::optional<QString> branchId, voucherNumber, voucherDate;
    QString amount;
    std::optional<QString> paymentMethod, treasuryId, bankId, invoiceId, description, notes;
    QString currency = QStringLiteral("SAR");
    QString exchangeRate = QStringLiteral("1.0");
    std::optional<QString> attachment, createdBy, createdAt;

protected:
    void readFields(const QVariantMap& map);
    // The fields' keys; the party's keys are the voucher's own.
    QVariantMap fieldsJson() const;

    // A text column: absent when missing or null, else its text form.
    static std::optional<QString> plainText(const QVariantMap& map, const char* key);
    static QVariant optional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
};
