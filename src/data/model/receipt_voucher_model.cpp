/*
 * Converts a receipt voucher to and from a map wholly through the shared voucher fields, given the
 * payer keys and members.
 */
#include "data/model/receipt_voucher_model.h"

ReceiptVoucherModel ReceiptVoucherModel::fromJson(const QVariantMap& m) {
    ReceiptVoucherModel r;
    r.readFields(m, kPayer, r.paymentFrom, r.payerId, r.payerName);
    return r;
}

QVariantMap ReceiptVoucherModel::toJson() const { return fieldsJson(kPayer, paymentFrom, payerId, payerName); }
