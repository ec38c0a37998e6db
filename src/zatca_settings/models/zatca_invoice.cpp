#include "zatca_settings/models/zatca_invoice.h"

#include "core/functions/json_read.h"
#include "zatca_settings/models/zatca_row_columns.h"
#include "zatca_settings/models/zatca_settings.h"

namespace {

using ZatcaRow::optionalStrictTime;
using ZatcaRow::orEmpty;
using ZatcaRow::strictTime;

qint64 requiredInteger(const QVariantMap& row, const QString& key) {
    const std::optional<qint64> v = JsonRead::integer(row, key);
    if (!v) throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is required").arg(key));
    return *v;
}

// The optional text columns, read and written alike.
const std::initializer_list<ZatcaRow::TextColumn<ZatcaInvoice>> kInvoiceTexts = {
    {"invoiceHash", &ZatcaInvoice::invoiceHash},
    {"xmlBase64", &ZatcaInvoice::xmlBase64},
    {"jsonRequest", &ZatcaInvoice::jsonRequest},
    {"clearedInvoice", &ZatcaInvoice::clearedInvoice},
    {"zatcaResponse", &ZatcaInvoice::zatcaResponse},
    {"validationStatus", &ZatcaInvoice::validationStatus},
    {"clearanceStatus", &ZatcaInvoice::clearanceStatus},
    {"errorMessage", &ZatcaInvoice::errorMessage},
};

}  // namespace

ZatcaInvoice ZatcaInvoice::fromJson(const QVariantMap& row) {
    ZatcaInvoice r;
    r.id = ZatcaRow::optionalId(row);
    r.invoiceId = JsonRead::requiredString(row, QStringLiteral("invoiceId"));
    r.invoiceType = JsonRead::requiredString(row, QStringLiteral("invoiceType"));
    r.uuid = JsonRead::requiredString(row, QStringLiteral("uuid"));
    r.icv = requiredInteger(row, QStringLiteral("icv"));
    r.netAmount = JsonRead::requiredNumber(row, QStringLiteral("netAmount"));
    r.vatAmount = JsonRead::requiredNumber(row, QStringLiteral("vatAmount"));
    r.totalAmount = JsonRead::requiredNumber(row, QStringLiteral("totalAmount"));
    ZatcaRow::readTexts(row, r, kInvoiceTexts);
    r.status = ZatcaRow::optionalText(row, QStringLiteral("status")).value_or(QStringLiteral("pending"));
    r.retryCount = ZatcaRow::integerOr(row, QStringLiteral("retryCount"), 0);
    r.createdAt = strictTime(row, QStringLiteral("createdAt"));
    r.sentAt = optionalStrictTime(row, QStringLiteral("sentAt"));
    r.clearedAt = optionalStrictTime(row, QStringLiteral("clearedAt"));
    return r;
}

QVariantMap ZatcaInvoice::toJson() const {
    QVariantMap out{
        {QStringLiteral("invoiceId"), orEmpty(invoiceId)},
        {QStringLiteral("invoiceType"), orEmpty(invoiceType)},
        {QStringLiteral("uuid"), orEmpty(uuid)},
        {QStringLiteral("icv"), icv},
        {QStringLiteral("netAmount"), netAmount},
        {QStringLiteral("vatAmount"), vatAmount},
        {QStringLiteral("totalAmount"), totalAmount},
        {QStringLiteral("status"), orEmpty(status)},
        {QStringLiteral("retryCount"), retryCount},
        {QStringLiteral("createdAt"), orEmpty(createdAt)},
        {QStringLiteral("sentAt"), ZatcaRow::orNull(sentAt)},
        {QStringLiteral("clearedAt"), ZatcaRow::orNull(clearedAt)},
    };
    ZatcaRow::writeTexts(out, *this, kInvoiceTexts);
    return out;
}
