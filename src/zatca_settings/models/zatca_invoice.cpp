#include "zatca_settings/models/zatca_invoice.h"

#include "data/model/json_read.h"
#include "zatca_settings/models/zatca_settings.h"

namespace {

QString strictTime(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    const QString t = v.typeId() == QMetaType::QDateTime ? ZatcaTime::text(v.toDateTime()) : v.toString();
    if (JsonRead::isNull(v) || !ZatcaTime::isIsoText(t))
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a date-time").arg(key));
    return t;
}

std::optional<QString> optionalStrictTime(const QVariantMap& row, const QString& key) {
    if (JsonRead::isNull(row.value(key))) return std::nullopt;
    return strictTime(row, key);
}

std::optional<QString> optionalText(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

qint64 requiredInteger(const QVariantMap& row, const QString& key) {
    const std::optional<qint64> v = JsonRead::integer(row, key);
    if (!v) throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is required").arg(key));
    return *v;
}

QVariant orNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

ZatcaInvoice ZatcaInvoice::fromJson(const QVariantMap& row) {
    ZatcaInvoice r;
    if (!JsonRead::isNull(row.value(QStringLiteral("id")))) r.id = row.value(QStringLiteral("id")).toLongLong();
    r.invoiceId = JsonRead::requiredString(row, QStringLiteral("invoiceId"));
    r.invoiceType = JsonRead::requiredString(row, QStringLiteral("invoiceType"));
    r.uuid = JsonRead::requiredString(row, QStringLiteral("uuid"));
    r.icv = requiredInteger(row, QStringLiteral("icv"));
    r.netAmount = JsonRead::requiredNumber(row, QStringLiteral("netAmount"));
    r.vatAmount = JsonRead::requiredNumber(row, QStringLiteral("vatAmount"));
    r.totalAmount = JsonRead::requiredNumber(row, QStringLiteral("totalAmount"));
    r.invoiceHash = optionalText(row, QStringLiteral("invoiceHash"));
    r.xmlBase64 = optionalText(row, QStringLiteral("xmlBase64"));
    r.jsonRequest = optionalText(row, QStringLiteral("jsonRequest"));
    r.clearedInvoice = optionalText(row, QStringLiteral("clearedInvoice"));
    r.zatcaResponse = optionalText(row, QStringLiteral("zatcaResponse"));
    r.validationStatus = optionalText(row, QStringLiteral("validationStatus"));
    r.clearanceStatus = optionalText(row, QStringLiteral("clearanceStatus"));
    r.status = optionalText(row, QStringLiteral("status")).value_or(QStringLiteral("pending"));
    r.errorMessage = optionalText(row, QStringLiteral("errorMessage"));
    const QVariant retries = row.value(QStringLiteral("retryCount"));
    r.retryCount = JsonRead::isNull(retries) ? 0 : retries.toLongLong();
    r.createdAt = strictTime(row, QStringLiteral("createdAt"));
    r.sentAt = optionalStrictTime(row, QStringLiteral("sentAt"));
    r.clearedAt = optionalStrictTime(row, QStringLiteral("clearedAt"));
    return r;
}

QVariantMap ZatcaInvoice::toJson() const {
    return {
        {QStringLiteral("invoiceId"), invoiceId.isNull() ? QStringLiteral("") : invoiceId},
        {QStringLiteral("invoiceType"), invoiceType.isNull() ? QStringLiteral("") : invoiceType},
        {QStringLiteral("uuid"), uuid.isNull() ? QStringLiteral("") : uuid},
        {QStringLiteral("icv"), icv},
        {QStringLiteral("netAmount"), netAmount},
        {QStringLiteral("vatAmount"), vatAmount},
        {QStringLiteral("totalAmount"), totalAmount},
        {QStringLiteral("invoiceHash"), orNull(invoiceHash)},
        {QStringLiteral("xmlBase64"), orNull(xmlBase64)},
        {QStringLiteral("jsonRequest"), orNull(jsonRequest)},
        {QStringLiteral("clearedInvoice"), orNull(clearedInvoice)},
        {QStringLiteral("zatcaResponse"), orNull(zatcaResponse)},
        {QStringLiteral("validationStatus"), orNull(validationStatus)},
        {QStringLiteral("clearanceStatus"), orNull(clearanceStatus)},
        {QStringLiteral("status"), status.isNull() ? QStringLiteral("") : status},
        {QStringLiteral("errorMessage"), orNull(errorMessage)},
        {QStringLiteral("retryCount"), retryCount},
        {QStringLiteral("createdAt"), createdAt.isNull() ? QStringLiteral("") : createdAt},
        {QStringLiteral("sentAt"), orNull(sentAt)},
        {QStringLiteral("clearedAt"), orNull(clearedAt)},
    };
}

QDateTime ZatcaInvoice::createdAtTime() const { return ZatcaTime::parse(createdAt).value_or(QDateTime()); }
