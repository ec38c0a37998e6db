#pragma once

// The document builders of the financial report kinds: each takes the
// kind's report map (as the controller holds it when the document is laid
// out), the frame's font and the currency symbol image, and returns the
// body's blocks in order. A builder may throw (PrintError, std::exception):
// the print then fails with its error dialog and nothing is output.
//
// A kind adds its builder to the table in financial_report_builders.cpp.
// The salaries builder ignores the currency image. A kind without a
// builder, and any unknown kind, prints the single line "1014".

#include "documents/print/print_blocks.h"

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace FinancialReportBuilders {

using Builder = std::function<Print::Blocks(const QVariantMap& report, const Print::PrintFont& font,
                                            const QImage& currencySymbol)>;

// The builder of a kind, or an empty function when it has none.
Builder builderOf(const QString& kind);
// _buildReportContent: the body of a kind.
Print::Blocks buildReportContent(const QString& kind, const QVariantMap& report, const Print::PrintFont& font,
                                 const QImage& currencySymbol);
// The body of a kind without a document: the line "1014".
Print::Blocks notAvailable();

}  // namespace FinancialReportBuilders
