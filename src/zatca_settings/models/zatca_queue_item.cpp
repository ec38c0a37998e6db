#include "zatca_settings/models/zatca_queue_item.h"

#include "data/model/json_read.h"
#include "zatca_settings/models/zatca_settings.h"

namespace {

QString queueTime(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    const QString t = v.typeId() == QMetaType::QDateTime ? ZatcaTime::text(v.toDateTime()) : v.toString();
    if (JsonRead::isNull(v) || !ZatcaTime::isIsoText(t))
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a date-time").arg(key));
    return t;
}

std::optional<QString> queueText(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

qint64 queueInteger(const QVariantMap& row, const QString& key, qint64 fallback) {
    const QVariant v = row.value(key);
    return JsonRead::isNull(v) ? fallback : v.toLongLong();
}

QVariant queueOrNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant queueOrNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

ZatcaQueueItem ZatcaQueueItem::fromJson(const QVariantMap& row) {
    ZatcaQueueItem r;
    if (!JsonRead::isNull(row.value(QStringLiteral("id")))) r.id = row.value(QStringLiteral("id")).toLongLong();
    r.invoiceId = JsonRead::requiredString(row, QStringLiteral("invoiceId"));
    r.invoiceType = JsonRead::requiredString(row, QStringLiteral("invoiceType"));
    r.jsonFilePath = JsonRead::requiredString(row, QStringLiteral("jsonFilePath"));
    r.totalAmount = JsonRead::numberAsReal(row, QStringLiteral("totalAmount"));
    r.taxAmount = JsonRead::numberAsReal(row, QStringLiteral("taxAmount"));
    r.items = queueText(row, QStringLiteral("items"));
    r.customerName = queueText(row, QStringLiteral("customerName"));
    r.customerVatNumber = queueText(row, QStringLiteral("customerVatNumber"));
    r.customerAddress = queueText(row, QStringLiteral("customerAddress"));
    r.status = queueText(row, QStringLiteral("status")).value_or(QStringLiteral("queued"));
    r.priority = queueInteger(row, QStringLiteral("priority"), 0);
    r.retryCount = queueInteger(row, QStringLiteral("retryCount"), 0);
    r.maxRetries = queueInteger(row, QStringLiteral("maxRetries"), 3);
    r.errorMessage = queueText(row, QStringLiteral("errorMessage"));
    if (!JsonRead::isNull(row.value(QStringLiteral("lastAttempt"))))
        r.lastAttempt = queueTime(row, QStringLiteral("lastAttempt"));
    r.createdAt = queueTime(row, QStringLiteral("createdAt"));
    return r;
}

QVariantMap ZatcaQueueItem::toJson() const {
    return {
        {QStringLiteral("invoiceId"), invoiceId.isNull() ? QStringLiteral("") : invoiceId},
        {QStringLiteral("invoiceType"), invoiceType.isNull() ? QStringLiteral("") : invoiceType},
        {QStringLiteral("jsonFilePath"), jsonFilePath.isNull() ? QStringLiteral("") : jsonFilePath},
        {QStringLiteral("totalAmount"), queueOrNull(totalAmount)},
        {QStringLiteral("taxAmount"), queueOrNull(taxAmount)},
        {QStringLiteral("items"), queueOrNull(items)},
        {QStringLiteral("customerName"), queueOrNull(customerName)},
        {QStringLiteral("customerVatNumber"), queueOrNull(customerVatNumber)},
        {QStringLiteral("customerAddress"), queueOrNull(customerAddress)},
        {QStringLiteral("status"), status.isNull() ? QStringLiteral("") : status},
        {QStringLiteral("priority"), priority},
        {QStringLiteral("retryCount"), retryCount},
        {QStringLiteral("maxRetries"), maxRetries},
        {QStringLiteral("errorMessage"), queueOrNull(errorMessage)},
        {QStringLiteral("lastAttempt"), queueOrNull(lastAttempt)},
        {QStringLiteral("createdAt"), createdAt.isNull() ? QStringLiteral("") : createdAt},
    };
}
