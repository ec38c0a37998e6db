#include "documents/financial_reports_print/financial_report_builders.h"

#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "documents/print/print_format.h"
#include "documents/financial_reports_print/financial_report_docs.h"

#include <QHash>

namespace FinancialReportBuilders {

namespace {

// A document on its record: the report is read into the record once, here.
template <typename Report, Print::Blocks (*paper)(const Report&, const Print::PrintFont&, const QImage&)>
Print::Blocks onRecord(const QVariantMap& m, const Print::PrintFont& font, const QImage& currency) {
    return paper(Report::fromJson(m), font, currency);
}

}  // namespace

Builder builderOf(const QString& kind) {
    using namespace FinancialReportDocs;
    static const QHash<QString, Builder> builders = {
        {QStringLiteral("profit_loss"), &onRecord<ProfitLossReport, &profitLoss>},
        {QStringLiteral("sales"), &onRecord<SalesReport, &sales>},
        {QStringLiteral("purchases"), &onRecord<PurchasesReport, &purchases>},
        {QStringLiteral("returns"), &onRecord<ReturnsReport, &returns>},
        {QStringLiteral("employee_performance"), &onRecord<EmployeePerformanceReport, &employeePerformance>},
        {QStringLiteral("tax"), &onRecord<TaxReport, &tax>},
        {QStringLiteral("suppliers"), &onRecord<SuppliersReport, &suppliers>},
        {QStringLiteral("customers"), &onRecord<CustomersReport, &customers>},
        {QStringLiteral("top_selling"), &onRecord<TopSellingReport, &topSelling>},
        {QStringLiteral("inventory"), &onRecord<InventoryValuationReport, &inventory>},
        {QStringLiteral("cash_flow"), &onRecord<CashFlowReport, &cashFlow>},
        // The salaries document prints its amounts without the currency symbol.
        {QStringLiteral("salaries"),
         [](const QVariantMap& m, const Print::PrintFont& font, const QImage&) {
             return FinancialReportDocs::salaries(SalariesReport::fromJson(m), font);
         }},
        {QStringLiteral("expenses"), &onRecord<ExpensesReport, &expenses>},
    };
    return builders.value(kind);
}

Print::Blocks notAvailable() {
    return {Print::text(txt(QStringLiteral("1014")), {.size = 12})};
}

Print::Blocks buildReportContent(const QString& kind, const QVariantMap& report, const Print::PrintFont& font,
                                 const QImage& currencySymbol) {
    const Builder builder = builderOf(kind);
    if (!builder) return notAvailable();
    try {
        return builder(report, font, currencySymbol);
    } catch (const JsonRead::RecordReadError& e) {
        // A report that cannot be read cannot be printed.
        throw PrintError(e.message());
    }
}

}  // namespace FinancialReportBuilders
