#include "data/domain/document_time/document_time.h"

#include "core/services/sqlite/document_day_sql.h"
#include "core/services/sqlite/schema_additions_aging.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <limits>

namespace {

constexpr qint64 kDayMs = 86400000;
// QDate::toJulianDay() of 1970-01-01.
constexpr qint64 kEpochJulian = 2440588;

qint64 wallOf(const QDate& d, const QTime& t) {
    return (d.toJulianDay() - kEpochJulian) * kDayMs + t.msecsSinceStartOfDay();
}

// Whole days from 1970-01-01 of a wall time, rounded down.
qint64 daysOf(qint64 wall) { return wall >= 0 ? wall / kDayMs : -((-wall + kDayMs - 1) / kDayMs); }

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

namespace DocumentTime {

std::optional<qint64> wallMs(QStringView stored) {
    const QStringView s = stored.trimmed();
    if (s.isEmpty()) return std::nullopt;
    if (const auto plain = plainLocal(s)) return plain;
    const QDateTime d = zoned(s.toString());
    if (!d.isValid()) return std::nullopt;
    return wallOf(d.date(), d.time());
}

QDateTime read(const QString& stored) {
    const std::optional<qint64> wall = wallMs(stored);
    if (!wall) return {};
    const qint64 day = daysOf(*wall);
    return QDateTime(QDate::fromJulianDay(day + kEpochJulian), QTime::fromMSecsSinceStartOfDay(int(*wall - day * kDayMs)));
}

QString text(const QDateTime& at) { return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString(); }

QString textOfWall(qint64 wall) {
    const qint64 day = daysOf(wall);
    const QDate d = QDate::fromJulianDay(day + kEpochJulian);
    const int minutes = int(wall - day * kDayMs) / 60000;
    QString out(16, Qt::Uninitialized);
    QChar* c = out.data();
    const auto two = [&c](int v) {
        *c++ = QLatin1Char(char('0' + v / 10 % 10));
        *c++ = QLatin1Char(char('0' + v % 10));
    };
    two(d.year() / 100);
    two(d.year() % 100);
    *c++ = QLatin1Char('-');
    two(d.month());
    *c++ = QLatin1Char('-');
    two(d.day());
    *c++ = QLatin1Char(' ');
    two(minutes / 60);
    *c++ = QLatin1Char(':');
    two(minutes % 60);
    return out;
}

QString text(const QString& stored) {
    const std::optional<qint64> wall = wallMs(stored);
    return wall ? textOfWall(*wall) : stored;
}

QDate day(QStringView stored) {
    const std::optional<qint64> wall = wallMs(stored);
    if (!wall) return {};
    const qint64 d = daysOf(*wall);
    return QDate::fromJulianDay(d + kEpochJulian);
}

bool inDays(QStringView stored, const QDate& from, const QDate& to) {
    const QDate d = day(stored);
    if (!d.isValid()) return false;
    return (!from.isValid() || d >= from) && (!to.isValid() || d <= to);
}

QString daySql(const QString& column) { return DocumentDaySql::of(column); }

QString inDaysSql(const QString& column) {
    // A text from the day after `from` up to `to` is on a day of the range
    // whatever its zone, and is taken by the text alone; only the days at
    // either end and the day beside each are read for their shop's day.
    return QStringLiteral("(%1 >= ? AND %1 < ? AND (%1 >= ? AND %1 < ? OR date(%2) BETWEEN ? AND ?))")
        .arg(column, DocumentDaySql::of(column));
}

QVariantList daysValues(const QDate& from, const QDate& to) {
    // An absent end holds nothing on its side: "" is below every stored
    // text, "~" above every one (each starts with a digit).
    const QString day = QStringLiteral("yyyy-MM-dd");
    const QString low = QString(), high = QStringLiteral("~");
    return {from.isValid() ? from.addDays(-1).toString(day) : low, to.isValid() ? to.addDays(2).toString(day) : high,
            from.isValid() ? from.addDays(1).toString(day) : low,  to.isValid() ? to.toString(day) : high,
            from.isValid() ? from.toString(day) : low,             to.isValid() ? to.toString(day) : high};
}

QVariantList daysValues(const QString& from, const QString& to) {
    return daysValues(QDate::fromString(from, QStringLiteral("yyyy-MM-dd")),
                      QDate::fromString(to, QStringLiteral("yyyy-MM-dd")));
}

void appendInDays(QStringList& where, QVariantList& values, const QString& column, const QDate& from, const QDate& to) {
    if (from.isValid() && to.isValid()) {
        where << inDaysSql(column);
        values << daysValues(from, to);
        return;
    }
    // One end only: every row on the open side is read for its day, so that
    // a text that is no time is on no day.
    const QString day = QStringLiteral("yyyy-MM-dd");
    const QString shopDay = DocumentDaySql::of(column);
    if (from.isValid()) {
        where << QStringLiteral("%1 >= ? AND date(%2) >= ?").arg(column, shopDay);
        values << from.addDays(-1).toString(day) << from.toString(day);
    }
    if (to.isValid()) {
        where << QStringLiteral("%1 < ? AND date(%2) <= ?").arg(column, shopDay);
        values << to.addDays(2).toString(day) << to.toString(day);
    }
}

QString wallText(QStringView stored) {
    const std::optional<qint64> wall = wallMs(stored);
    return wall ? wallTextOfWall(*wall) : QString();
}

QString wallTextOfWall(qint64 wall) {
    const qint64 day = daysOf(wall);
    return QDateTime(QDate::fromJulianDay(day + kEpochJulian), QTime::fromMSecsSinceStartOfDay(int(wall - day * kDayMs)))
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QVariantList windowValues(const QString& start, const QString& end) {
    const std::optional<qint64> s = wallMs(start), e = wallMs(end);
    const QString day = QStringLiteral("yyyy-MM-dd");
    const auto dayOf = [](qint64 wall) { return QDate::fromJulianDay(daysOf(wall) + kEpochJulian); };
    return {s ? dayOf(*s).addDays(-1).toString(day) : QString(), e ? dayOf(*e).addDays(2).toString(day) : QStringLiteral("~"),
            s ? QVariant(*s) : QVariant(std::numeric_limits<qint64>::min()),
            e ? QVariant(*e) : QVariant(std::numeric_limits<qint64>::max())};
}

QString hourSql(const QString& column) { return DocumentDaySql::hourOf(column); }

QString partyPaymentSql(const QString& payment, const QString& voucher) {
    return CreditDocumentsSql::paymentTime(payment, voucher);
}

QString partyPaymentsFrom(bool customer) { return CreditDocumentsSql::paymentsFrom(customer); }

}  // namespace DocumentTime
