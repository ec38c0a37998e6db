#pragma once

// The printed accounting periods of one fiscal year: four count boxes over
// the periods and the state of each.

#include "data/model/accounting_period_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

#include <optional>

class PeriodClosingDocument {
public:
    // A status other than open or closed prints as locked; only "locked"
    // itself counts in the locked box.
    static Print::Blocks buildPeriodClosingPdf(const QList<AccountingPeriodModel>& periods, const Print::PrintFont& font);
    // Local titles follow the interface language; online ones are Arabic,
    // without the word for year, and name the branch when one is given.
    static QString title(int fiscalYear, bool online, const std::optional<QString>& branchName = std::nullopt);
    static ReportPrintRequest request(QList<AccountingPeriodModel> periods, int fiscalYear, const QString& title);
};
