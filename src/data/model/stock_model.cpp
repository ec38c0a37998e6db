/*
 * Converts stock rows between keyed maps, arrays of values by position, and StockModel objects.
 * fromJson lays the map's values out in the order of keys() and hands them to fromValues, so both
 * entry points share one set of rules. Dates try a quick fixed-form reader first, then Qt's
 * parsers, then fall back to the current time. The quick reader keeps zone offsets between calls,
 * so a long list asks for each half-hour once.
 */
#include "data/model/stock_model.h"

#include "core/functions/app_clock.h"

#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"

#include <QHash>

#include <array>

namespace {

// Every value is read through its text form, so numbers may come as texts.
std::optional<qint64> stockModelInt(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    // Integers are taken directly; the rest must be a whole number as text. " 7 " gives 7, while
    // "7.5" or an empty text gives nullopt.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<QString> stockModelText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toString();
}

// The stock tables' own form ("2024-03-05T07:08:00.000", or with a blank
// for the T) read without Qt's general parser, which is the slow part of
// loading a large list; anything else goes to Qt's readers.
QDateTime stockModelFastDate(const QString& s) {
    // Accepts only the digits 0 to 9, without sign or blank, and writes the result only when all
    // of them fit. The caller must have checked the length first, since s.at() needs a valid
    // index.
    const auto digits = [&s](int from, int count, int* out) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9') return false;
            v = v * 10 + int(c - u'0');
        }
        *out = v;
        return true;
    };
    // The length test must come first: it guards the fixed positions read after it, up to 16 here
    // and 18 below.
    if (s.size() < 19 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-') ||
        (s.at(10) != QLatin1Char('T') && s.at(10) != QLatin1Char(' ')) || s.at(13) != QLatin1Char(':') ||
        s.at(16) != QLatin1Char(':'))
        return {};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
    if (!digits(0, 4, &y) || !digits(5, 2, &mo) || !digits(8, 2, &d) || !digits(11, 2, &h) || !digits(14, 2, &mi) ||
        !digits(17, 2, &sec))
        return {};
    // Only 19 or 23 characters pass, so a text ending in "Z" or a zone offset gives an invalid
    // date here and goes on to Qt's parsers.
    if (s.size() > 19) {
        if (s.size() != 23 || s.at(19) != QLatin1Char('.') || !digits(20, 3, &ms)) return {};
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, sec, ms);
    if (!date.isValid() || !time.isValid()) return {};
    // Turning a local wall time into an instant asks the C library for the
    // zone at every call (a file check each time); the offset of one
    // half-hour is asked once and reused. Same instant, same wall time.
    static QHash<qint64, int> offsets;
    // Each day owns 48 slots, numbered 0 to 47, so no two half-hours share a key: 07:08 adds 14,
    // 07:45 adds 15 and 23:45 adds 47.
    const qint64 slot = date.toJulianDay() * 48 + h * 2 + (mi >= 30 ? 1 : 0);
    auto it = offsets.constFind(slot);
    if (it == offsets.constEnd()) {
        const QDateTime local(date, QTime(h, mi >= 30 ? 30 : 0));
        if (!local.isValid()) return QDateTime(date, time);
        // Bounds the memory at roughly 2,083 days of half-hours (100000 / 48). Clearing must come
        // before the insert, or the new entry and its iterator would be lost.
        if (offsets.size() > 100000) offsets.clear();
        it = offsets.insert(slot, local.offsetFromUtc());
    }
    const QDateTime fixed(date, time, Qt::OffsetFromUTC, *it);
    // A wall time the zone skips (the hour a clock jumps) is left to Qt.
    if (fixed.time() != time) return QDateTime(date, time);
    // This result carries a fixed offset rather than the local time spec; toJson calls toLocalTime
    // before formatting, so both kinds are written alike.
    return fixed;
}

QVariant stockModelOptional(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

// The position of each key is a contract with the indexes v[0] to v[11] in fromValues; moving or
// adding a key means changing both, along with kKeyCount.
const QStringList& StockModel::keys() {
    static const QStringList list = {
        QStringLiteral("id"),           QStringLiteral("branch_id"),      QStringLiteral("items_id"),
        QStringLiteral("unit_name"),    QStringLiteral("quantity"),       QStringLiteral("last_updated"),
        QStringLiteral("branch_name_ar"), QStringLiteral("branch_name_en"), QStringLiteral("item_name_ar"),
        QStringLiteral("item_name_en"), QStringLiteral("barcode"),        QStringLiteral("unit_price"),
    };
    return list;
}

std::optional<StockModel> StockModel::fromJson(const QVariantMap& json) {
    std::array<QVariant, kKeyCount> values;
    const QStringList& k = keys();
    // A key missing from the map gives an invalid QVariant, which fromValues treats like a
    // database null.
    for (int i = 0; i < kKeyCount; ++i) values[size_t(i)] = json.value(k.at(i));
    return fromValues(values);
}

std::optional<StockModel> StockModel::fromValues(const std::array<QVariant, kKeyCount>& v) {
    const auto id = stockModelInt(v[0]);
    const auto branch = stockModelInt(v[1]);
    const auto item = stockModelInt(v[2]);
    // The three ids are the only reason to refuse a row; the other columns have a fallback.
    if (!id || !branch || !item) return std::nullopt;
    StockModel m;
    m.id = *id;
    m.branchId = *branch;
    m.itemsId = *item;
    m.unitName = v[3].toString();
    // An unreadable quantity becomes 0, whereas an unreadable unit price further down stays absent
    // and only counts as 0 in total().
    m.quantity = JsonRead::safeDoubleOrNull(v[4]).value_or(0);
    const QString updated = v[5].toString().trimmed();
    m.lastUpdated = stockModelFastDate(updated);
    // Each parser runs only if those before it failed. The last step uses the current time, so a
    // row with an unreadable date appears as just updated.
    if (!m.lastUpdated.isValid()) m.lastUpdated = QDateTime::fromString(updated, Qt::ISODateWithMs);
    if (!m.lastUpdated.isValid()) m.lastUpdated = QDateTime::fromString(updated, Qt::ISODate);
    if (!m.lastUpdated.isValid()) m.lastUpdated = QDateTime::fromString(updated, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!m.lastUpdated.isValid()) m.lastUpdated = AppClock::now();
    m.branchNameAr = stockModelText(v[6]);
    m.branchNameEn = stockModelText(v[7]);
    m.itemNameAr = stockModelText(v[8]);
    m.itemNameEn = stockModelText(v[9]);
    m.barcode = stockModelText(v[10]);
    if (!v[11].isNull() && v[11].isValid()) m.unitPrice = JsonRead::safeDoubleOrNull(v[11]);
    return m;
}

// The date is written as local wall time with milliseconds and no zone, the 23-character form the
// quick reader accepts. Absent optionals keep their key with an invalid value, which reads back as
// absent.
QVariantMap StockModel::toJson() const {
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("branch_id"), branchId},
        {QStringLiteral("items_id"), itemsId},
        {QStringLiteral("unit_name"), unitName},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("last_updated"), lastUpdated.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
        {QStringLiteral("branch_name_ar"), stockModelOptional(branchNameAr)},
        {QStringLiteral("branch_name_en"), stockModelOptional(branchNameEn)},
        {QStringLiteral("item_name_ar"), stockModelOptional(itemNameAr)},
        {QStringLiteral("item_name_en"), stockModelOptional(itemNameEn)},
        {QStringLiteral("barcode"), stockModelOptional(barcode)},
        {QStringLiteral("unit_price"), unitPrice ? QVariant(*unitPrice) : QVariant()},
    };
}

QString StockModel::itemName() const { return translateDatabase(itemNameAr.value_or(QString()), itemNameEn.value_or(QString())); }

QString StockModel::branchName() const {
    return translateDatabase(branchNameAr.value_or(QString()), branchNameEn.value_or(QString()));
}
