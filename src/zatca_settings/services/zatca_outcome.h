#pragma once

#include "zatca_settings/models/zatca_settings.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

// What a signing answer becomes in the tables; shared by the send at the
// sale and the queue's tries.
namespace ZatcaOutcome {

// The tax authority's published previous hash for the first invoice of a
// chain (base64 of the hex SHA-256 of "0").
inline const QString kInitialPih =
    QStringLiteral("NWZlY2ViNjZmZmM4NmYzOGQ5NTI3ODZjNmQ2OTZjNzljMmRiYzIzOWRkNGU5MWI0NjcyOWQ3M2EyN2ZiNTdlOQ==");

// The stored lastPih, or the initial value while none is stored.
QString pihOf(const ZatcaSettings& settings);
bool isSuccess(const QJsonObject& answer);
// A member as text: strings as they are, numbers and booleans in their JSON
// form, null or absent as an empty text.
QString textOf(const QJsonObject& answer, const QString& key);
// Any JSON value as compact JSON text.
QString jsonText(const QJsonValue& value);
// The invoice row of a reported invoice: status "sent", uuid, hash, the
// signed and cleared XML, the authority's answer, sentAt = clearedAt = now.
QVariantMap sentColumns(const QJsonObject& answer);
// "message", else (when useDetail) "detail", else fallback.
QString failureText(const QJsonObject& answer, bool useDetail, const QString& fallback);

}  // namespace ZatcaOutcome
