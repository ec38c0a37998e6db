#pragma once

// The printed depreciation of one period: the asset count and total over
// one row per asset with its depreciation and book value afterwards.

#include "data/model/depreciation_entry_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

class DepreciationDocument {
public:
    // The count and totals are the ones passed in; the rows are not summed
    // again. Each row names its entry's asset.
    static Print::Blocks buildDepreciationPdf(const QList<DepreciationEntryModel>& entries, const Print::PrintFont& font,
                                              double totalDepreciation);
    static QString title(const QString& period, bool online);
    static ReportPrintRequest request(QList<DepreciationEntryModel> entries, const QString& period, double totalDepreciation,
                                      bool online);
};
