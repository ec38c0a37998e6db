#pragma once

// The printed asset register as the fixed-assets screen filters it: four
// total boxes over one row per asset and a closing total row.

#include "data/model/fixed_asset_model.h"
#include "documents/print/print_blocks.h"
#include "documents/print/report_print_request.h"

#include <QList>
#include <QString>

#include <optional>

class FixedAssetsDocument {
public:
    static Print::Blocks buildFixedAssetsPdf(const QList<FixedAssetModel>& assets, const Print::PrintFont& font);
    // The table's category name in the interface language ("Buildings",
    // "Computers"); an unknown code as itself, none as empty text.
    static QString _assetCategoryName(const std::optional<QString>& code);
    // The title's category name: Arabic, or the English singular ("Building").
    static QString categoryTitleName(const QString& code, bool arabic);

    // Local titles follow the interface language; online ones are Arabic and
    // name the branch when one is given.
    static QString title(const QString& categoryFilter, const QString& statusFilter, bool online,
                         const std::optional<QString>& branchName = std::nullopt);
    static ReportPrintRequest request(QList<FixedAssetModel> assets, const QString& title);
};
