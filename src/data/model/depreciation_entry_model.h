#pragma once

#include "data/model/fixed_asset_model.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// One asset's depreciation for one month: the month's charge, the asset's
// accumulated depreciation and book value after it, and whether (and by
// which journal entry) it is posted. A "depreciation_entries" row locally,
// one item of the server's calculation online. Every member may be absent.
class DepreciationEntryModel {
public:
    std::optional<qint64> id;
    std::optional<qint64> assetId;
    std::optional<QString> periodDate;  // "yyyy-MM"
    std::optional<double> depreciationAmount;
    std::optional<double> accumulatedDepreciation;
    std::optional<double> netBookValue;
    std::optional<qint64> journalEntryId;
    std::optional<qint64> isPosted;
    std::optional<QString> notes;
    std::optional<QString> createdAt;
    // The asset the charge belongs to, held by reference (records of one
    // run share the run's assets); never null, never written by toJson.
    std::shared_ptr<const FixedAssetModel> asset = noAsset();
    // The one empty asset of records that name none.
    static const std::shared_ptr<const FixedAssetModel>& noAsset();

    // Ids and the posted flag must be integers, texts must be texts (the
    // asset's number and names included); "asset_id" else "fixed_asset_id";
    // "accumulated" else "accumulated_depreciation"; an amount reads its text
    // form as a number (absent or null: 0; not a number: left empty). The
    // asset holds only its id, number, names and the entry's two totals.
    // Anything else throws JsonRead::RecordReadError.
    static DepreciationEntryModel fromJson(const QVariantMap& map);
    // The same rules straight over one object of a server reply (no map per
    // record on a long reply).
    static DepreciationEntryModel fromJsonObject(const QJsonObject& object);
    // The same rules over any source: get(key) gives the value as
    // QJsonValue::toVariant would (invalid when missing).
    using Getter = std::function<QVariant(const char* key)>;
    static DepreciationEntryModel fromGetter(const Getter& get);
    // The ten column keys; absent members as null, the asset left out.
    QVariantMap toJson() const;
    static const QStringList& keys();

    double amountOr0() const { return depreciationAmount.value_or(0); }
};
