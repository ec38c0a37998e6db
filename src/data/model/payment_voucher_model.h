#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// One payment voucher as the lists hold it (local rows and the server's).
struct PaymentVoucherModel {
    QString id;
    std::optional<QString> branchId, voucherNumber, voucherDate;
    QString amount;
    std::optional<QString> paymentMethod, treasuryId, bankId, paymentTo, payeeId, payeeName, expenseType, invoiceId,
        description, notes;
    QString currency = QStringLiteral("SAR");
    QString exchangeRate = QStringLiteral("1.0");
    std::optional<QString> attachment, createdBy, createdAt;

    static PaymentVoucherModel fromJson(const QVariantMap& map);
    // The 20 keys in record order.
    QVariantMap toJson() const;
};
