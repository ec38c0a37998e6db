#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "data/services/payment/payment_reply.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

// An id the service may send as text or as a number.
std::optional<QString> textField(const QJsonObject& reply, const char* name) {
    const QJsonValue v = reply.value(QLatin1String(name));
    if (v.isString() && !v.toString().trimmed().isEmpty()) return v.toString();
    if (v.isDouble()) return QString::number(JsonRead::safeDouble(v.toVariant()), 'f', 0);
    return std::nullopt;
}

}  // namespace

namespace PaymentReply {

std::optional<QJsonObject> object(const QByteArray& bytes) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object();
}

PaymentLinkResult link(const std::optional<QJsonObject>& reply, const QString& failure) {
    PaymentLinkResult r;
    if (!reply) {
        r.message = PaymentService::kConnectionError + failure;
    } else if (CrudOutcome::succeeded(*reply)) {
        r.paymentId = textField(*reply, "invoice_id");
        r.url = textField(*reply, "url");
        // A "success" that names no payment or no page cannot be shown nor
        // checked: no link.
        r.success = r.paymentId.has_value() && r.url.has_value();
        if (!r.success) r.message = PaymentService::kLinkFailed;
    } else {
        const QJsonValue m = reply->value(QLatin1String("message"));
        r.message = m.isString() && !m.toString().isEmpty() ? m.toString() : PaymentService::kLinkFailed;
    }
    return r;
}

PaymentCheckResult check(const std::optional<QJsonObject>& reply) {
    PaymentCheckResult r{QStringLiteral("error")};
    if (reply) {
        const QString s = CrudOutcome::word(*reply);
        if (!s.isEmpty()) r.status = s;
    }
    return r;
}

}  // namespace PaymentReply
