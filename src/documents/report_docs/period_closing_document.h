#pragma once

// The printed accounting periods of one fiscal year: four count boxes over
// the periods and the state of each.

#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class PeriodClosingDocument {
public:
    static Print::Blocks buildPeriodClosingPdf(const QList<QVariantMap>& periods, const Print::PrintFont& font);
    // Local titles follow the interface language; online ones are Arabic,
    // without the word for year, and name the branch when one is given.
    static QString title(int fiscalYear, bool online, const std::optional<QString>& branchName = std::nullopt);
    static ReportPrintRequest request(QList<QVariantMap> periods, int fiscalYear, const QString& title);
};
