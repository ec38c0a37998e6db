#pragma once

// The printed customer or supplier aging: the totals per age bucket, the
// risk box, the summary per party (customers) and the overdue invoices of
// each bucket. A table cut at its cap says how many rows it left out.

#include "data/model/aging_report.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QString>

#include <optional>

class AgingDocument {
public:
    static constexpr int kInvoicesPerBucket = 15;
    static constexpr int kSummaryRows = 20;

    static Print::Blocks buildAgingPdf(const AgingReport& report, bool isCustomer, const Print::PrintFont& font);
    // Current, 31-60, 61-90, 91-120, over 120, the previous balance, less
    // what was paid on account, and the grand total they add to.
    static Print::BlockPtr _agingTotalsTable(const AgingTotals& totals, const Print::PrintFont& font, bool isCustomer);
    static Print::BlockPtr _agingRiskBox(const AgingRisk& risk, const Print::PrintFont& font);
    // Party, invoice count, invoiced, previous balance, paid, returns,
    // maximum days, balance.
    static Print::Blocks _agingSummaryTable(const QList<AgingParty>& summary, const Print::PrintFont& font, bool isCustomer);
    // One table per band that has invoices.
    static Print::Blocks _agingDetailsTables(const QList<AgingBand>& bands, const Print::PrintFont& font);
    static Print::BlockPtr _agingCell(const QString& text, const Print::PrintFont& font);

    // "+ N أخرى" / "+ N more" under a table that stopped at its cap.
    static QString leftOutLine(qsizetype count);
    // The risk box's word for "high", "medium" and "low"; others as given.
    static QString riskLevelName(const QString& level);

    static QString title(bool isCustomer, bool online, const std::optional<QString>& branchName = std::nullopt);
    static std::optional<QString> asOfLine(const std::optional<QString>& asOfDate, bool online);
    static ReportPrintRequest request(AgingReport report, bool isCustomer, const std::optional<QString>& asOfDate, bool online,
                                      const std::optional<QString>& branchName = std::nullopt);
};
