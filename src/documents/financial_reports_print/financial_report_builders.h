#pragma once

// The document builders of the financial report kinds: each takes the
// kind's record, the frame's font and the currency symbol image, and returns
// the body's blocks in order. A builder may throw (PrintError,
// std::exception): the print then fails with its error dialog and nothing
// is output.
//
// A kind gets its record in data/model/financial_reports/financial_report.h
// and its document in financial_report_docs.h. The salaries document
// ignores the currency image. A kind without a record, and any unknown kind,
// prints the single line "1014".

#include "data/model/financial_reports/financial_report.h"
#include "documents/print/print_blocks.h"

#include <QImage>
#include <QString>

namespace FinancialReportBuilders {

// _buildReportContent: the body of a report.
Print::Blocks buildReportContent(const FinancialReport& report, const Print::PrintFont& font, const QImage& currencySymbol);
// The body of a kind without a document: the line "1014".
Print::Blocks notAvailable();

}  // namespace FinancialReportBuilders
