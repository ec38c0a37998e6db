#pragma once

// The printed cash-flow statement: the net-income box, the operating,
// investing and financing sections and the summary box. Its key labels
// (_formatKey) serve the aging documents too.

#include "data/model/cash_flow_statement.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QString>

#include <optional>

class CashFlowDocument {
public:
    static Print::Blocks buildCashFlowPdf(const CashFlowStatement& statement, const Print::PrintFont& font);
    static Print::BlockPtr _cashFlowNetIncomeBox(const QString& periodLine, const Print::PrintFont& font, double netIncome);
    // Nothing for an absent section; its lines, then its total.
    static Print::BlockPtr _cashFlowSection(const QString& title, const std::optional<CashFlowSection>& section,
                                            const Print::PrintFont& font, const QString& colourHex);
    // Nothing without figures.
    static Print::BlockPtr _cashFlowSummaryBox(const QList<KeyedFigure>& summary, const Print::PrintFont& font);
    // The label of a data key in the interface language; an unknown key with
    // its underscores as blanks.
    static QString _formatKey(const QString& key);

    // "من <start> إلى <end>" / "From <start> to <end>"; empty when both are.
    static QString periodLine(const QString& start, const QString& end);

    static QString title(bool online, const std::optional<QString>& branchName = std::nullopt);
    static ReportPrintRequest request(CashFlowStatement statement, const std::optional<QString>& startDate,
                                      const std::optional<QString>& endDate, const QString& title);
};
