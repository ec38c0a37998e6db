/*
 * Reads a year's accounting periods and creates its twelve monthly ones in a single transaction,
 * raising SqlRunner::Error when that cannot be opened or committed.
 */
#include "data/data_source/local/periods/local_periods_data.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"

#include <QDate>

QList<QVariantMap> LocalPeriodsData::getPeriodsByYear(int year) const {
    QSqlQuery q = SqlRunner::forwardQuery(
        SqliteService::db(),
        QStringLiteral("SELECT * FROM accounting_periods WHERE fiscal_year = ? ORDER BY period_number ASC"), {year});
    return SqlRunner::rows(q);
}

// Months count from 1 and the name list from 0, so month 1 takes entry 0.
QString LocalPeriodsData::periodName(int year, int month) {
    return LocalSeeds::periodMonthNames().value(month - 1) + QLatin1Char(' ') + QString::number(year);
}

void LocalPeriodsData::generateFiscalYearPeriods(int year) const {
    const QSqlDatabase db = SqliteService::db();
    UnitOfWork work(db);
    if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
    // The five placeholders are name, start, end, year and number, in the order run() binds them;
    // type and status are fixed in the text.
    SqlRunner::Batch insert(db, QStringLiteral("INSERT INTO accounting_periods (period_name, period_type, start_date, "
                                               "end_date, fiscal_year, period_number, status) "
                                               "VALUES (?, 'monthly', ?, ?, ?, ?, 'open')"));
    for (int m = 1; m <= 12; ++m) {
        const QDate first(year, m, 1);
        // The day before the next month's first day: 28 or 29 for February.
        const QDate last = first.addMonths(1).addDays(-1);
        // For December 2024, 2024-12-01 moves to 2025-01-01 and back to 2024-12-31. The month
        // doubles as period_number, which getPeriodsByYear sorts by.
        insert.run({periodName(year, m), first.toString(QStringLiteral("yyyy-MM-dd")),
                    last.toString(QStringLiteral("yyyy-MM-dd")), year, m});
    }
    if (!work.commit()) throw SqlRunner::Error(work.lastError());
}
