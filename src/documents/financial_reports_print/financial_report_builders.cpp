#include "documents/financial_reports_print/financial_report_builders.h"

#include "core/localization/my_translation.h"
#include "documents/financial_reports_print/financial_report_docs.h"

#include <QHash>

namespace FinancialReportBuilders {

Builder builderOf(const QString& kind) {
    using namespace FinancialReportDocs;
    static const QHash<QString, Builder> builders = {
        {QStringLiteral("profit_loss"), &profitLoss},
        {QStringLiteral("sales"), &sales},
        {QStringLiteral("purchases"), &purchases},
        {QStringLiteral("returns"), &returns},
        {QStringLiteral("employee_performance"), &employeePerformance},
        {QStringLiteral("tax"), &tax},
        {QStringLiteral("suppliers"), &suppliers},
        {QStringLiteral("customers"), &customers},
        {QStringLiteral("top_selling"), &topSelling},
        {QStringLiteral("inventory"), &inventory},
        {QStringLiteral("cash_flow"), &cashFlow},
        // The salaries document prints its amounts without the currency symbol.
        {QStringLiteral("salaries"),
         [](const QVariantMap& m, const Print::PrintFont& font, const QImage&) { return FinancialReportDocs::salaries(m, font); }},
        {QStringLiteral("expenses"), &expenses},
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
    return builder(report, font, currencySymbol);
}

}  // namespace FinancialReportBuilders
