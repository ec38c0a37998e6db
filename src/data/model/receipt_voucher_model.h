#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One receipt voucher as the lists hold it (local rows and the server's).
struct ReceiptVoucherModel {
    QString id;
    std::optional<QString> branchId, voucherNumber, voucherDate;
    QString amount;
    std::optional<QString> paymentMethod, treasuryId, bankId, paymentFrom, payerId, payerName, description, notes,
        invoiceId;
    QString currency = QStringLiteral("SAR");
    QString exchangeRate = QStringLiteral("1.0");
    std::optional<QString> attachment, createdBy, createdAt;

    static ReceiptVoucherModel fromJson(const QVariantMap& map);
    // The nineteen keys.
    QVariantMap toJson() const;
};
