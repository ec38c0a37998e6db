#include "core/services/sqlite/monthly_totals.h"

#include "core/services/sqlite/schema_additions.h"
#include "core/services/sqlite/sql_runner.h"

#include <QList>

namespace MonthlyTotals {

namespace {

// The month a stored day counts in. date(x, '+0 days') gives back x only for
// a real calendar date (it carries 2024-02-30 over into March, and drops a
// time of day), so only those are grouped by month; any other text keeps a
// row of its own that no month key can meet ("#" sorts before every digit).
QString monthOf(const char* day) {
    return QStringLiteral("(CASE WHEN %1 = date(%1, '+0 days') THEN substr(%1, 1, 7) ELSE '#' || %1 END)")
        .arg(QLatin1String(day));
}

QString daily() { return QString::fromLatin1(SchemaAdditions::kDailyTotalsTable); }
QString monthly() { return QString::fromLatin1(kTable); }

// Adds daily row NEW to its month.
QString addDaySql() {
    return QStringLiteral(
               "INSERT INTO %1 (account_id, month, is_closing, debit, credit, line_count) "
               "VALUES (NEW.account_id, %2, NEW.is_closing, NEW.debit, NEW.credit, NEW.line_count) "
               "ON CONFLICT (account_id, month, is_closing) DO UPDATE SET debit = debit + excluded.debit, "
               "credit = credit + excluded.credit, line_count = line_count + excluded.line_count;")
        .arg(monthly(), monthOf("NEW.entry_date"));
}

// Takes daily row OLD back out of its month; a month left without lines goes.
QString removeDaySql() {
    return QStringLiteral(
               "UPDATE %1 SET debit = debit - OLD.debit, credit = credit - OLD.credit, "
               "line_count = line_count - OLD.line_count "
               "WHERE account_id = OLD.account_id AND month = %2 AND is_closing = OLD.is_closing; "
               "DELETE FROM %1 WHERE account_id = OLD.account_id AND month = %2 AND is_closing = OLD.is_closing "
               "AND line_count <= 0;")
        .arg(monthly(), monthOf("OLD.entry_date"));
}

struct Trigger {
    const char* name;
    QString body;  // everything after "CREATE TRIGGER name"
};

QList<Trigger> triggerList() {
    const QString on = daily();
    return {
        {"ext_trg_monthly_totals_day_insert", QStringLiteral("AFTER INSERT ON %1 BEGIN %2 END").arg(on, addDaySql())},
        {"ext_trg_monthly_totals_day_delete", QStringLiteral("AFTER DELETE ON %1 BEGIN %2 END").arg(on, removeDaySql())},
        {"ext_trg_monthly_totals_day_update",
         QStringLiteral("AFTER UPDATE ON %1 BEGIN %2 %3 END").arg(on, removeDaySql(), addDaySql())},
    };
}

// A calendar day given as "yyyy-MM-dd", years 0000 to 9999 as SQLite reads them.
struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
};

bool leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int lastDayOf(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

bool readDay(const QString& text, Day* out) {
    if (text.size() != 10 || text.at(4) != u'-' || text.at(7) != u'-') return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text.at(i) < u'0' || text.at(i) > u'9') return false;
    const Day d{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > lastDayOf(d.year, d.month)) return false;
    *out = d;
    return true;
}

QString monthKey(int index) {
    return QStringLiteral("%1-%2").arg(index / 12, 4, 10, QLatin1Char('0')).arg(index % 12 + 1, 2, 10, QLatin1Char('0'));
}

// The sums of one account range of `table` under `condition` (bound values
// follow in the statement's order), added or, with `minus`, taken away;
// account by account through the table's own key: the accounts stay the
// outer loop (CROSS JOIN), so each reads a range of its own rows in key
// order, whatever the planner would guess without statistics of the file.
QString partSql(const QString& table, const QString& condition, bool minus = false) {
    return QStringLiteral("SELECT b.id AS account_id, %3SUM(t.debit) AS d, %3SUM(t.credit) AS c FROM accounts b "
                          "CROSS JOIN %1 t ON t.account_id = b.id AND t.is_closing = 0 AND %2 GROUP BY b.id")
        .arg(table, condition, minus ? QStringLiteral("-") : QString());
}

}  // namespace

QStringList triggers() {
    QStringList out;
    for (const Trigger& t : triggerList()) out.append(QString::fromLatin1(t.name));
    return out;
}

QString fromDailySql() {
    return QStringLiteral("SELECT account_id, %2 AS month, is_closing, SUM(debit) AS debit, SUM(credit) AS credit, "
                          "SUM(line_count) AS line_count FROM %1 GROUP BY account_id, %2, is_closing")
        .arg(daily(), monthOf("entry_date"));
}

void rebuild(const QSqlDatabase& db) {
    SqlRunner::exec(db, QStringLiteral("DELETE FROM %1").arg(monthly()));
    SqlRunner::exec(db, QStringLiteral("INSERT INTO %1 (account_id, month, is_closing, debit, credit, line_count) %2")
                            .arg(monthly(), fromDailySql()));
}

void ensure(const QSqlDatabase& db) {
    bool stale = !SqlRunner::tableExists(db, monthly());
    SqlRunner::exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (account_id INTEGER NOT NULL, month TEXT NOT NULL, "
                                       "is_closing INTEGER NOT NULL, debit REAL NOT NULL DEFAULT 0, "
                                       "credit REAL NOT NULL DEFAULT 0, line_count INTEGER NOT NULL DEFAULT 0, "
                                       "PRIMARY KEY (account_id, month, is_closing)) WITHOUT ROWID")
                            .arg(monthly()));
    for (const Trigger& t : triggerList()) {
        if (SchemaAdditions::triggerExists(db, QString::fromLatin1(t.name))) continue;
        stale = true;
        SqlRunner::exec(db, QStringLiteral("CREATE TRIGGER %1 %2").arg(QLatin1String(t.name), t.body));
    }
    if (stale) rebuild(db);
}

QString periodMovementSql(const QString& startDate, const QString& endDate, QVariantList* values) {
    // A month the period cuts is read the cheaper way: its days inside the
    // period added, or the whole month taken with its days outside the
    // period taken away (a period that ends on the 30th of a 31-day month
    // reads one day, not thirty).
    Day s;
    Day e;
    const bool calendar = readDay(startDate, &s) && readDay(endDate, &e) && startDate <= endDate;
    const int startMonth = s.year * 12 + s.month - 1;
    const int endMonth = e.year * 12 + e.month - 1;
    const int startLast = calendar ? lastDayOf(s.year, s.month) : 0;
    const int endLast = calendar ? lastDayOf(e.year, e.month) : 0;
    bool trimStart = s.day - 1 < startLast - s.day + 1;  // the start's month whole, less its days before the start
    bool trimEnd = endLast - e.day < e.day;               // the end's month whole, less its days after the end
    if (calendar && startMonth == endMonth) {
        // One month: its days, or the month less the days on both sides.
        trimStart = trimEnd = (s.day - 1) + (endLast - e.day) + 1 < e.day - s.day + 1;
    }
    const int first = trimStart ? startMonth : startMonth + 1;
    const int last = trimEnd ? endMonth : endMonth - 1;
    if (!calendar || first > last) {
        values->append(startDate);
        values->append(endDate);
        return QStringLiteral("SELECT account_id, d AS period_debit, c AS period_credit FROM (%1)")
            .arg(partSql(daily(), QStringLiteral("t.entry_date >= ? AND t.entry_date <= ?")));
    }
    const QString firstMonth = monthKey(first);
    const QString lastMonth = monthKey(last);
    const QString firstDay = firstMonth + QStringLiteral("-01");
    const QString lastDay = lastMonth + QStringLiteral("-%1").arg(lastDayOf(last / 12, last % 12 + 1));
    // The months [firstDay, lastDay] as stored text: their calendar days are
    // their month rows, any other text between the same bounds its "#" rows.
    // Then the days from the start to firstDay and from lastDay to the end,
    // added where the period reaches past the months, taken away where the
    // months reach past the period.
    QStringList parts{partSql(monthly(), QStringLiteral("t.month >= ? AND t.month <= ?")),
                      partSql(monthly(), QStringLiteral("t.month >= ? AND t.month <= ?"))};
    *values << firstMonth << lastMonth << QStringLiteral("#") + firstDay << QStringLiteral("#") + lastDay;
    if (startDate < firstDay) {
        parts.append(partSql(daily(), QStringLiteral("t.entry_date >= ? AND t.entry_date < ?")));
        *values << startDate << firstDay;
    } else if (firstDay < startDate) {
        parts.append(partSql(daily(), QStringLiteral("t.entry_date >= ? AND t.entry_date < ?"), true));
        *values << firstDay << startDate;
    }
    if (lastDay < endDate) {
        parts.append(partSql(daily(), QStringLiteral("t.entry_date > ? AND t.entry_date <= ?")));
        *values << lastDay << endDate;
    } else if (endDate < lastDay) {
        parts.append(partSql(daily(), QStringLiteral("t.entry_date > ? AND t.entry_date <= ?"), true));
        *values << endDate << lastDay;
    }
    // Taking days away leaves a trace of the binary fractions (1e-14) where
    // an account moved only outside the period; the sums are rounded far
    // below a halala so that such an account reads 0, as summed directly.
    return QStringLiteral("SELECT account_id, round(SUM(d), 6) AS period_debit, round(SUM(c), 6) AS period_credit "
                          "FROM (%1) GROUP BY account_id")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

QString movementBeforeSql(const QSqlDatabase& db, const QString& day, const QString& accountIds, QVariantList* values) {
    const QString rows = QStringLiteral("SELECT t.account_id AS account_id, t.debit AS debit, t.credit AS credit FROM %1 t "
                                        "WHERE t.account_id IN (%2) AND %3");
    Day d;
    if (!readDay(day, &d) || !SqlRunner::tableExists(db, monthly())) {
        values->append(day);
        return rows.arg(daily(), accountIds, QStringLiteral("t.entry_date < ?"));
    }
    // Whole months before the day's month hold only calendar days before
    // it; a stored text that is no calendar day ("#" and the text, below
    // every month) counts where it sorts before the month's first day; the
    // month's own days before the day, whatever their text, from the days.
    const QString month = day.left(7);
    const QString firstDay = month + QStringLiteral("-01");
    *values << QStringLiteral("0") << month << QStringLiteral("#") + firstDay << firstDay << day;
    return QStringList{rows.arg(monthly(), accountIds, QStringLiteral("t.month >= ? AND t.month < ?")),
                       rows.arg(monthly(), accountIds, QStringLiteral("t.month < ?")),
                       rows.arg(daily(), accountIds, QStringLiteral("t.entry_date >= ? AND t.entry_date < ?"))}
        .join(QStringLiteral(" UNION ALL "));
}

}  // namespace MonthlyTotals
