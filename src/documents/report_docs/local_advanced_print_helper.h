#pragma once

// The report printers of the local system: the company name and logo come
// from the local database and disk. Each report's entry point composes its
// request and calls printReport.

#include "data/model/account_model.h"
#include "data/model/company_info_model.h"
#include "data/model/journal_entry_model.h"
#include "documents/print/report_print_request.h"
#include "documents/report_docs/accounts_list_document.h"

#include <QImage>
#include <QVariantMap>

#include <optional>

class LocalAdvancedPrintHelper {
public:
    // Company information, logo, font, then the output step; any failure ends
    // in the error dialog and never reaches the caller.
    static void printReport(const ReportPrintRequest& request, ReportPrintDone done = {});
    // One period's calculated depreciation, shared as "depreciation_" and the period without "-".
    static void printDepreciation(const QList<QVariantMap>& entries, const QString& period, double totalDepreciation,
                                  ReportPrintDone done = {});
    // The periods of one fiscal year, shared as "periods_" and the year.
    static void printPeriodClosing(const QList<QVariantMap>& periods, int fiscalYear, ReportPrintDone done = {});

    // The chart as the screen shows it, with the filters that picked it.
    static void printAccountsList(const QList<QVariantMap>& accounts, const QString& searchText, bool activeOnly,
                                  bool finalOnly, const QString& typeFilter, ReportPrintDone done = {});
    static void printAccountsList(const QList<AccountModel>& accounts, const QString& searchText, bool activeOnly,
                                  bool finalOnly, const QString& typeFilter, ReportPrintDone done = {});
    // The register's shown entries in its order; absent dates print no header line.
    static void printJournalEntries(const QList<QVariantMap>& entries, const std::optional<QString>& startDate,
                                    const std::optional<QString>& endDate, ReportPrintDone done = {});
    static void printJournalEntries(const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate,
                                    const std::optional<QString>& endDate, ReportPrintDone done = {});

    // The cash-flow data as the screen holds it; absent dates print no header line.
    static void printCashFlow(const QVariantMap& data, const std::optional<QString>& startDate,
                              const std::optional<QString>& endDate, ReportPrintDone done = {});
    // The aging data last loaded and the chosen as-of date ("yyyy-MM-dd" or none).
    static void printCustomersAging(const QVariantMap& data, const std::optional<QString>& asOfDate, ReportPrintDone done = {});
    static void printSuppliersAging(const QVariantMap& data, const std::optional<QString>& asOfDate, ReportPrintDone done = {});
    // The assets as the screen filters them, with its category ("all" or a
    // code) and status ("all", "active" or another) filters.
    static void printFixedAssets(const QList<QVariantMap>& assets, const QString& categoryFilter, const QString& statusFilter,
                                 ReportPrintDone done = {});
    // A category's name in the title: Arabic, or the English singular; an
    // unknown code as itself.
    static QString _catName(const QString& code);

    // The first "company_info" row as a column map; nullopt when there is
    // none or it cannot be read.
    static std::optional<QVariantMap> _loadCompanyInfo();
    // The picture at the row's "logo" path; a null image when there is none
    // or it cannot be read.
    static QImage _loadLogo(const std::optional<QVariantMap>& row);
    // The picture at the company record's logo path; a null image when there
    // is none or it cannot be read.
    static QImage _loadLogo(const std::optional<CompanyInfoModel>& company);
};
