#pragma once

// The report printers of the local system: the company name and logo come
// from the local database and disk. Each report's entry point composes its
// request and calls printReport.

#include "helper/print/report_print_request.h"

#include <QImage>
#include <QVariantMap>

#include <optional>

class LocalAdvancedPrintHelper {
public:
    // Company information, logo, font, then the output step; any failure ends
    // in the error dialog and never reaches the caller.
    static void printReport(const ReportPrintRequest& request, ReportPrintDone done = {});

    // The first "company_info" row as a column map; nullopt when there is
    // none or it cannot be read.
    static std::optional<QVariantMap> _loadCompanyInfo();
    // The picture at the row's "logo" path; a null image when there is none
    // or it cannot be read.
    static QImage _loadLogo(const std::optional<QVariantMap>& row);
};
