/*
 * Turns loosely typed row values into texts, ids, integers and date-times, and throws
 * JsonRead::RecordReadError when a value does not fit its field. idText, optionalText and dateTime
 * look the value up and hand it to their value twins, where a missing key arrives as an invalid
 * QVariant and is treated like null. Date-times take a fixed-position route first and Qt's parsers
 * after it.
 */
#include "data/model/warehouse_json_read.h"

#include "core/functions/app_clock.h"
#include "core/functions/json_read.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace WarehouseJsonRead {

namespace {

// Being noreturn, it lets callers end a branch with it and give no value there.
[[noreturn]] void failField(const QString& key, const QString& why) {
    throw JsonRead::RecordReadError(QStringLiteral("\"%1\": %2").arg(key, why));
}


// The module's own form, "yyyy-MM-ddTHH:mm:ss" with an optional fraction
// and no zone, read field by field. The text names a wall-clock time with
// no offset, so it is kept as such (carried in a UTC value) instead of going
// through the local zone, whose lookup per row dominated loading 50,000
// vouchers. Anything else goes to Qt's parser.
std::optional<QDateTime> wallClock(const QString& t) {
    // Builds the number digit by digit, "2024" as 2, 20, 202, 2024, and fails on the first
    // character that is not an ASCII digit, leaving the output unset.
    const auto digits = [&t](int from, int count, int* out) {
        int n = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9') return false;
            n = n * 10 + (c - u'0');
        }
        *out = n;
        return true;
    };
    // The length test must come first: the fixed fields reach index 18, and at() needs an index
    // inside the text.
    if (t.size() < 19 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-') || t.at(10) != QLatin1Char('T') ||
        t.at(13) != QLatin1Char(':') || t.at(16) != QLatin1Char(':'))
        return std::nullopt;
    int y, mo, d, h, mi, s, ms = 0;
    if (!digits(0, 4, &y) || !digits(5, 2, &mo) || !digits(8, 2, &d) || !digits(11, 2, &h) || !digits(14, 2, &mi) ||
        !digits(17, 2, &s))
        return std::nullopt;
    if (t.size() > 19) {
        if (t.at(19) != QLatin1Char('.') || t.size() == 20) return std::nullopt;
        // Each digit weighs a tenth of the one before: ".5" gives 500 ms and ".123456" gives 100 +
        // 20 + 3 = 123. From the fourth digit on the scale is 0, so further digits are checked but
        // add nothing.
        int scale = 100;
        for (int i = 20; i < t.size(); ++i) {
            const char16_t c = t.at(i).unicode();
            if (c < u'0' || c > u'9') return std::nullopt;  // a zone or offset: Qt's parser decides
            ms += (c - u'0') * scale;
            scale /= 10;
        }
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, s, ms);
    // The digit checks let month 13 or hour 25 through; they are caught here.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace

std::optional<QString> idText(const QVariantMap& map, const QString& key) { return idTextValue(map.value(key)); }

std::optional<QString> idTextValue(const QVariant& v) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = JsonRead::safeDouble(v);
        // A whole double loses its decimal point, 7.0 becoming "7", so the same id matches whether
        // it came as a number or a text. Below 9e15 a double holds every whole number exactly and
        // the cast to qint64 cannot overflow. Other values, such as 7.5, take the general text
        // form.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return QString::number(qint64(d));
    }
    return JsonRead::textOf(v);
}

QString textOr(const QVariantMap& map, const QString& key, const QString& fallback) {
    return optionalText(map, key).value_or(fallback);
}

std::optional<QString> optionalText(const QVariantMap& map, const QString& key) {
    return optionalTextValue(map.value(key), key);
}

std::optional<QString> optionalTextValue(const QVariant& v, const QString& key) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() != QMetaType::QString) failField(key, QStringLiteral("expected text"));
    return v.toString();
}

qint64 strictInteger(const QVariantMap& map, const QString& key, std::optional<qint64> whenAbsent) {
    const QVariant v = map.value(key);
    if (JsonRead::isNull(v)) {
        if (whenAbsent) return *whenAbsent;
        failField(key, QStringLiteral("required"));
    }
    // A value already stored as an integer needs no parsing. The rest is judged by its trimmed
    // text: " 12 " gives 12, while "12.5" or a number too large for qint64 fails. A double that
    // gets this far is refused even if its text looks whole.
    if (JsonRead::isInteger(v)) return v.toLongLong();
    static const QRegularExpression kWhole(QStringLiteral("^[+-]?\\d+$"));
    const QString t = JsonRead::textOf(v).trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || !kWhole.match(t).hasMatch() || v.typeId() == QMetaType::Double)
        failField(key, QStringLiteral("expected an integer"));
    return n;
}

std::optional<QDateTime> dateTime(const QVariantMap& map, const QString& key) {
    return dateTimeValue(map.value(key), key);
}

std::optional<QDateTime> dateTimeValue(const QVariant& v, const QString& key) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() != QMetaType::QString) failField(key, QStringLiteral("expected a date-time text"));
    QString t = v.toString().trimmed();
    // Puts the separator into the one form wallClock accepts, so "2024-05-01 10:20:30" also takes
    // the quick route.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' ')) t[10] = QLatin1Char('T');
    if (const std::optional<QDateTime> fast = wallClock(t)) return fast;
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(t, Qt::ISODate);
    // A bare date such as "2024-05-01" means midnight at the start of that day.
    if (!dt.isValid() && t.size() == 10) dt = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    if (!dt.isValid()) failField(key, QStringLiteral("not a date-time: ") + t);
    return dt;
}

// The value carries milliseconds at most, so three zeros fill the fraction up to six digits: 123
// ms is written ".123000".
QString isoText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000"); }

QString nowText() {
    // One clock reading supplies both parts, so the seconds and the fraction cannot disagree. For
    // 1700000000123456 the first part comes from 1700000000123 ms and the fraction is 123456; a
    // fraction of 42 is padded to "000042".
    const qint64 us = AppClock::nowMicros();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(us / 1000);
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.")) +
           QStringLiteral("%1").arg(us % 1000000, 6, 10, QLatin1Char('0'));
}

}  // namespace WarehouseJsonRead
