/*
 * Converts the settings row between its column map and ZatcaSettings, and defines the date-time
 * text that the e-invoicing records share. One table pairs the 18 optional text columns with their
 * members and drives both reading and writing; the seven remaining columns are handled by name
 * because they have defaults or need conversion. Reading drops a bad date-time instead of failing,
 * so one damaged column does not lose the whole row.
 */
#include "zatca_settings/models/zatca_settings.h"

#include "core/services/sqlite/local_clock.h"
#include "core/functions/json_read.h"
#include "zatca_settings/models/zatca_row_columns.h"

namespace {

using ZatcaRow::optionalText;

// Absent and unparseable end the same way, as nullopt; the strict counterpart that throws is
// ZatcaRow::strictTime.
std::optional<QDateTime> tolerantTime(const QVariantMap& row, const QString& key) {
    const QVariant v = row.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    return ZatcaTime::parse(v.toString());
}

QVariant timeOrNull(const std::optional<QDateTime>& v) { return v ? QVariant(ZatcaTime::text(*v)) : QVariant(); }

// The optional text columns, read and written alike.
const std::initializer_list<ZatcaRow::TextColumn<ZatcaSettings>> kSettingsTexts = {
    {"companyNameAr", &ZatcaSettings::companyNameAr},
    {"companyNameEn", &ZatcaSettings::companyNameEn},
    {"vatNumber", &ZatcaSettings::vatNumber},
    {"crn", &ZatcaSettings::crn},
    {"buildingNumber", &ZatcaSettings::buildingNumber},
    {"streetName", &ZatcaSettings::streetName},
    {"district", &ZatcaSettings::district},
    {"city", &ZatcaSettings::city},
    {"postalCode", &ZatcaSettings::postalCode},
    {"productionCsid", &ZatcaSettings::productionCsid},
    {"productionSecret", &ZatcaSettings::productionSecret},
    {"certificatePath", &ZatcaSettings::certificatePath},
    {"privateKeyPath", &ZatcaSettings::privateKeyPath},
    {"privateKeyPem", &ZatcaSettings::privateKeyPem},
    {"certificatePem", &ZatcaSettings::certificatePem},
    {"additionalNumber", &ZatcaSettings::additionalNumber},
    {"lastPih", &ZatcaSettings::lastPih},
    {"certificateExpiry", &ZatcaSettings::certificateExpiry},
};

// An empty text counts as not present, so a cleared credential column cannot make the settings
// ready to send.
bool present(const std::optional<QString>& v) { return v && !v->isEmpty(); }

}  // namespace

namespace ZatcaTime {

QString text(const QDateTime& t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

QString now() { return LocalClock::nowText(); }

// Checks the shape only, not the ranges: "2024-13-45T10:20:30" passes here, and parse() then
// refuses it because no such date exists.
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
    // A point needs at least one digit after it, and a zone suffix is refused: "10:20:30." and
    // "10:20:30Z" both fail.
    if (s.at(19) != u'.' || s.size() == 20) return false;
    return digits(20, int(s.size()) - 20);
}

std::optional<QDateTime> parse(const QString& text) {
    if (!isIsoText(text)) return std::nullopt;
    QString t = text;
    // A blank separator is accepted in storage but made a "T" before Qt reads the text.
    t[10] = u'T';
    // Qt reads at most milliseconds.
    if (t.size() > 23) t.truncate(23);
    // After the cut, 23 characters are a time with milliseconds and 19 a time without: a fraction
    // of .123456 is read as .123.
    const QDateTime d = QDateTime::fromString(t, t.size() > 19 ? Qt::ISODateWithMs : Qt::ISODate);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace ZatcaTime

ZatcaSettings ZatcaSettings::fromJson(const QVariantMap& row) {
    ZatcaSettings s;
    s.id = row.value(QStringLiteral("id")).toLongLong();
    ZatcaRow::readTexts(row, s, kSettingsTexts);
    s.country = optionalText(row, QStringLiteral("country")).value_or(QStringLiteral("SA"));
    s.environment = optionalText(row, QStringLiteral("environment")).value_or(QStringLiteral("production"));
    const QVariant active = row.value(QStringLiteral("isActive"));
    // The type is tested before the value because toLongLong would also turn true and the text "1"
    // into 1.
    s.isActive = JsonRead::isInteger(active) && active.toLongLong() == 1;
    s.icvCounter = ZatcaRow::integerOr(row, QStringLiteral("icvCounter"), 0);
    s.lastSync = tolerantTime(row, QStringLiteral("lastSync"));
    s.createdAt = tolerantTime(row, QStringLiteral("createdAt"));
    s.updatedAt = tolerantTime(row, QStringLiteral("updatedAt"));
    return s;
}

QVariantMap ZatcaSettings::toJson() const {
    QVariantMap out{
        {QStringLiteral("country"), country},
        {QStringLiteral("environment"), environment},
        {QStringLiteral("isActive"), isActive ? 1 : 0},
        {QStringLiteral("icvCounter"), icvCounter},
        {QStringLiteral("lastSync"), timeOrNull(lastSync)},
        {QStringLiteral("createdAt"), timeOrNull(createdAt)},
        {QStringLiteral("updatedAt"), timeOrNull(updatedAt)},
    };
    ZatcaRow::writeTexts(out, *this, kSettingsTexts);
    return out;
}

// Both chain values are replaced together; passing nullopt clears lastPih and does not keep the
// earlier hash.
ZatcaSettings ZatcaSettings::copyWithCounter(qint64 counter, const std::optional<QString>& previousHash) const {
    ZatcaSettings s = *this;
    s.icvCounter = counter;
    s.lastPih = previousHash;
    return s;
}

bool ZatcaSettings::isReadyToSend() const {
    return isActive && present(certificatePem) && present(privateKeyPem) && present(productionSecret);
}
