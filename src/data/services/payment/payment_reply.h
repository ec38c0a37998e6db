#pragma once

#include "data/services/payment/payment_service.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the card-payment service's replies come to, apart from the transport:
// PaymentService reads every reply through these.
namespace PaymentReply {

// The reply's JSON object; nothing when the bytes are no JSON object.
std::optional<QJsonObject> object(const QByteArray& bytes);
// A create request's outcome from its reply (nothing: failure says why).
PaymentLinkResult link(const std::optional<QJsonObject>& reply, const QString& failure);
// A status check's outcome; "error" when there is no reply or no status.
PaymentCheckResult check(const std::optional<QJsonObject>& reply);

}  // namespace PaymentReply
