#include "data/model/receipt_voucher_model.h"

#include "data/model/json_read.h"

namespace {

QVariant receiptOptional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

std::optional<QString> receiptPlainText(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

}  // namespace

ReceiptVoucherModel ReceiptVoucherModel::fromJson(const QVariantMap& m) {
    using JsonRead::textOrNull;
    ReceiptVoucherModel r;
    r.id = JsonRead::text(m, QStringLiteral("id"));
    r.amount = JsonRead::text(m, QStringLiteral("amount"));
    r.branchId = textOrNull(m, QStringLiteral("branch_id"));
    r.voucherDate = textOrNull(m, QStringLiteral("voucher_date"));
    r.treasuryId = textOrNull(m, QStringLiteral("treasury_id"));
    r.bankId = textOrNull(m, QStringLiteral("bank_id"));
    r.payerId = textOrNull(m, QStringLiteral("payer_id"));
    r.invoiceId = textOrNull(m, QStringLiteral("invoice_id"));
    r.createdBy = textOrNull(m, QStringLiteral("created_by"));
    r.createdAt = textOrNull(m, QStringLiteral("created_at"));
    r.voucherNumber = receiptPlainText(m, "voucher_number");
    r.paymentMethod = receiptPlainText(m, "payment_method");
    r.paymentFrom = receiptPlainText(m, "payment_from");
    r.payerName = receiptPlainText(m, "payer_name");
    r.description = receiptPlainText(m, "description");
    r.notes = receiptPlainText(m, "notes");
    r.attachment = receiptPlainText(m, "attachment");
    const auto currency = receiptPlainText(m, "currency");
    r.currency = currency ? *currency : QStringLiteral("SAR");
    const auto rate = textOrNull(m, QStringLiteral("exchange_rate"));
    r.exchangeRate = rate ? *rate : QStringLiteral("1.0");
    return r;
}

QVariantMap ReceiptVoucherModel::toJson() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("branch_id"), receiptOptional(branchId)},
            {QStringLiteral("voucher_number"), receiptOptional(voucherNumber)},
            {QStringLiteral("voucher_date"), receiptOptional(voucherDate)},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("payment_method"), receiptOptional(paymentMethod)},
            {QStringLiteral("treasury_id"), receiptOptional(treasuryId)},
            {QStringLiteral("bank_id"), receiptOptional(bankId)},
            {QStringLiteral("payment_from"), receiptOptional(paymentFrom)},
            {QStringLiteral("payer_id"), receiptOptional(payerId)},
            {QStringLiteral("payer_name"), receiptOptional(payerName)},
            {QStringLiteral("description"), receiptOptional(description)},
            {QStringLiteral("notes"), receiptOptional(notes)},
            {QStringLiteral("invoice_id"), receiptOptional(invoiceId)},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("exchange_rate"), exchangeRate},
            {QStringLiteral("attachment"), receiptOptional(attachment)},
            {QStringLiteral("created_by"), receiptOptional(createdBy)},
            {QStringLiteral("created_at"), receiptOptional(createdAt)}};
}
