#include "core/shared/stored_wall_time.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

constexpr qint64 kDayMs = 86400000;
// QDate::toJulianDay() of 1970-01-01.
constexpr qint64 kEpochJulian = 2440588;

qint64 wallOf(const QDate& d, const QTime& t) {
    return (d.toJulianDay() - kEpochJulian) * kDayMs + t.msecsSinceStartOfDay();
}

bool digitsAt(QStringView s, qsizetype from, qsizetype count) {
    if (s.size() < from + count) return false;
    for (qsizetype i = from; i < from + count; ++i)
        if (!s.at(i).isDigit()) return false;
    return true;
}
// A digit's value; an ASCII one without Qt's character tables (a statement
// reads the time of every row it keeps).
int digitOf(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9' ? int(u - u'0') : c.digitValue();
}
int numberAt(QStringView s, qsizetype from, qsizetype count) {
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) n = n * 10 + digitOf(s.at(i));
    return n;
}

// Days from 1970-01-01 of a valid day of the Gregorian calendar (year 1 on),
// as QDate counts them, and whether the day is one: a statement reads the
// time of every row it keeps, so the plain local forms are read by
// arithmetic rather than through Qt's calendar.
bool isDay(int y, int m, int d) {
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kMonthDays[m - 1] + (m == 2 && leap ? 1 : 0);
}
qint64 daysOf(int y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// "yyyy-MM-dd", optionally followed by " " or "T" and "HH:mm", ":ss" and a
// fraction: the stored local forms, read into `wall`.
bool plainLocal(QStringView s, qint64& wall) {
    if (s.size() < 10 || !digitsAt(s, 0, 4) || s.at(4) != QLatin1Char('-') || !digitsAt(s, 5, 2) ||
        s.at(7) != QLatin1Char('-') || !digitsAt(s, 8, 2))
        return false;
    const int year = numberAt(s, 0, 4), month = numberAt(s, 5, 2), day = numberAt(s, 8, 2);
    if (!isDay(year, month, day)) return false;
    const qint64 days = daysOf(year, month, day);
    if (s.size() == 10) {
        wall = days * kDayMs;
        return true;
    }
    const QChar sep = s.at(10);
    if ((sep != QLatin1Char(' ') && sep != QLatin1Char('T')) || s.size() < 16 || !digitsAt(s, 11, 2) ||
        s.at(13) != QLatin1Char(':') || !digitsAt(s, 14, 2))
        return false;
    int sec = 0, ms = 0;
    qsizetype end = 16;
    if (s.size() > 16) {
        if (s.at(16) != QLatin1Char(':') || !digitsAt(s, 17, 2)) return false;
        sec = numberAt(s, 17, 2);
        end = 19;
        if (s.size() > 19 && s.at(19) == QLatin1Char('.')) {
            // Milliseconds: the fraction's first three digits count.
            static constexpr int kScale[] = {100, 10, 1};
            qsizetype i = 20;
            for (; i < s.size() && s.at(i).isDigit(); ++i)
                if (i < 23) ms += digitOf(s.at(i)) * kScale[i - 20];
            end = i;
        }
    }
    if (end != s.size()) return false;  // a zone or anything else: Qt's parser
    const int hour = numberAt(s, 11, 2), minute = numberAt(s, 14, 2);
    if (hour > 23 || minute > 59 || sec > 59) return false;
    wall = days * kDayMs + ((hour * 60 + minute) * 60 + sec) * 1000LL + ms;
    return true;
}

QDateTime zoned(const QString& s) {
    QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!d.isValid()) {
        QString t = s;
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        if (blank >= 0) t[blank] = QLatin1Char('T');
        d = QDateTime::fromString(t, Qt::ISODateWithMs);
    }
    if (d.isValid() && d.timeSpec() != Qt::LocalTime) d = d.toLocalTime();
    return d;
}

}  // namespace

namespace StoredWallTime {

std::optional<qint64> ms(QStringView stored) {
    // A stored time seldom has blanks about it: trimmed only when it has.
    const bool blank = !stored.isEmpty() && (stored.front().isSpace() || stored.back().isSpace());
    const QStringView s = blank ? stored.trimmed() : stored;
    if (s.isEmpty()) return std::nullopt;
    qint64 wall = 0;
    if (plainLocal(s, wall)) return wall;
    const QDateTime d = zoned(s.toString());
    if (!d.isValid()) return std::nullopt;
    return wallOf(d.date(), d.time());
}

}  // namespace StoredWallTime
