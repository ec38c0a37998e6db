#pragma once

#include "data/domain/cashier_closure/closure_figures.h"
#include "documents/closure_print/closure_report_print.h"
#include "documents/print/print_document.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// What the printed closures history shows: the loaded closures and their
// totals, the filters that chose them, the company and the currency symbol
// (the last two are read by print()).
struct ClosuresHistoryReportInput {
    QList<ClosureHistoryRow> closures{};
    ClosureHistoryTotals totals{};
    bool filtersApplied = false;
    QString cashierFilter{};
    QString closureIdFilter{};
    std::optional<QDate> fromDate{};
    std::optional<QDate> toDate{};
    bool online = false;
    ClosureReportPrint::Company company{};
    QImage currency{};
};

// The printed closures history: landscape A4 (header, applied filters,
// totals, the table with "#" at the right edge, signatures) or the 58 mm
// roll (title, totals, one box per closure).
namespace ClosuresHistoryReport {

Print::PrintDocument a4(const ClosuresHistoryReportInput& in, const Print::PrintFont& font);
Print::PrintDocument thermal(const ClosuresHistoryReportInput& in, const Print::PrintFont& font);
// Money as both histories write it on the page, in the dialog and the
// report: two decimals, no grouping; "0.00" for nothing or no number.
// Two decimals alone (1234.50) on the pages, the roll and everything
// online; grouped in thousands (1,234.50) in the local details dialog and
// the local A4 history.
QString _formatMoney(const QVariant& value, bool grouped = false);
// "MM-dd HH:mm", a line break, "MM-dd HH:mm"; "-" when either does not read.
QString _formatDateRange(const QVariant& start, const QVariant& end);
// The first company_info row with its logo file (empty when there is no
// row); a failed read throws, so the print reports it like its other steps.
ClosureReportPrint::Company localCompany();
// "1474" + yyyyMMdd + ".pdf".
QString fileName();

// Builds the document of the loaded history (in: its closures, totals and
// filters) by the printing preferences and hands it out; company() gives the
// company (nothing: the A4 form cannot be made). Every failure, the
// company's read included, ends in "686"; done runs when the output step has
// ended.
void print(ClosuresHistoryReportInput in, std::function<std::optional<ClosureReportPrint::Company>()> company,
           std::function<void()> done);

}  // namespace ClosuresHistoryReport
