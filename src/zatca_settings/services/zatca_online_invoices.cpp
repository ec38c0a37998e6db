/*
 * Turns one server reply into a list of invoice maps plus status counts, and then answers the
 * online screen's questions about those maps in memory. read checks the reply's shape once;
 * afterwards the invoice fields are read leniently, with unusable amounts counting as 0 and
 * unusable times as nothing. A filter runs through passes, which asks inDateRange, which compares
 * referenceTime with the range from bounds. totals uses the same passes, so a list filtered with
 * it and its sums agree. The functions keep no state between calls, and the current time comes in
 * as a parameter, so one screen refresh should hand the same now to each call.
 */
#include "zatca_settings/services/zatca_online_invoices.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace ZatcaOnlineInvoices {

namespace {

bool isObjectValue(const QVariant& v) {
    return v.typeId() == QMetaType::QVariantMap || v.typeId() == QMetaType::QVariantHash;
}

// The text a key holds, or nothing when it is absent or null.
std::optional<QString> textAt(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return JsonRead::textOf(v);
}

}  // namespace

// The checks run from the outside in, and a single list member that is not an object rejects the
// whole reply, so a caller never gets a shortened list beside counts that cover more invoices.
std::optional<Loaded> read(const QVariantMap& reply) {
    if (!CrudOutcome::succeeded(reply)) return std::nullopt;
    Loaded out;
    const QVariant data = reply.value(QStringLiteral("data"));
    if (!JsonRead::isNull(data)) {
        if (!JsonRead::isList(data)) return std::nullopt;
        const QVariantList list = data.toList();
        out.invoices.reserve(list.size());
        for (const QVariant& v : list) {
            if (!isObjectValue(v)) return std::nullopt;
            out.invoices.append(v.toMap());
        }
    }
    const QVariant stats = reply.value(QStringLiteral("statistics"));
    if (!JsonRead::isNull(stats)) {
        if (!isObjectValue(stats)) return std::nullopt;
        const QVariantMap s = stats.toMap();
        out.counts = {count(s.value(QStringLiteral("total"))), count(s.value(QStringLiteral("sent"))),
                      count(s.value(QStringLiteral("pending"))), count(s.value(QStringLiteral("failed")))};
    }
    return out;
}

// The bool test comes first so that true cannot be read as 1. A number such as 3.9 gives 3, the
// text " 42 " gives 42, and the text "3.9" gives 0 because text must be digits only.
qint64 count(const QVariant& value) {
    if (JsonRead::isNull(value) || value.typeId() == QMetaType::Bool) return 0;
    if (JsonRead::isInteger(value)) return value.toLongLong();
    if (JsonRead::isNumber(value)) {
        const double d = value.toDouble();
        // Below 9e15 a double still holds every whole number exactly and the cast fits qint64;
        // infinity, NaN and larger values would make the cast meaningless, so they become 0.
        return std::isfinite(d) && std::fabs(d) < 9e15 ? qint64(std::trunc(d)) : 0;
    }
    if (value.typeId() != QMetaType::QString) return 0;
    // Fifteen digits at most keep toLongLong far from overflow; a longer text reads as 0.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,15}$"));
    const QString t = value.toString().trimmed();
    return digits.match(t).hasMatch() ? t.toLongLong() : 0;
}

double amount(const QVariantMap& invoice, const QString& key) {
    // One NaN or infinity would spoil every sum in totals, so such a value is dropped here.
    const double d = JsonRead::safeDouble(invoice.value(key));
    return std::isfinite(d) ? d : 0;
}

std::optional<QDateTime> time(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    const QString t = value.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    static const QRegularExpression dayOnly(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression full(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,](\\d+))?)?\\s*(Z|z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    if (const auto m = dayOnly.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!d.isValid()) return std::nullopt;
        // startOfDay gives the day's first existing moment, which matters in zones where a clock
        // change skips midnight.
        return d.startOfDay();
    }
    const auto m = full.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The fraction is padded and then cut to three digits, never rounded: "5" becomes "500" and
    // gives 500 ms, "05" gives 50 ms, and "123456" gives 123 ms.
    const int ms = m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt(), ms);
    // The pattern checks only the digit count, so values such as month 13, 30 February or hour 25
    // are turned away here.
    if (!d.isValid() || !tm.isValid()) return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty()) return QDateTime(d, tm);
    if (zone.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0) return QDateTime(d, tm, QTimeZone::utc());
    // With the sign and colon gone, "+03:00", "+0300" and "+03" take the same road. "+03:00" gives
    // 3 * 3600 = 10800 seconds, and "-05:30" gives -(18000 + 1800) = -19800.
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
    if (hours > 23 || minutes > 59) return std::nullopt;
    const int offset = (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    return QDateTime(d, tm, QTimeZone(offset));
}

std::optional<QDateTime> referenceTime(const QVariantMap& invoice) {
    if (auto sent = time(invoice.value(QStringLiteral("sentAt")))) return sent;
    return time(invoice.value(QStringLiteral("createdAt")));
}

// Day edges are taken in local time. The end is the start of the following day, so a custom range
// from 1 to 3 March ends at the start of 4 March and keeps the whole of the 3rd.
std::optional<std::pair<QDateTime, QDateTime>> bounds(const ZatcaInvoiceFilter& f, const QDateTime& now) {
    const QDate today = now.date();
    const QDateTime endOfToday = today.addDays(1).startOfDay();
    const QString& v = f.dateFilter;
    if (v == QLatin1String("today")) return std::pair{today.startOfDay(), endOfToday};
    // Weeks start on Monday: on a Wednesday dayOfWeek is 3, so 1 - 3 goes back two days.
    if (v == QLatin1String("week")) return std::pair{today.addDays(1 - today.dayOfWeek()).startOfDay(), endOfToday};
    if (v == QLatin1String("month")) return std::pair{QDate(today.year(), today.month(), 1).startOfDay(), endOfToday};
    // The product is 7,776,000,000 ms, more than a 32-bit int holds, hence the qint64 on the first
    // factor.
    if (v == QLatin1String("quarter")) return std::pair{now.addMSecs(-qint64(90) * 24 * 3600 * 1000), endOfToday};
    if (v == QLatin1String("custom") && f.customStart && f.customEnd)
        return std::pair{f.customStart->startOfDay(), f.customEnd->addDays(1).startOfDay()};
    return std::nullopt;
}

bool inDateRange(const QVariantMap& invoice, const ZatcaInvoiceFilter& f, const QDateTime& now) {
    const auto range = bounds(f, now);
    if (!range) return true;
    const auto at = referenceTime(invoice);
    if (!at) return true;
    // QDateTime compares moments, so a time sent with a zone can be tested against these local
    // bounds without converting it.
    return *at >= range->first && *at < range->second;
}

bool passes(const QVariantMap& invoice, const ZatcaInvoiceFilter& f, const QDateTime& now) {
    // A missing or null status reads as empty text, so that invoice appears under "all" but under
    // no named status.
    if (f.status != QLatin1String("all") && textAt(invoice, QStringLiteral("status")).value_or(QString()) != f.status) return false;
    if (f.dateFilter != QLatin1String("all") && !inDateRange(invoice, f, now)) return false;
    if (f.search.isEmpty()) return true;
    const QString needle = f.search.toLower();
    for (const QString& key : {QStringLiteral("invoiceId"), QStringLiteral("uuid")})
        if (const auto t = textAt(invoice, key); t && t->toLower().contains(needle)) return true;
    return false;
}

ZatcaInvoiceTotals totals(const QList<QVariantMap>& invoices, const ZatcaInvoiceFilter& f, const QDateTime& now) {
    ZatcaInvoiceTotals t;
    for (const QVariantMap& inv : invoices) {
        if (!passes(inv, f, now)) continue;
        ++t.count;
        t.net += amount(inv, QStringLiteral("netAmount"));
        t.vat += amount(inv, QStringLiteral("vatAmount"));
        // The total is summed from the invoice's own field and not worked out as net plus VAT, so
        // it may differ from the other two sums when the server's values do.
        t.total += amount(inv, QStringLiteral("totalAmount"));
    }
    return t;
}

QString fmtDate(const QVariant& value) {
    const auto at = time(value);
    if (!at) return QStringLiteral("-");
    // A time with a zone may change its day here: "2024-05-01T21:30:00Z" shows as 2024-05-02 00:30
    // on a machine three hours ahead of UTC.
    return at->toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString fmtDay(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace ZatcaOnlineInvoices
