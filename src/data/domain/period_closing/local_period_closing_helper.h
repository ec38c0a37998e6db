#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The local closing engine. A close moves every revenue and expense amount
// of a period (from the daily totals of its posted entries, "period_closing"
// entries left out) to retained earnings with one posted entry of reference
// type "period_closing", written through the posting core inside the
// engine's own unit of work; a reopen moves the balances back and marks that
// entry reversed; a lock makes a closed period final.
//
// close/reopen/lock never throw: they answer {success, message} and write
// nothing on a failure. The reads throw SqlRunner::Error / PostingError.
//
// Each account is closed by exactly what it holds; a contra balance goes in
// the other column, so no line is negative. Kill points "entry", "lines",
// "balances", "before_commit" (kill child close_period, reopen_period).
class LocalPeriodClosingHelper {
public:
    // {success, netIncome, totalRevenue, totalExpense, journalEntryId, retainedId}.
    static QVariantMap closePeriod(qint64 periodId);
    static QVariantMap reopenPeriod(qint64 periodId, const QString& reason);
    static QVariantMap lockPeriod(qint64 periodId);

    // Empty when the period does not exist; else period, revenues, expenses
    // (code, name_ar, total > 0 by code), total_revenue, total_expenses,
    // net_income, entries_count, total_movements.
    static QVariantMap getPeriodSummary(qint64 periodId);
    // One map per period of the year by period_number: id, period_name,
    // period_number, start_date, end_date, status, total_revenue,
    // total_expenses, entries_count.
    static QList<QVariantMap> getFiscalYearSummary(int fiscalYear);
    // The period's log rows, newest first.
    static QList<QVariantMap> getClosingLog(qint64 periodId);

    // 3200, else 3100, else the first active leaf equity account by code.
    static std::optional<qint64> _getRetainedEarningsId(const QSqlDatabase& db);

};
