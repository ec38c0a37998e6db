#include "core/shared/invoice_register_rules.h"

#include <QDate>
#include <QTime>

namespace InvoiceRegisterRules {

QDateTime readCreatedAt(const QString& createdAt) {
    const QString text = createdAt.trimmed();
    if (text.isEmpty()) return {};
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid()) at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid()) at = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid()) return {};
    if (at.timeSpec() != Qt::LocalTime) at = at.toLocalTime();
    return at;
}

std::optional<qint64> minutesSince(const QString& createdAt, const QDateTime& now) {
    const QDateTime at = readCreatedAt(createdAt);
    if (!at.isValid()) return std::nullopt;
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

// The digits of text[at, at + n) as a number; -1 when any is no digit.
int registerDigits(QStringView text, qsizetype at, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t ch = text.at(at + i).unicode();
        if (ch < u'0' || ch > u'9') return -1;
        v = v * 10 + int(ch - u'0');
    }
    return v;
}

}  // namespace

qint64 wallMs(const QDateTime& local) {
    return (local.date().toJulianDay() - kUnixJulianDay) * 86400000 + local.time().msecsSinceStartOfDay();
}

std::optional<qint64> wallMs(QStringView createdAt) {
    const QStringView t = createdAt.trimmed();
    if (t.size() >= 19 && t.at(4) == u'-' && t.at(7) == u'-' && (t.at(10) == u'T' || t.at(10) == u' ') &&
        t.at(13) == u':' && t.at(16) == u':') {
        const int y = registerDigits(t, 0, 4), mo = registerDigits(t, 5, 2), d = registerDigits(t, 8, 2);
        const int h = registerDigits(t, 11, 2), mi = registerDigits(t, 14, 2), s = registerDigits(t, 17, 2);
        qsizetype at = 19;
        int ms = 0;
        if (at < t.size() && t.at(at) == u'.') {
            int scale = 100;
            for (++at; at < t.size() && t.at(at).isDigit(); ++at) {
                ms += scale * (t.at(at).unicode() - u'0');
                scale /= 10;
            }
        }
        // "yyyy-MM-dd HH:mm:ss" is read from its first 19 characters, as readCreatedAt does.
        const bool plain = at == t.size() || t.at(10) == u' ';
        if (plain && y >= 0 && mo >= 0 && d >= 0 && h >= 0 && mi >= 0 && s >= 0 && QDate::isValid(y, mo, d) && h < 24 &&
            mi < 60 && s < 60)
            return (QDate(y, mo, d).toJulianDay() - kUnixJulianDay) * 86400000 + ((h * 60 + mi) * 60 + s) * 1000 + ms;
    }
    const QDateTime at = readCreatedAt(createdAt.toString());
    if (!at.isValid()) return std::nullopt;
    return wallMs(at);
}

WallBounds WallBounds::of(const Filters& f) {
    WallBounds b;
    if (f.from) b.from = wallMs(*f.from);
    if (f.to) b.toEnd = wallMs(f.to->addDays(1));
    return b;
}

std::optional<qint64> exactNumber(const QString& text) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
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
        if (current >= size - 1) return std::nullopt;
        return current + 1;
    }
    return std::nullopt;
}

}  // namespace InvoiceRegisterRules
