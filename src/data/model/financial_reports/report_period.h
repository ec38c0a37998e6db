#pragma once

#include <QString>
#include <QVariantMap>

// The period a financial report covers, as its period line prints it.
struct ReportPeriod {
    QString fromDate;
    QString toDate;
    QString days;  // the report's "period_days" as written; "0" without it

    // The report's own "from_date", "to_date" and "period_days".
    static ReportPeriod fromJson(const QVariantMap& report);
    // The dates of the report's "period" map (which must be a map when given).
    static ReportPeriod fromPeriodMap(const QVariantMap& report);
};
