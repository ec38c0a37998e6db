#include "zatca_settings/models/zatca_settings.h"

ZatcaSettings ZatcaSettings::fromJson(const QVariantMap& row) {
    ZatcaSettings s;
    s.id = row.value(QStringLiteral("id")).toLongLong();
    s.country = row.value(QStringLiteral("country")).toString();
    s.environment = row.value(QStringLiteral("environment")).toString();
    bool ok = false;
    const qint64 active = row.value(QStringLiteral("isActive")).toString().trimmed().toLongLong(&ok);
    s.isActive = ok && active == 1;
    s.icvCounter = row.value(QStringLiteral("icvCounter")).toLongLong();
    const QString sync = row.value(QStringLiteral("lastSync")).toString().trimmed();
    if (!sync.isEmpty()) {
        const QDateTime t = QDateTime::fromString(sync, Qt::ISODateWithMs);
        if (t.isValid()) s.lastSync = t;
    }
    s.createdAt = row.value(QStringLiteral("createdAt")).toString();
    s.updatedAt = row.value(QStringLiteral("updatedAt")).toString();
    s.companyNameAr = row.value(QStringLiteral("companyNameAr")).toString();
    s.vatNumber = row.value(QStringLiteral("vatNumber")).toString();
    return s;
}
