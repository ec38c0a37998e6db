#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// One invoice waiting to be sent again (a row of zatca_queue).
class ZatcaQueueItem {
public:
    std::optional<qint64> id;
    QString invoiceId;
    QString invoiceType;
    QString jsonFilePath;
    std::optional<double> totalAmount;
    std::optional<double> taxAmount;
    // The invoice lines as the JSON array text the caller gave.
    std::optional<QString> items;
    std::optional<QString> customerName;
    std::optional<QString> customerVatNumber;
    std::optional<QString> customerAddress;
    QString status = QStringLiteral("queued");
    qint64 priority = 0;
    qint64 retryCount = 0;
    qint64 maxRetries = 3;
    std::optional<QString> errorMessage;
    std::optional<QString> lastAttempt;
    QString createdAt;

    // Strict on invoiceId, invoiceType, jsonFilePath, createdAt and a present
    // lastAttempt (ISO text); any number is taken for the two amounts.
    // Throws JsonRead::RecordReadError.
    static ZatcaQueueItem fromJson(const QVariantMap& row);
    // The 16 columns (not id).
    QVariantMap toJson() const;
};
