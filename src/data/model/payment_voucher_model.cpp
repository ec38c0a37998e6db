#include "data/model/payment_voucher_model.h"

#include "data/model/json_read.h"

namespace {

QVariant paymentOptional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

std::optional<QString> paymentPlainText(const QVariantMap& m, const char* key) {
    const QVariant v = m.value(QString::fromLatin1(key));
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

}  // namespace

PaymentVoucherModel PaymentVoucherModel::fromJson(const QVariantMap& m) {
    using JsonRead::textOrNull;
    PaymentVoucherModel r;
    r.id = JsonRead::text(m, QStringLiteral("id"));
    r.branchId = textOrNull(m, QStringLiteral("branch_id"));
    r.voucherNumber = paymentPlainText(m, "voucher_number");
    r.voucherDate = textOrNull(m, QStringLiteral("voucher_date"));
    r.amount = JsonRead::text(m, QStringLiteral("amount"));
    r.paymentMethod = paymentPlainText(m, "payment_method");
    r.treasuryId = textOrNull(m, QStringLiteral("treasury_id"));
    r.bankId = textOrNull(m, QStringLiteral("bank_id"));
    r.paymentTo = paymentPlainText(m, "payment_to");
    r.payeeId = textOrNull(m, QStringLiteral("payee_id"));
    r.payeeName = paymentPlainText(m, "payee_name");
    r.expenseType = paymentPlainText(m, "expense_type");
    r.invoiceId = textOrNull(m, QStringLiteral("invoice_id"));
    r.description = paymentPlainText(m, "description");
    r.notes = paymentPlainText(m, "notes");
    const auto currency = paymentPlainText(m, "currency");
    r.currency = currency ? *currency : QStringLiteral("SAR");
    const auto rate = textOrNull(m, QStringLiteral("exchange_rate"));
    r.exchangeRate = rate ? *rate : QStringLiteral("1.0");
    r.attachment = paymentPlainText(m, "attachment");
    r.createdBy = textOrNull(m, QStringLiteral("created_by"));
    r.createdAt = textOrNull(m, QStringLiteral("created_at"));
    return r;
}

QVariantMap PaymentVoucherModel::toJson() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("branch_id"), paymentOptional(branchId)},
            {QStringLiteral("voucher_number"), paymentOptional(voucherNumber)},
            {QStringLiteral("voucher_date"), paymentOptional(voucherDate)},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("payment_method"), paymentOptional(paymentMethod)},
            {QStringLiteral("treasury_id"), paymentOptional(treasuryId)},
            {QStringLiteral("bank_id"), paymentOptional(bankId)},
            {QStringLiteral("payment_to"), paymentOptional(paymentTo)},
            {QStringLiteral("payee_id"), paymentOptional(payeeId)},
            {QStringLiteral("payee_name"), paymentOptional(payeeName)},
            {QStringLiteral("expense_type"), paymentOptional(expenseType)},
            {QStringLiteral("invoice_id"), paymentOptional(invoiceId)},
            {QStringLiteral("description"), paymentOptional(description)},
            {QStringLiteral("notes"), paymentOptional(notes)},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("exchange_rate"), exchangeRate},
            {QStringLiteral("attachment"), paymentOptional(attachment)},
            {QStringLiteral("created_by"), paymentOptional(createdBy)},
            {QStringLiteral("created_at"), paymentOptional(createdAt)}};
}
