/*
 * Converts a payment voucher to and from a map: the shared voucher reader and writer receive the
 * payee keys, and expense_type is added here.
 */
#include "data/model/payment_voucher_model.h"

PaymentVoucherModel PaymentVoucherModel::fromJson(const QVariantMap& m) {
    PaymentVoucherModel r;
    r.readFields(m, kPayee, r.paymentTo, r.payeeId, r.payeeName);
    r.expenseType = plainText(m, "expense_type");
    return r;
}

QVariantMap PaymentVoucherModel::toJson() const {
    QVariantMap out = fieldsJson(kPayee, paymentTo, payeeId, payeeName);
    out.insert(QStringLiteral("expense_type"), optional(expenseType));
    return out;
}
