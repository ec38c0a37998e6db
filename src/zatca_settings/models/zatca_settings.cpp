#include "zatca_settings/models/zatca_settings.h"

#include "core/services/sqlite/local_clock.h"
#include "data/model/json_read.h"

namespace {

std::optional<QString> optText(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return v.toString();
}

std::optional<QDateTime> tolerantTime(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    return ZatcaTime::parse(v.toString());
}

QVariant textOrNull(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant timeOrNull(const std::optional<QDateTime>& v) { return v ? QVariant(ZatcaTime::text(*v)) : QVariant(); }

bool present(const std::optional<QString>& v) { return v && !v->isEmpty(); }

}  // namespace

namespace ZatcaTime {

QString text(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

QString now() { return LocalClock::nowText(); }

bool isIsoText(const QString& s) {
    // yyyy-MM-dd[T ]HH:mm:ss[.f+]
    if (s.size() < 19) return false;
    const auto digits = [&s](int from, int n) {
        for (int i = from; i < from + n; ++i)
            if (!s.at(i).isDigit()) return false;
        return true;
    };
    if (!digits(0, 4) || s.at(4) != u'-' || !digits(5, 2) || s.at(7) != u'-' || !digits(8, 2)) return false;
    if (s.at(10) != u'T' && s.at(10) != u' ') return false;
    if (!digits(11, 2) || s.at(13) != u':' || !digits(14, 2) || s.at(16) != u':' || !digits(17, 2)) return false;
    if (s.size() == 19) return true;
    if (s.at(19) != u'.' || s.size() == 20) return false;
    return digits(20, int(s.size()) - 20);
}

std::optional<QDateTime> parse(const QString& text) {
    if (!isIsoText(text)) return std::nullopt;
    QString t = text;
    t[10] = u'T';
    // Qt reads at most milliseconds.
    if (t.size() > 23) t.truncate(23);
    const QDateTime d = QDateTime::fromString(t, t.size() > 19 ? Qt::ISODateWithMs : Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace ZatcaTime

ZatcaSettings ZatcaSettings::fromJson(const QVariantMap& row) {
    ZatcaSettings s;
    s.id = row.value(QStringLiteral("id")).toLongLong();
    s.companyNameAr = optText(row, QStringLiteral("companyNameAr"));
    s.companyNameEn = optText(row, QStringLiteral("companyNameEn"));
    s.vatNumber = optText(row, QStringLiteral("vatNumber"));
    s.crn = optText(row, QStringLiteral("crn"));
    s.buildingNumber = optText(row, QStringLiteral("buildingNumber"));
    s.streetName = optText(row, QStringLiteral("streetName"));
    s.district = optText(row, QStringLiteral("district"));
    s.city = optText(row, QStringLiteral("city"));
    s.country = optText(row, QStringLiteral("country")).value_or(QStringLiteral("SA"));
    s.postalCode = optText(row, QStringLiteral("postalCode"));
    s.productionCsid = optText(row, QStringLiteral("productionCsid"));
    s.productionSecret = optText(row, QStringLiteral("productionSecret"));
    s.certificatePath = optText(row, QStringLiteral("certificatePath"));
    s.privateKeyPath = optText(row, QStringLiteral("privateKeyPath"));
    s.privateKeyPem = optText(row, QStringLiteral("privateKeyPem"));
    s.certificatePem = optText(row, QStringLiteral("certificatePem"));
    s.additionalNumber = optText(row, QStringLiteral("additionalNumber"));
    s.environment = optText(row, QStringLiteral("environment")).value_or(QStringLiteral("production"));
    s.lastPih = optText(row, QStringLiteral("lastPih"));
    s.certificateExpiry = optText(row, QStringLiteral("certificateExpiry"));
    const QVariant active = row.value(QStringLiteral("isActive"));
    s.isActive = JsonRead::isInteger(active) && active.toLongLong() == 1;
    const QVariant counter = row.value(QStringLiteral("icvCounter"));
    s.icvCounter = JsonRead::isNull(counter) ? 0 : counter.toLongLong();
    s.lastSync = tolerantTime(row, QStringLiteral("lastSync"));
    s.createdAt = tolerantTime(row, QStringLiteral("createdAt"));
    s.updatedAt = tolerantTime(row, QStringLiteral("updatedAt"));
    return s;
}

QVariantMap ZatcaSettings::toJson() const {
    return {
        {QStringLiteral("companyNameAr"), textOrNull(companyNameAr)},
        {QStringLiteral("companyNameEn"), textOrNull(companyNameEn)},
        {QStringLiteral("vatNumber"), textOrNull(vatNumber)},
        {QStringLiteral("crn"), textOrNull(crn)},
        {QStringLiteral("buildingNumber"), textOrNull(buildingNumber)},
        {QStringLiteral("streetName"), textOrNull(streetName)},
        {QStringLiteral("district"), textOrNull(district)},
        {QStringLiteral("city"), textOrNull(city)},
        {QStringLiteral("country"), country},
        {QStringLiteral("postalCode"), textOrNull(postalCode)},
        {QStringLiteral("productionCsid"), textOrNull(productionCsid)},
        {QStringLiteral("productionSecret"), textOrNull(productionSecret)},
        {QStringLiteral("certificatePath"), textOrNull(certificatePath)},
        {QStringLiteral("privateKeyPath"), textOrNull(privateKeyPath)},
        {QStringLiteral("privateKeyPem"), textOrNull(privateKeyPem)},
        {QStringLiteral("certificatePem"), textOrNull(certificatePem)},
        {QStringLiteral("additionalNumber"), textOrNull(additionalNumber)},
        {QStringLiteral("environment"), environment},
        {QStringLiteral("lastPih"), textOrNull(lastPih)},
        {QStringLiteral("certificateExpiry"), textOrNull(certificateExpiry)},
        {QStringLiteral("isActive"), isActive ? 1 : 0},
        {QStringLiteral("icvCounter"), icvCounter},
        {QStringLiteral("lastSync"), timeOrNull(lastSync)},
        {QStringLiteral("createdAt"), timeOrNull(createdAt)},
        {QStringLiteral("updatedAt"), timeOrNull(updatedAt)},
    };
}

ZatcaSettings ZatcaSettings::copyWithCounter(qint64 counter, const std::optional<QString>& previousHash) const {
    ZatcaSettings s = *this;
    s.icvCounter = counter;
    s.lastPih = previousHash;
    return s;
}

bool ZatcaSettings::isReadyToSend() const {
    return isActive && present(certificatePem) && present(privateKeyPem) && present(productionSecret);
}
