#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Per-account monthly totals of the posted journal, kept beside the daily
// totals (SchemaAdditions::kDailyTotalsTable) so that a period of years reads
// one row per account and month instead of one per account and day.
//
// One row per account, month and closing flag with the sums of the daily
// rows of that month (debit, credit, line_count). Triggers on the daily
// totals keep it in step, so every journal write that moves the daily totals
// moves these in the same statement and transaction. A day that is a real
// calendar date "yyyy-MM-dd" counts in its month ("yyyy-MM"); any other
// stored text keeps a row of its own, keyed "#" followed by the text, so a
// period still counts it exactly as a comparison of the stored text would.
namespace MonthlyTotals {

inline constexpr const char* kTable = "ext_account_monthly_totals";

// The names of the triggers that keep it.
QStringList triggers();

// The grouping of the daily totals the table must equal, in its column
// order (account_id, month, is_closing, debit, credit, line_count).
QString fromDailySql();

// Inside the caller's transaction: makes the table and its triggers where
// missing, and fills it afresh from the daily totals when the table or one
// of its triggers was missing (daily writes may have gone by uncounted).
// Throws SqlRunner::Error.
void ensure(const QSqlDatabase& db);

// Empties the table and fills it again from the daily totals. Throws SqlRunner::Error.
void rebuild(const QSqlDatabase& db);

// A SELECT of (account_id, period_debit, period_credit), one row per account
// with posted movement between the two stored dates
// (both included, compared as stored text), period closings left out. Whole
// months come from this table, the days of the months the period cuts from
// the daily totals; `values` receives the statement's bound values in order.
QString periodMovementSql(const QString& startDate, const QString& endDate, QVariantList* values);

// A SELECT of (account_id, debit, credit): the posted movement, closings
// included, of the accounts `accountIds` (a SELECT of ids) dated before the
// stored day `day` (compared as stored text), in several rows per account
// for the caller to sum. The months before the day's month come from this
// table, that month's days before the day from the daily totals, so an
// opening balance reads a row per month, not per day of the whole history.
// A file without this table (read-only, made before it) reads the daily
// totals alone. `values` receives the statement's bound values in order.
QString movementBeforeSql(const QSqlDatabase& db, const QString& day, const QString& accountIds, QVariantList* values);

}  // namespace MonthlyTotals
