#include "data/model/cost_center_figures.h"

#include "core/functions/json_read.h"
#include "data/model/report_figures.h"

namespace {

template <class T>
QList<T> readEach(const QList<QVariantMap>& rows) {
    QList<T> out;
    out.reserve(rows.size());
    for (const QVariantMap& row : rows) out.append(T::fromJson(row));
    return out;
}

QString textAt(const QVariantMap& row, const char* key) { return ReportFigures::plainText(row.value(QLatin1String(key))); }
double amountAt(const QVariantMap& row, const char* key) { return JsonRead::safeDouble(row.value(QLatin1String(key))); }

}  // namespace

CostCenterAccountLine CostCenterAccountLine::fromJson(const QVariantMap& row) {
    return {textAt(row, "code"), textAt(row, "name_ar"), amountAt(row, "total_debit"), amountAt(row, "total_credit")};
}

CostCenterJournalLine CostCenterJournalLine::fromJson(const QVariantMap& row) {
    return {textAt(row, "entry_date"), textAt(row, "description"), amountAt(row, "debit"), amountAt(row, "credit")};
}

CostCenterPerformanceRow CostCenterPerformanceRow::fromJson(const QVariantMap& row) {
    return {textAt(row, "code"), textAt(row, "name_ar"), amountAt(row, "total_revenue"), amountAt(row, "total_expenses"),
            amountAt(row, "net_income")};
}

namespace CostCenterRows {

QList<CostCenterAccountLine> accountLines(const QList<QVariantMap>& rows) { return readEach<CostCenterAccountLine>(rows); }
QList<CostCenterJournalLine> journalLines(const QList<QVariantMap>& rows) { return readEach<CostCenterJournalLine>(rows); }
QList<CostCenterPerformanceRow> performanceRows(const QList<QVariantMap>& rows) {
    return readEach<CostCenterPerformanceRow>(rows);
}

}  // namespace CostCenterRows
