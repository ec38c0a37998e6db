#pragma once

// The report printers of the online system: the company name and logo come
// from the company server. The company record is reloaded at every print;
// a failed reload keeps the record of the last successful one.

#include "data/model/company_info_model.h"
#include "data/model/account_model.h"
#include "data/model/journal_entry_model.h"
#include "documents/print/report_print_request.h"
#include "documents/report_docs/accounts_list_document.h"

#include <QImage>
#include <QList>
#include <QVariantMap>

#include <functional>
#include <optional>

class OnlineAdvancedPrintHelper {
public:
    static void printReport(const ReportPrintRequest& request, ReportPrintDone done = {});
    // One period's calculated depreciation, shared as "depreciation_" and the period without "-".
    static void printDepreciation(const QList<QVariantMap>& entries, const QString& period, double totalDepreciation,
                                  ReportPrintDone done = {});
    // The periods of one fiscal year, shared as "periods_" and the year.
    static void printPeriodClosing(const QList<QVariantMap>& periods, int fiscalYear, const std::optional<QString>& branchName, ReportPrintDone done = {});

    // The chart as the screen shows it, with the filters that picked it.
    static void printAccountsList(const QList<QVariantMap>& accounts, const QString& searchText, bool activeOnly,
                                  bool finalOnly, const QString& typeFilter, ReportPrintDone done = {});
    static void printAccountsList(const QList<AccountModel>& accounts, const QString& searchText, bool activeOnly,
                                  bool finalOnly, const QString& typeFilter, ReportPrintDone done = {});
    // The register's shown entries in its order; absent dates print no header line.
    static void printJournalEntries(const QList<QVariantMap>& entries, const std::optional<QString>& startDate,
                                    const std::optional<QString>& endDate, const std::optional<QString>& branchName, ReportPrintDone done = {});
    static void printJournalEntries(const QList<JournalEntryModel>& entries, const std::optional<QString>& startDate,
                                    const std::optional<QString>& endDate, const std::optional<QString>& branchName, ReportPrintDone done = {});

    // The cash-flow data as the screen holds it; absent dates print no header
    // line; the branch is named in the title when given.
    static void printCashFlow(const QVariantMap& data, const std::optional<QString>& startDate,
                              const std::optional<QString>& endDate, const std::optional<QString>& branchName,
                              ReportPrintDone done = {});
    // The aging data last loaded, the chosen as-of date and branch (each or none).
    static void printCustomersAging(const QVariantMap& data, const std::optional<QString>& asOfDate,
                                    const std::optional<QString>& branchName, ReportPrintDone done = {});
    static void printSuppliersAging(const QVariantMap& data, const std::optional<QString>& asOfDate,
                                    const std::optional<QString>& branchName, ReportPrintDone done = {});
    // The assets as the screen filters them; the title is Arabic whatever the language.
    static void printFixedAssets(const QList<QVariantMap>& assets, const std::optional<QString>& branchName,
                                 const QString& categoryFilter, const QString& statusFilter, ReportPrintDone done = {});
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
