#include "zatca_settings/models/zatca_queue_item.h"

#include "core/functions/json_read.h"
#include "zatca_settings/models/zatca_row_columns.h"
#include "zatca_settings/models/zatca_settings.h"

namespace {

using ZatcaRow::integerOr;
using ZatcaRow::orEmpty;
using ZatcaRow::orNull;

QVariant orNull(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// The optional text columns, read and written alike.
const std::initializer_list<ZatcaRow::TextColumn<ZatcaQueueItem>> kQueueTexts = {
    {"items", &ZatcaQueueItem::items},
    {"customerName", &ZatcaQueueItem::customerName},
    {"customerVatNumber", &ZatcaQueueItem::customerVatNumber},
    {"customerAddress", &ZatcaQueueItem::customerAddress},
    {"errorMessage", &ZatcaQueueItem::errorMessage},
};

}  // namespace

ZatcaQueueItem ZatcaQueueItem::fromJson(const QVariantMap& row) {
    ZatcaQueueItem r;
    r.id = ZatcaRow::optionalId(row);
    r.invoiceId = JsonRead::requiredString(row, QStringLiteral("invoiceId"));
    r.invoiceType = JsonRead::requiredString(row, QStringLiteral("invoiceType"));
    r.jsonFilePath = JsonRead::requiredString(row, QStringLiteral("jsonFilePath"));
    r.totalAmount = JsonRead::numberAsReal(row, QStringLiteral("totalAmount"));
    r.taxAmount = JsonRead::numberAsReal(row, QStringLiteral("taxAmount"));
    ZatcaRow::readTexts(row, r, kQueueTexts);
    r.status = ZatcaRow::optionalText(row, QStringLiteral("status")).value_or(QStringLiteral("queued"));
    r.priority = integerOr(row, QStringLiteral("priority"), 0);
    r.retryCount = integerOr(row, QStringLiteral("retryCount"), 0);
    r.maxRetries = integerOr(row, QStringLiteral("maxRetries"), 3);
    r.lastAttempt = ZatcaRow::optionalStrictTime(row, QStringLiteral("lastAttempt"));
    r.createdAt = ZatcaRow::strictTime(row, QStringLiteral("createdAt"));
    return r;
}

QVariantMap ZatcaQueueItem::toJson() const {
    QVariantMap out{
        {QStringLiteral("invoiceId"), orEmpty(invoiceId)},
        {QStringLiteral("invoiceType"), orEmpty(invoiceType)},
        {QStringLiteral("jsonFilePath"), orEmpty(jsonFilePath)},
        {QStringLiteral("totalAmount"), orNull(totalAmount)},
        {QStringLiteral("taxAmount"), orNull(taxAmount)},
        {QStringLiteral("status"), orEmpty(status)},
        {QStringLiteral("priority"), priority},
        {QStringLiteral("retryCount"), retryCount},
        {QStringLiteral("maxRetries"), maxRetries},
        {QStringLiteral("lastAttempt"), orNull(lastAttempt)},
        {QStringLiteral("createdAt"), orEmpty(createdAt)},
    };
    ZatcaRow::writeTexts(out, *this, kQueueTexts);
    return out;
}
