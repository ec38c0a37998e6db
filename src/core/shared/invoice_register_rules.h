#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <optional>

// The rules the sales registers (local store and company server) share:
// reading an invoice's created_at, the 24-hour edit window, the filter pass,
// the number search and the four steps through the working list. Each
// register keeps its own row type; the rules reach a row's fields through
// the small accessors they are given.
namespace InvoiceRegisterRules {

inline constexpr qint64 kEditWindowMinutes = 1440;

// created_at read as a local date-time (UTC marks converted); invalid when
// empty or unreadable ("2024-05-01T10:00:00", with ".zzz", "Z" or an offset,
// or "2024-05-01 10:00:00").
QDateTime readCreatedAt(const QString& createdAt);
// Whole minutes from created_at to now; none when created_at is unreadable.
std::optional<qint64> minutesSince(const QString& createdAt, const QDateTime& now);
// The same to now given in milliseconds since the epoch, read without a
// time-zone look-up of its own.
std::optional<qint64> minutesSince(const QString& createdAt, qint64 nowMSecs);
// 1440 whole minutes or more; an unreadable time is never past it.
bool pastEditWindow(const QString& createdAt, const QDateTime& now);
bool pastEditWindow(const QString& createdAt, qint64 nowMSecs);

struct Filters {
    std::optional<QDateTime> from;  // a picked day at 00:00
    std::optional<QDateTime> to;    // a picked day at 00:00; its whole day counts
    std::optional<QString> customer;
    std::optional<QString> payment;
    QString branch = QStringLiteral("all");

    bool anySet() const { return from || to || customer || payment || branch != QLatin1String("all"); }
};

// Strictly after `from`, strictly before the day after `to`; a date-less
// invoice fails as soon as either bound is set.
bool passesDates(const QDateTime& at, const Filters& f);

// created_at as local wall-clock milliseconds (the local date and time
// counted from 1970-01-01 00:00 as if it were UTC): one number per invoice,
// read once, compared without a time-zone look-up per comparison; the one
// reader of a stored time (StoredWallTime::ms, DocumentTime::wallMs). None
// when unreadable.
std::optional<qint64> wallMs(QStringView createdAt);
qint64 wallMs(const QDateTime& local);

// The date bounds of a filter pass as wall-clock milliseconds.
struct WallBounds {
    std::optional<qint64> from;   // exclusive
    std::optional<qint64> toEnd;  // exclusive: the day after `to`
    static WallBounds of(const Filters& f);
    bool any() const { return from || toEnd; }
    bool passes(const std::optional<qint64>& at) const {
        if (!any()) return true;
        if (!at) return false;
        return (!from || *at > *from) && (!toEnd || *at < *toEnd);
    }
};

// Whether two texts are the same: as views, one memory compare; Qt's
// QString == orders the two texts instead, several times the cost on a
// filter pass over a shop's whole history.
inline bool sameText(QStringView a, QStringView b) { return a == b; }

// The rows that pass every filter, highest number first. Accessors:
// datesOk(row) -> bool (the date bounds), customer(row), payment(row),
// branch(row) -> QString, number(row) -> qint64.
template <class Row, class DatesOk, class Customer, class Payment, class Branch, class Number>
QList<Row> filter(const QList<Row>& rows, const Filters& f, DatesOk datesOk, Customer customer, Payment payment,
                  Branch branch, Number number) {
    QList<Row> kept;
    const bool dated = f.from || f.to;
    const bool allBranches = f.branch == QLatin1String("all");
    for (const Row& row : rows) {
        if (dated && !datesOk(row)) continue;
        if (f.customer && !sameText(customer(row), *f.customer)) continue;
        if (f.payment && !sameText(payment(row), *f.payment)) continue;
        if (!allBranches && !sameText(branch(row), f.branch)) continue;
        kept.append(row);
    }
    std::stable_sort(kept.begin(), kept.end(), [&number](const Row& a, const Row& b) { return number(a) > number(b); });
    return kept;
}

// The number the text writes exactly in decimal ("12"; never " 12" or
// "012"); none otherwise.
std::optional<qint64> exactNumber(const QString& text);

// The rows whose number, written in decimal, is the text exactly ("12" finds
// 12, never 112 or 120), in their order; every row for an empty text.
template <class Row, class Number>
QList<Row> byNumber(const QList<Row>& rows, const QString& text, Number number) {
    if (text.isEmpty()) return rows;
    QList<Row> kept;
    for (const Row& row : rows)
        if (QString::number(number(row)) == text) kept.append(row);
    return kept;
}

// The working list runs newest first: "first" is the oldest (the last
// position), "last" the newest (position 0), "next" one position back and
// "previous" one further. None when the step goes nowhere.
enum class Step { First, Previous, Next, Last };
std::optional<int> step(Step s, int current, qsizetype size);

}  // namespace InvoiceRegisterRules
