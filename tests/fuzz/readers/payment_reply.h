#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "data/services/payment/payment_reply.h"

// Any bytes as the card-payment service's answer to a link request and to a
// status check.
namespace FuzzTargets {

inline void paymentReply(const QByteArray& data) {
    const std::optional<QJsonObject> reply = PaymentReply::object(data);
    (void)PaymentReply::link(reply, QStringLiteral("the reply is not JSON"));
    (void)PaymentReply::check(reply);
}

}  // namespace FuzzTargets
