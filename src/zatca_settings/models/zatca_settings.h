#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// The e-invoicing settings row (zatca_settings, row 1) as the settings
// screens read it. Credentials stay in the row and are not carried here.
class ZatcaSettings {
public:
    qint64 id = 0;
    QString country;
    QString environment;
    bool isActive = false;
    qint64 icvCounter = 0;
    std::optional<QDateTime> lastSync;
    QString createdAt;
    QString updatedAt;
    // The seller as the QR code names it; empty when never filled.
    QString companyNameAr;
    QString vatNumber;

    // Tolerant: isActive is true only for a stored 1; a lastSync that is not
    // an ISO-8601 time counts as unknown.
    static ZatcaSettings fromJson(const QVariantMap& row);
};
