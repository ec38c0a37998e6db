/*
 * Fills a report's period from keys that lie either on the report itself or in its nested "period"
 * map.
 */
#include "data/model/financial_reports/report_period.h"

#include "data/model/financial_reports/report_fields.h"

using namespace ReportFields;

ReportPeriod ReportPeriod::fromJson(const QVariantMap& report) {
    return {textAt(report, "from_date"), textAt(report, "to_date"), countAt(report, "period_days")};
}

ReportPeriod ReportPeriod::fromPeriodMap(const QVariantMap& report) {
    // Without a "period" map this is empty, which leaves both dates empty and the days "0".
    const QVariantMap period = mapAt(report, "period");
    return {textAt(period, "from_date"), textAt(period, "to_date"), countAt(period, "period_days")};
}
