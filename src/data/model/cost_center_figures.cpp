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

QList<QVariantMap> CostCenterReport::rowsOf(const QVariant& value) {
    QList<QVariantMap> out;
    if (!JsonRead::isList(value)) return out;
    const QVariantList list = value.toList();
    out.reserve(list.size());
    for (const QVariant& v : list) {
        if (v.typeId() != QMetaType::QVariantMap)
            throw JsonRead::RecordReadError(QStringLiteral("a report row is not a map"));
        out.append(v.toMap());
    }
    return out;
}

CostCenterReport CostCenterReport::read(const QVariantMap& report) {
    CostCenterReport r;
    r.revenues = rowsOf(report.value(QStringLiteral("revenues")));
    r.expenses = rowsOf(report.value(QStringLiteral("expenses")));
    r.transactions = rowsOf(report.value(QStringLiteral("transactions")));
    r.figures.revenues = CostCenterRows::accountLines(r.revenues);
    r.figures.expenses = CostCenterRows::accountLines(r.expenses);
    r.figures.transactions = CostCenterRows::journalLines(r.transactions);
    r.figures.totalRevenue = JsonRead::safeDouble(report.value(QStringLiteral("total_revenue")));
    r.figures.totalExpenses = JsonRead::safeDouble(report.value(QStringLiteral("total_expenses")));
    r.figures.netIncome = JsonRead::safeDouble(report.value(QStringLiteral("net_income")));
    return r;
}
