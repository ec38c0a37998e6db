/*
 * Picks the record type for a report kind and reads the answer map into it, so a caller gets one
 * variant whatever the kind. A table maps each kind's name to a reader of one shared signature;
 * the reader calls the record's own fromJson, and whatever that throws passes straight through.
 */
#include "data/model/financial_reports/financial_report.h"

#include <QHash>


namespace FinancialReports {

namespace {

template <typename Report>
FinancialReport read(const QVariantMap& json) {
    return Report::fromJson(json);
}

}  // namespace

FinancialReport fromJson(const QString& kind, const QVariantMap& json) {
    using Reader = FinancialReport (*)(const QVariantMap&);
    static const QHash<QString, Reader> readers = {
        {QStringLiteral("profit_loss"), &read<ProfitLossReport>},
        {QStringLiteral("sales"), &read<SalesReport>},
        {QStringLiteral("purchases"), &read<PurchasesReport>},
        {QStringLiteral("expenses"), &read<ExpensesFinancialReport>},
        {QStringLiteral("salaries"), &read<SalariesFinancialReport>},
        {QStringLiteral("cash_flow"), &read<CashFlowReport>},
        {QStringLiteral("inventory"), &read<InventoryValuationReport>},
        {QStringLiteral("top_selling"), &read<TopSellingReport>},
        {QStringLiteral("customers"), &read<CustomersReport>},
        {QStringLiteral("suppliers"), &read<SuppliersReport>},
        {QStringLiteral("returns"), &read<ReturnsReport>},
        {QStringLiteral("tax"), &read<TaxReport>},
        {QStringLiteral("employee_performance"), &read<EmployeePerformanceReport>},
    };
    // value() gives a null pointer for a name not in the table, and names match case-sensitively:
    // "sales" yields a SalesReport, "Sales" the empty monostate.
    const Reader reader = readers.value(kind);
    return reader ? reader(json) : FinancialReport{};
}

}  // namespace FinancialReports
