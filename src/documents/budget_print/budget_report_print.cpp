/*
 * Prints a budget report from local or online company data. Both entry points gather the title,
 * company name and logo in their own way, then meet in buildAndOutput, which loads the font, adds
 * the currency image and starts the printing. The local path reads its data directly, while the
 * online path goes through two nested callbacks. Done is handed down to the last step and runs
 * after a failure as well.
 */
#include "documents/budget_print/budget_report_print.h"

#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "dynamic_currency_image/load_dynamic_currency_image.h"
#include "documents/budget_print/budget_report_document.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/report_docs/local_advanced_print_helper.h"
#include "documents/report_docs/online_advanced_print_helper.h"
#include "documents/print/print_format.h"
#include "documents/print/print_helper.h"

#include <QImage>

namespace {

// The console gets the bare reason, the dialog the full sentence from failureText.
void reportBudgetFailure(bool online, const QString& why) {
    Console::print(QStringLiteral("❌ خطأ في طباعة الموازنة: ") + why);
    CustomDefaultDialogs::error(Print::arEn(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                BudgetReportPrint::failureText(online, why));
}

void buildAndOutput(bool online, const ReportPrintRequest& request, const QString& companyName, const QImage& logo,
                    std::function<void()> done) {
    Print::PrintFont font;
    try {
        // Without the font nothing can be laid out, so this ends the job; done still runs, since
        // the output's callback will not.
        font = PrintHelper::loadArabicFont();
    } catch (const PrintError& e) {
        reportBudgetFailure(online, e.message());
        if (done) done();
        return;
    }
    ReportExtras extras = request.extras;
    const QImage currency = QImage::fromData(loadDynamicCurrencyImage());
    // Data that does not decode to an image gives a null one; the request's own extras then stay
    // as they were.
    if (!currency.isNull()) extras.currencyImage = currency;
    // Success shows no message from here; the callback reports only a failure and then runs done.
    PrintHelper::generateAndPrint(request.body, companyName, request.fileName, logo, request.title, font,
                                  [online, done](const PrintOutcome& outcome) {
                                      if (!outcome.ok) reportBudgetFailure(online, outcome.error);
                                      if (done) done();
                                  },
                                  extras);
}

}  // namespace

namespace BudgetReportPrint {

// The Arabic wording is the same for both sources; only the English one differs.
QString failureText(bool online, const QString& why) {
    return Print::arEn(QStringLiteral("فشل طباعة الموازنة: "),
                       online ? QStringLiteral("Failed to print budget: ") : QStringLiteral("Budget print failed: ")) +
           why;
}

void printLocal(const std::optional<BudgetModel>& budget, const QList<BudgetAnalysisLine>& lines, const QString& period,
                const BudgetTotals& totals, std::function<void()> done) {
    const std::optional<CompanyInfoModel> info = LocalCompanyInfoData::readableCompanyRecord();
    // Without a logo the budget prints all the same, its place left empty.
    const QImage logo = LocalAdvancedPrintHelper::_loadLogo(info);
    // Without a company record the name is empty and the report still prints.
    const QString company =
        info ? info->paperName() : QString();
    buildAndOutput(false,
                   BudgetReportDocument::request(budget, lines, period, totals,
                                                 BudgetReportDocument::title(budget, period, false, std::nullopt)),
                   company, logo, std::move(done));
}

void printOnline(const std::optional<QString>& branchName, const std::optional<BudgetModel>& budget,
                 const QList<BudgetAnalysisLine>& lines, const QString& period, const BudgetTotals& totals,
                 std::function<void()> done) {
    // Built before loading starts, because the parameters are references that may be gone when the
    // callbacks run. The lambdas below therefore copy the request and done.
    const ReportPrintRequest request =
        BudgetReportDocument::request(budget, lines, period, totals, BudgetReportDocument::title(budget, period, true, branchName));
    // The order matters: the company name is read in the innermost callback, after the company
    // data has been loaded.
    OnlineAdvancedPrintHelper::loadCompanyInfo([request, done] {
        OnlineAdvancedPrintHelper::_loadLogo([request, done](const QImage& logo) {
            buildAndOutput(true, request, OnlineAdvancedPrintHelper::_companyName(), logo, done);
        });
    });
}

}  // namespace BudgetReportPrint
