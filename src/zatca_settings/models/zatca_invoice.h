#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// One invoice handed to e-invoicing (a row of zatca_invoices). Date-times
// are kept as the stored local ISO text, checked when read; the *Time()
// accessors give them as QDateTime.
class ZatcaInvoice {
public:
    std::optional<qint64> id;
    QString invoiceId;
    QString invoiceType;
    QString uuid;
    qint64 icv = 0;
    double netAmount = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    std::optional<QString> invoiceHash;
    std::optional<QString> xmlBase64;
    std::optional<QString> jsonRequest;
    std::optional<QString> clearedInvoice;
    std::optional<QString> zatcaResponse;
    std::optional<QString> validationStatus;
    std::optional<QString> clearanceStatus;
    QString status = QStringLiteral("pending");
    std::optional<QString> errorMessage;
    qint64 retryCount = 0;
    QString createdAt;
    std::optional<QString> sentAt;
    std::optional<QString> clearedAt;

    // Strict: invoiceId, invoiceType, uuid (text), icv (integer), the three
    // amounts (numbers) and createdAt (ISO text) must be there; sentAt and
    // clearedAt must be ISO text when present. Throws JsonRead::RecordReadError.
    static ZatcaInvoice fromJson(const QVariantMap& row);
    // The 20 columns (not id).
    QVariantMap toJson() const;
};
