#pragma once

#include "data/domain/assets/local_asset_journal_helper.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// What one save did.
struct AssetSaveOutcome {
    qint64 assetId = 0;
    int changed = 0;
};

// Each asset write with its automatic entry in ONE commit: the asset row
// first, then the entry with its money. A refused entry (a closed period, a
// missing account, an unbalanced entry) refuses the save whole: PostingError
// or SqlRunner::Error is thrown and nothing is written. An asset write that
// fails leaves nothing either: FixedAssetError or SqlRunner::Error is thrown.
class LocalFixedAssetSaving {
public:
    // purchase: the entry to post (its assetId is filled in), or none.
    static AssetSaveOutcome add(const QVariantMap& row, std::optional<AssetPurchase> purchase);
    // correction: the purchase at the new cost when the cost changed, or none.
    static AssetSaveOutcome edit(const QVariantMap& row, double oldCost, std::optional<AssetPurchase> correction,
                                 bool postWhenNoneInForce);
    static AssetSaveOutcome dispose(qint64 assetId, const QString& date, const QString& type, double amount,
                                    std::optional<AssetDisposal> entry);

};
