/*
 * Turns loosely typed column values of a stored row into the text, integer and id fields of the
 * e-invoicing records. A key that is not in the map reads like a stored null, so the lenient
 * readers answer both alike, while strictTime throws for both.
 */
#include "zatca_settings/models/zatca_row_columns.h"

#include "core/functions/json_read.h"
#include "zatca_settings/models/zatca_settings.h"

namespace ZatcaRow {

std::optional<QString> optionalText(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

QVariant orNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

QString strictTime(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    // A QDateTime is turned into this subsystem's text first and so meets the same format test as
    // stored text; "2024-01-05" alone has no time and throws.
    const QString t = v.typeId() == QMetaType::QDateTime ? ZatcaTime::text(v.toDateTime()) : v.toString();
    if (JsonRead::isNull(v) || !ZatcaTime::isIsoText(t))
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a date-time").arg(key));
    return t;
}

std::optional<QString> optionalStrictTime(const QVariantMap& row, const QString& key) {
    if (JsonRead::isNull(row.value(key))) return std::nullopt;
    return strictTime(row, key);
}

qint64 integerOr(const QVariantMap& row, const QString& key, qint64 fallback) {
    const QVariant v = row.value(key);
    // Text that is no number gives 0 here, not the fallback.
    return JsonRead::isNull(v) ? fallback : v.toLongLong();
}

std::optional<qint64> optionalId(const QVariantMap& row) {
    const QVariant v = row.value(QStringLiteral("id"));
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toLongLong();
}

}  // namespace ZatcaRow
