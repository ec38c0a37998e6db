#pragma once

// The report printers of the online system: the company name and logo come
// from the company server. The company record is reloaded at every print;
// a failed reload keeps the record of the last successful one.

#include "data/model/company_info_model.h"
#include "documents/print/report_print_request.h"
#include "documents/report_docs/advanced_report_prints.h"

#include <QImage>

#include <functional>
#include <optional>

class OnlineAdvancedPrintHelper : public AdvancedReportPrints<OnlineAdvancedPrintHelper> {
public:
    static constexpr bool kOnline = true;

    static void printReport(const ReportPrintRequest& request, ReportPrintDone done = {});

    // A category's Arabic name; an unknown code as itself.
    static QString _catName(const QString& code);

    // Reloads the held record; done runs whatever the answer.
    static void loadCompanyInfo(std::function<void()> done);
    // The held record's logo from the server; a null image when there is none.
    static void _loadLogo(std::function<void(const QImage&)> done);
    static QString _companyName();

    static std::optional<CompanyInfoModel> heldCompanyInfo();
    // Forgets the held record, as at the start of a run.
    static void reset();
};
