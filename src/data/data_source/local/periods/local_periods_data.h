#pragma once

#include <QList>
#include <QVariantMap>

// The accounting periods of the local database. Reads and the generation
// throw SqlRunner::Error when the database refuses.
class LocalPeriodsData {
public:
    // The year's rows of accounting_periods by period_number, every column.
    QList<QVariantMap> getPeriodsByYear(int year) const;
    // The twelve monthly periods of the year, "open", in one transaction:
    // all or nothing. Nothing here checks for periods already there.
    void generateFiscalYearPeriods(int year) const;
    // Month m of year y as a row's values: name, start and last day.
    static QString periodName(int year, int month);
};
