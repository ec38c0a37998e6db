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
int numberAt(QStringView s, qsizetype from, qsizetype count) {
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) n = n * 10 + s.at(i).digitValue();
    return n;
}

// "yyyy-MM-dd", optionally followed by " " or "T" and "HH:mm", ":ss" and a
// fraction: the stored local forms.
std::optional<qint64> plainLocal(QStringView s) {
    if (s.size() < 10 || !digitsAt(s, 0, 4) || s.at(4) != QLatin1Char('-') || !digitsAt(s, 5, 2) ||
        s.at(7) != QLatin1Char('-') || !digitsAt(s, 8, 2))
        return std::nullopt;
    const QDate d(numberAt(s, 0, 4), numberAt(s, 5, 2), numberAt(s, 8, 2));
    if (!d.isValid()) return std::nullopt;
    if (s.size() == 10) return wallOf(d, QTime(0, 0));
    const QChar sep = s.at(10);
    if ((sep != QLatin1Char(' ') && sep != QLatin1Char('T')) || s.size() < 16 || !digitsAt(s, 11, 2) ||
        s.at(13) != QLatin1Char(':') || !digitsAt(s, 14, 2))
        return std::nullopt;
    int sec = 0, ms = 0;
    qsizetype end = 16;
    if (s.size() > 16) {
        if (s.at(16) != QLatin1Char(':') || !digitsAt(s, 17, 2)) return std::nullopt;
        sec = numberAt(s, 17, 2);
        end = 19;
        if (s.size() > 19 && s.at(19) == QLatin1Char('.')) {
            qsizetype i = 20;
            int scale = 100;
            while (i < s.size() && s.at(i).isDigit()) {
                ms += s.at(i).digitValue() * scale;
                scale /= 10;
                ++i;
            }
            end = i;
        }
    }
    if (end != s.size()) return std::nullopt;  // a zone or anything else: Qt's parser
    const QTime t(numberAt(s, 11, 2), numberAt(s, 14, 2), sec, ms);
    if (!t.isValid()) return std::nullopt;
    return wallOf(d, t);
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
    const QStringView s = stored.trimmed();
    if (s.isEmpty()) return std::nullopt;
    if (const auto plain = plainLocal(s)) return plain;
    const QDateTime d = zoned(s.toString());
    if (!d.isValid()) return std::nullopt;
    return wallOf(d.date(), d.time());
}

}  // namespace StoredWallTime
