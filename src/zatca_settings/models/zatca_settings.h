#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// Row 1 of zatca_settings: the seller, its credentials and the invoice chain.
// Keys are the lowerCamelCase column names. privateKeyPem and
// productionSecret are clear text here; the store keeps them in the secret
// store and never in the file, and nothing prints them.
class ZatcaSettings {
public:
    // Always 1 for the stored row; not part of toJson.
    qint64 id = 0;
    std::optional<QString> companyNameAr;
    std::optional<QString> companyNameEn;
    std::optional<QString> vatNumber;
    std::optional<QString> crn;
    std::optional<QString> buildingNumber;
    std::optional<QString> streetName;
    std::optional<QString> district;
    std::optional<QString> city;
    QString country = QStringLiteral("SA");
    std::optional<QString> postalCode;
    std::optional<QString> productionCsid;
    std::optional<QString> productionSecret;
    std::optional<QString> certificatePath;
    std::optional<QString> privateKeyPath;
    std::optional<QString> privateKeyPem;
    std::optional<QString> certificatePem;
    std::optional<QString> additionalNumber;
    QString environment = QStringLiteral("production");
    std::optional<QString> lastPih;
    std::optional<QString> certificateExpiry;
    bool isActive = false;
    qint64 icvCounter = 0;
    std::optional<QDateTime> lastSync;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // Tolerant: texts optional, "SA" / "production" / 0 when missing, the
    // three date-times absent when missing or unparseable; isActive true only
    // for a stored integer 1 (true or "1" read inactive).
    static ZatcaSettings fromJson(const QVariantMap& row);
    // The 25 columns (not id); isActive as 1/0, date-times as ISO text or null.
    QVariantMap toJson() const;

    ZatcaSettings copyWithCounter(qint64 counter, const std::optional<QString>& previousHash) const;
    // Active, with certificate, private key and production secret present
    // and not empty (the CSID is not needed).
    bool isReadyToSend() const;

    bool operator==(const ZatcaSettings&) const = default;
};

// Local date-times as this subsystem stores them: "yyyy-MM-ddTHH:mm:ss.zzz",
// which sorts as text in time order.
namespace ZatcaTime {
QString text(const QDateTime& t);
QString now();
// Strict: a date, "T" or a blank, a time with optional fractions; nothing else.
bool isIsoText(const QString& text);
std::optional<QDateTime> parse(const QString& text);
}  // namespace ZatcaTime
