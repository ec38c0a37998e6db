#pragma once

// The report entry points both systems share. A system's helper derives
// from AdvancedReportPrints<Itself> and gives kOnline and printReport (where
// its company name and logo come from); everything else is the same paper.
// A branch name shows in an online title only.

#include "core/functions/json_read.h"
#include "data/model/account_model.h"
#include "data/model/aging_report.h"
#include "data/model/accounting_period_model.h"
#include "data/model/cash_flow_statement.h"
#include "data/model/depreciation_entry_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/journal_entry_model.h"
#include "documents/print/report_print_request.h"
#include "documents/report_docs/accounts_list_document.h"
#include "documents/report_docs/aging_document.h"
#include "documents/report_docs/cash_flow_document.h"
#include "documents/report_docs/depreciation_document.h"
#include "documents/report_docs/fixed_assets_document.h"
#include "documents/report_docs/journal_entries_document.h"
#include "documents/report_docs/period_closing_document.h"

#include <QList>
#include <QString>

#include <optional>

template <class System>
class AdvancedReportPrints {
public:
    using Branch = std::optional<QString>;

    // One period's calculated depreciation, shared as "depreciation_" and the period without "-".
    static void printDepreciation(QList<DepreciationEntryModel> entries, const QString& period, double totalDepreciation,
                                  ReportPrintDone done = {}) {
        System::printReport(DepreciationDocument::request(std::move(entries), period, totalDepreciation, System::kOnline),
                            std::move(done));
    }
    // The periods of one fiscal year, shared as "periods_" and the year.
    static void printPeriodClosing(QList<AccountingPeriodModel> periods, int fiscalYear, const Branch& branchName,
                                   ReportPrintDone done = {}) {
        System::printReport(PeriodClosingDocument::request(std::move(periods), fiscalYear,
                                                           PeriodClosingDocument::title(fiscalYear, System::kOnline, branchName)),
                            std::move(done));
    }
    // The chart as the screen shows it, with the filters that picked it.
    static void printAccountsList(QList<AccountModel> accounts, const QString& searchText, bool activeOnly, bool finalOnly,
                                  const QString& typeFilter, ReportPrintDone done = {}) {
        System::printReport(AccountsListDocument::request(std::move(accounts), {searchText, activeOnly, finalOnly, typeFilter},
                                                          System::kOnline),
                            std::move(done));
    }
    // The register's shown entries in its order; absent dates print no header line.
    static void printJournalEntries(QList<JournalEntryModel> entries, const std::optional<QString>& startDate,
                                    const std::optional<QString>& endDate, const Branch& branchName,
                                    ReportPrintDone done = {}) {
        System::printReport(JournalEntriesDocument::request(std::move(entries), startDate, endDate,
                                                            JournalEntriesDocument::title(System::kOnline, branchName)),
                            std::move(done));
    }
    // The assets as the screen filters them, with its category ("all" or a
    // code) and status ("all", "active" or another) filters.
    static void printFixedAssets(QList<FixedAssetModel> assets, const Branch& branchName, const QString& categoryFilter,
                                 const QString& statusFilter, ReportPrintDone done = {}) {
        System::printReport(
            FixedAssetsDocument::request(std::move(assets), FixedAssetsDocument::title(categoryFilter, statusFilter,
                                                                                        System::kOnline, branchName)),
            std::move(done));
    }
    // The statement last loaded; absent dates print no header line.
    static void printCashFlow(CashFlowStatement statement, const std::optional<QString>& startDate,
                              const std::optional<QString>& endDate, const Branch& branchName, ReportPrintDone done = {}) {
        System::printReport(CashFlowDocument::request(std::move(statement), startDate, endDate,
                                                      CashFlowDocument::title(System::kOnline, branchName)),
                            std::move(done));
    }
    // The aging last loaded and the chosen as-of date ("yyyy-MM-dd" or none).
    static void printCustomersAging(AgingReport report, const std::optional<QString>& asOfDate, const Branch& branchName,
                                    ReportPrintDone done = {}) {
        System::printReport(AgingDocument::request(std::move(report), true, asOfDate, System::kOnline, branchName),
                            std::move(done));
    }
    static void printSuppliersAging(AgingReport report, const std::optional<QString>& asOfDate, const Branch& branchName,
                                    ReportPrintDone done = {}) {
        System::printReport(AgingDocument::request(std::move(report), false, asOfDate, System::kOnline, branchName),
                            std::move(done));
    }

    // A paper's record read at the print's start from what a screen holds;
    // one that cannot be read fails the print as a paper that cannot be built
    // does (the same dialog, then done), and gives nothing.
    template <class Read>
    static auto readForPrint(Read read, const ReportPrintDone& done) -> std::optional<decltype(read())> {
        try {
            return read();
        } catch (const JsonRead::RecordReadError& e) {
            ReportPrintFrame::showFailure(e.message());
            if (done) done();
            return std::nullopt;
        }
    }
};
