#pragma once

#include "data/model/voucher_model_fields.h"

// One receipt voucher as the lists hold it (local rows and the server's).
struct ReceiptVoucherModel : VoucherModelFields {
    std::optional<QString> paymentFrom, payerId, payerName;

    static ReceiptVoucherModel fromJson(const QVariantMap& map);
    // The nineteen keys.
    QVariantMap toJson() const;

private:
    static constexpr PartyKeys kPayer{"payment_from", "payer_id", "payer_name"};
};
