/*
 * Builds a cash flow statement from a map whose three activities and summary must be records, or
 * the read is refused. Net income and the period are read leniently, and each activity becomes a
 * total with its remaining figures as lines.
 */
#include "data/model/cash_flow_statement.h"

#include "core/functions/json_read.h"

namespace {

QVariantMap cashFlowRecordOrThrow(const QVariantMap& data, const QString& key) {
    const std::optional<QVariantMap> record = ReportFigures::asRecord(data.value(key));
    if (!record) throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not a keyed record").arg(key));
    return *record;
}

// An empty record gives no section at all, which keeps it distinct from a section whose total is
// 0.
std::optional<CashFlowSection> cashFlowSectionOf(const QVariantMap& record) {
    if (record.isEmpty()) return std::nullopt;
    const QString totalKey = QStringLiteral("total");
    const QString netCashKey = QStringLiteral("net_cash");
    CashFlowSection section;
    // The presence of "total" decides, not its value: with both keys "net_cash" is ignored, even
    // if "total" is null.
    section.total = JsonRead::safeDouble(record.contains(totalKey) ? record.value(totalKey) : record.value(netCashKey));
    // Both total keys are left out, so neither appears again among the lines.
    section.lines = ReportFigures::figuresOf(record, {totalKey, netCashKey});
    return section;
}

}  // namespace

CashFlowStatement CashFlowStatement::fromJson(const QVariantMap& data) {
    // All four required records are fetched before anything is built, so a bad one throws without
    // a partial statement.
    const QVariantMap operating = cashFlowRecordOrThrow(data, QStringLiteral("operating_activities"));
    const QVariantMap investing = cashFlowRecordOrThrow(data, QStringLiteral("investing_activities"));
    const QVariantMap financing = cashFlowRecordOrThrow(data, QStringLiteral("financing_activities"));
    const QVariantMap summary = cashFlowRecordOrThrow(data, QStringLiteral("summary"));
    CashFlowStatement s;
    s.netIncome = JsonRead::safeDouble(data.value(QStringLiteral("net_income")));
    if (const std::optional<QVariantMap> period = ReportFigures::asRecord(data.value(QStringLiteral("period")))) {
        s.periodStart = ReportFigures::plainText(period->value(QStringLiteral("start")));
        s.periodEnd = ReportFigures::plainText(period->value(QStringLiteral("end")));
    }
    s.operating = cashFlowSectionOf(operating);
    s.investing = cashFlowSectionOf(investing);
    s.financing = cashFlowSectionOf(financing);
    s.summary = ReportFigures::figuresOf(summary);
    return s;
}
