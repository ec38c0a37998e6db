/*
 * Reads an invoice's stored creation time and answers the registers' questions about it, its
 * number and its place in the list. Age and the edit window go through readCreatedAt, then
 * minutesSince, then a comparison with the limit. Date filtering has two paths with the same
 * strict bounds: passesDates on date-times, and WallBounds on plain millisecond counts from
 * wallMs. Unreadable input comes back as an empty value, so callers must test before use.
 */
#include "core/shared/invoice_register_rules.h"

#include "core/shared/stored_wall_time.h"

#include <QDate>
#include <QTime>

namespace InvoiceRegisterRules {

QDateTime readCreatedAt(const QString& createdAt) {
    const QString text = createdAt.trimmed();
    if (text.isEmpty()) return {};
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    // The pattern must match the whole text, so the text is cut to the pattern's 19 characters;
    // whatever follows the seconds is ignored.
    if (!at.isValid()) at = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid()) return {};
    if (at.timeSpec() != Qt::LocalTime) at = at.toLocalTime();
    return at;
}

std::optional<qint64> minutesSince(const QString& createdAt, const QDateTime& now) {
    const QDateTime at = readCreatedAt(createdAt);
    if (!at.isValid()) return std::nullopt;
    // Both steps cut toward zero: 86399 seconds give 1439 minutes, still inside the window, and
    // 86400 give 1440. A creation time later than now gives zero or a negative count.
    return at.secsTo(now) / 60;
}

std::optional<qint64> minutesSince(const QString& createdAt, qint64 nowMSecs) {
    const QDateTime at = readCreatedAt(createdAt);
    if (!at.isValid()) return std::nullopt;
    // As QDateTime::secsTo counts: whole seconds, then whole minutes, both toward zero.
    return (nowMSecs - at.toMSecsSinceEpoch()) / 1000 / 60;
}

bool pastEditWindow(const QString& createdAt, const QDateTime& now) {
    const std::optional<qint64> minutes = minutesSince(createdAt, now);
    return minutes && *minutes >= kEditWindowMinutes;
}

bool pastEditWindow(const QString& createdAt, qint64 nowMSecs) {
    const std::optional<qint64> minutes = minutesSince(createdAt, nowMSecs);
    return minutes && *minutes >= kEditWindowMinutes;
}

bool passesDates(const QDateTime& at, const Filters& f) {
    if (!f.from && !f.to) return true;
    if (!at.isValid()) return false;
    if (f.from && !(at > *f.from)) return false;
    if (f.to && !(at < f.to->addDays(1))) return false;
    return true;
}

namespace {

constexpr qint64 kUnixJulianDay = 2440588;

}  // namespace

// Takes the clock reading as it stands, so the value must be valid and already local. 1970-01-02
// 00:00:01 gives 1 * 86400000 + 1000 = 86401000.
qint64 wallMs(const QDateTime& local) {
    return (local.date().toJulianDay() - kUnixJulianDay) * 86400000 + local.time().msecsSinceStartOfDay();
}

std::optional<qint64> wallMs(QStringView createdAt) { return StoredWallTime::ms(createdAt); }

WallBounds WallBounds::of(const Filters& f) {
    WallBounds b;
    if (f.from) b.from = wallMs(*f.from);
    // Adding a calendar day, not 24 hours, keeps the end at midnight when the clocks change.
    if (f.to) b.toEnd = wallMs(f.to->addDays(1));
    return b;
}

std::optional<qint64> exactNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // Writing the number back rejects what toLongLong accepts but the text does not spell exactly:
    // "012" parses as 12 and is written "12".
    if (!ok || QString::number(number) != text) return std::nullopt;
    return number;
}

std::optional<int> step(Step s, int current, qsizetype size) {
    if (size <= 0) return std::nullopt;
    switch (s) {
    case Step::First: return int(size) - 1;
    case Step::Last: return 0;
    case Step::Next:
        if (current <= 0) return std::nullopt;
        return current - 1;
    case Step::Previous:
        // With five rows position 4 is the oldest, so nothing lies beyond it; from 3 the step
        // gives 4.
        if (current >= size - 1) return std::nullopt;
        return current + 1;
    }
    return std::nullopt;
}

}  // namespace InvoiceRegisterRules
