#include "zatca_settings/models/zatca_row_columns.h"

#include "data/model/json_read.h"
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
    const QString t = v.typeId() == QMetaType::QDateTime ? ZatcaTime::text(v.toDateTime()) : v.toString();
    if (JsonRead::isNull(v) || !ZatcaTime::isIsoText(t))
        throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a date-time").arg(key));
    return t;
}

}  // namespace ZatcaRow
