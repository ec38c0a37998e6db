#pragma once

// The printed cash-flow statement: the net-income box, the operating,
// investing and financing sections and the summary box. Its key labels
// (_formatKey) serve the aging documents too.

#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class CashFlowDocument {
public:
    // Throws PrintError when a section or the summary is present but is not
    // a keyed record.
    static Print::Blocks buildCashFlowPdf(const QVariantMap& data, const Print::PrintFont& font);
    static Print::BlockPtr _cashFlowNetIncomeBox(const QString& periodLine, const Print::PrintFont& font, double netIncome);
    // Nothing for an empty record. "total" (else "net_cash") is the total and
    // never a line of its own.
    static Print::BlockPtr _cashFlowSection(const QString& title, const QVariantMap& section, const Print::PrintFont& font,
                                            const QString& colourHex);
    static Print::BlockPtr _cashFlowSummaryBox(const QVariantMap& summary, const Print::PrintFont& font);
    // The label of a data key in the interface language; an unknown key with
    // its underscores as blanks.
    static QString _formatKey(const QString& key);

    // "من <start> إلى <end>" / "From <start> to <end>"; empty without a period.
    static QString periodLine(const QVariant& period);
    // A record's keys in the order their producers write them (a QVariantMap
    // keeps its keys sorted): the known keys first, the others after them.
    static QStringList keysInPrintOrder(const QVariantMap& record);
    // A keyed record (map, hash or JSON object); an absent value gives an
    // empty one, anything else nullopt.
    static std::optional<QVariantMap> asRecord(const QVariant& value);

    static QString title(bool online, const std::optional<QString>& branchName = std::nullopt);
    static ReportPrintRequest request(QVariantMap data, const std::optional<QString>& startDate,
                                      const std::optional<QString>& endDate, const QString& title);
};
