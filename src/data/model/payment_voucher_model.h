#pragma once

#include "data/model/voucher_model_fields.h"

// One payment voucher as the lists hold it (local rows and the server's).
struct PaymentVoucherModel : VoucherModelFields {
    std::optional<QString> paymentTo, payeeId, payeeName, expenseType;

    static PaymentVoucherModel fromJson(const QVariantMap& map);
    // The 20 keys in record order.
    QVariantMap toJson() const;

private:
    static constexpr PartyKeys kPayee{"payment_to", "payee_id", "payee_name"};
};
