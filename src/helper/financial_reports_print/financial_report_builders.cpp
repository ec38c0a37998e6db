#include "helper/financial_reports_print/financial_report_builders.h"

#include "core/localization/my_translation.h"

namespace FinancialReportBuilders {

Builder builderOf(const QString& kind) {
    // One entry per report kind that has its document, e.g.
    //   if (kind == QLatin1String("sales")) return &SalesReportDocument::build;
    // The thirteen kinds: profit_loss, sales, purchases, expenses, salaries,
    // cash_flow, inventory, top_selling, customers, suppliers, returns, tax,
    // employee_performance.
    Q_UNUSED(kind);
    return {};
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
