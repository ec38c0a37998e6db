#include "data/model/payment_voucher_model.h"

#include "data/model/json_read.h"

PaymentVoucherModel PaymentVoucherModel::fromJson(const QVariantMap& m) {
    PaymentVoucherModel r;
    r.readFields(m);
    r.paymentTo = plainText(m, "payment_to");
    r.payeeId = JsonRead::textOrNull(m, QStringLiteral("payee_id"));
    r.payeeName = plainText(m, "payee_name");
    r.expenseType = plainText(m, "expense_type");
    return r;
}

QVariantMap PaymentVoucherModel::toJson() const {
    QVariantMap out = fieldsJson();
    out.insert(QStringLiteral("payment_to"), optional(paymentTo));
    out.insert(QStringLiteral("payee_id"), optional(payeeId));
    out.insert(QStringLiteral("payee_name"), optional(payeeName));
    out.insert(QStringLiteral("expense_type"), optional(expenseType));
    return out;
}
