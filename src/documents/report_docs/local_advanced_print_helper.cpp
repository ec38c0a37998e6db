/*
 * Prints a report with the company name and logo read on this machine, then leaves the rest to
 * ReportBackgroundBuild.
 */
#include "documents/report_docs/local_advanced_print_helper.h"

#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "documents/print/print_format.h"
#include "documents/report_docs/report_background_build.h"

QImage LocalAdvancedPrintHelper::_loadLogo(const std::optional<CompanyInfoModel>& company) {
    // A missing record and a record without a logo both become an empty path, so the lookup has a
    // single case for "no logo".
    return LocalCompanyInfoData::logoOf(company ? company->logo.value_or(QString()) : QString());
}

void LocalAdvancedPrintHelper::printReport(const ReportPrintRequest& request, ReportPrintDone done) {
    // Read once, so that name and logo come from the same record; without one, the name is left
    // empty and printing goes on.
    const std::optional<CompanyInfoModel> company = LocalCompanyInfoData::readableCompanyRecord();
    // Without a logo the report prints all the same, its place left empty.
    const QImage logo = _loadLogo(company);
    const QString name = company ? company->paperName()
                                 : QString();
    ReportBackgroundBuild::printWith(request, name, logo, std::move(done));
}

QString LocalAdvancedPrintHelper::_catName(const QString& code) {
    return FixedAssetsDocument::categoryTitleName(code, Print::isArabic());
}
