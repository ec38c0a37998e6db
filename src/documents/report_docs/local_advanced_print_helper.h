#pragma once

// The report printers of the local system: the company name and logo come
// from the local database and disk.

#include "data/model/company_info_model.h"
#include "documents/print/report_print_request.h"
#include "documents/report_docs/advanced_report_prints.h"

#include <QImage>

#include <optional>

class LocalAdvancedPrintHelper : public AdvancedReportPrints<LocalAdvancedPrintHelper> {
public:
    static constexpr bool kOnline = false;

    // Company information, logo, font, then the output step; any failure ends
    // in the error dialog and never reaches the caller.
    static void printReport(const ReportPrintRequest& request, ReportPrintDone done = {});

    // A category's name in the title: Arabic, or the English singular; an
    // unknown code as itself.
    static QString _catName(const QString& code);

    // The picture at the record's logo path; a null image when there is none
    // or it cannot be read.
    static QImage _loadLogo(const std::optional<CompanyInfoModel>& company);
};
