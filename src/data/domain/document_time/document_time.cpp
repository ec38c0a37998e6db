#include "data/domain/document_time/document_time.h"

#include "core/services/sqlite/document_day_sql.h"
#include "core/services/sqlite/schema_additions_aging.h"
#include "core/shared/stored_wall_time.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <limits>

namespace {

constexpr qint64 kDayMs = 86400000;
// QDate::toJulianDay() of 1970-01-01.
constexpr qint64 kEpochJulian = 2440588;


// Whole days from 1970-01-01 of a wall time, rounded down.
qint64 daysOf(qint64 wall) { return wall >= 0 ? wall / kDayMs : -((-wall + kDayMs - 1) / kDayMs); }

}  // namespace

namespace DocumentTime {

std::optional<qint64> wallMs(QStringView stored) { return StoredWallTime::ms(stored); }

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
    // either end and the day beside each are read for their shop's day. The
    // upper bound is `< +?`, as in inWindowSql: a bare `column < ?` makes
    // SQLite prepare a returns statement again at every new value.
    return QStringLiteral("(%1 >= ? AND %1 < +? AND (%1 >= ? AND %1 < ? OR date(%2) BETWEEN ? AND ?))")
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

QString untilDaySql(const QString& column) {
    // The upper bound as in inDaysSql, so a returns statement is prepared once.
    return QStringLiteral("(%1 < +? AND (%1 < ? OR date(%2) <= ?))").arg(column, DocumentDaySql::of(column));
}

QVariantList untilDayValues(const QDate& to) {
    // "~" is above every stored time (each starts with a digit).
    if (!to.isValid()) return {QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~")};
    const QString day = QStringLiteral("yyyy-MM-dd");
    return {to.addDays(2).toString(day), to.toString(day), to.toString(day)};
}

QVariantList untilDayValues(const QString& to) { return untilDayValues(QDate::fromString(to, QStringLiteral("yyyy-MM-dd"))); }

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
        where << QStringLiteral("%1 < +? AND date(%2) <= ?").arg(column, shopDay);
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

QVariant beforeValue(const QString& before) {
    const std::optional<qint64> b = wallMs(before);
    return b ? QDate::fromJulianDay(daysOf(*b) + kEpochJulian).addDays(2).toString(QStringLiteral("yyyy-MM-dd"))
             : QStringLiteral("~");
}

QString hourSql(const QString& column) { return DocumentDaySql::hourOf(column); }

QString partyPaymentSql(const QString& payment, const QString& voucher) {
    return CreditDocumentsSql::paymentTime(payment, voucher);
}

QString partyPaymentsFrom(bool customer) { return CreditDocumentsSql::paymentsFrom(customer); }

}  // namespace DocumentTime
