#include "data/model/receipt_voucher_model.h"

#include "data/model/json_read.h"

ReceiptVoucherModel ReceiptVoucherModel::fromJson(const QVariantMap& m) {
    ReceiptVoucherModel r;
    r.readFields(m);
    r.paymentFrom = plainText(m, "payment_from");
    r.payerId = JsonRead::textOrNull(m, QStringLiteral("payer_id"));
    r.payerName = plainText(m, "payer_name");
    return r;
}

QVariantMap ReceiptVoucherModel::toJson() const {
    QVariantMap out = fieldsJson();
    out.insert(QStringLiteral("payment_from"), optional(paymentFrom));
    out.insert(QStringLiteral("payer_id"), optional(payerId));
    out.insert(QStringLiteral("payer_name"), optional(payerName));
    return out;
}
