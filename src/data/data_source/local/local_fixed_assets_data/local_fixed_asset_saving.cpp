/*
 * Saves an asset row and its automatic journal entry as one unit of work. Each public method wraps
 * its row write and, when given entry data, its entry write in two callbacks and hands them to
 * assetWithEntry, which runs them in order and commits. The row goes first because the entry needs
 * the asset's id, which for a new asset exists only after the insert.
 */
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"

#include "core/functions/kill_points.h"
#include "core/services/sqlite/open_local_database.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"

namespace {

void savingPoint(const char* name) {
    KillPoints::pass(KillPoints::Store::FixedAssets, name);
}

using AssetWrite = std::function<AssetSaveOutcome()>;
using EntryWrite = std::function<void(const QSqlDatabase&, qint64 assetId)>;

// The asset write and its entry in one commit. A refused entry (a closed
// period, a missing account, an unbalanced disposal) throws PostingError or
// SqlRunner::Error out of the unit, which undoes the asset write with it.
AssetSaveOutcome assetWithEntry(const AssetWrite& asset, const EntryWrite& entry) {
    const QSqlDatabase db = openLocalDatabase();
    UnitOfWork unit(db);
    // A unit that did not open would let the writes below go through one by one, so nothing is
    // attempted.
    if (!unit.isOpen()) throw SqlRunner::Error(unit.lastError());
    AssetSaveOutcome out = asset();
    savingPoint("asset_row");
    // An empty callback means no entry was asked for, and the asset write is committed alone.
    if (entry) entry(db, out.assetId);
    savingPoint("before_commit");
    // The outcome is returned only after a successful commit, so a caller holding one knows both
    // writes are stored.
    if (!unit.commit()) throw SqlRunner::Error(unit.lastError());
    savingPoint("committed");
    return out;
}

}  // namespace

AssetSaveOutcome LocalFixedAssetSaving::add(const QVariantMap& row, std::optional<AssetPurchase> purchase) {
    EntryWrite entry;
    // The callbacks hold references to the parameters. That holds because assetWithEntry runs them
    // before this method returns; they must not be kept for later.
    if (purchase)
        entry = [&purchase](const QSqlDatabase& db, qint64 id) {
            purchase->assetId = id;
            LocalAssetJournalHelper::writePurchaseEntry(db, *purchase);
        };
    return assetWithEntry([&row] {
                              AssetSaveOutcome out;
                              out.assetId = LocalFixedAssetsData().addData(row);
                              out.changed = 1;
                              return out;
                          },
                          entry);
}

// The correction carries the full new cost and oldCost travels beside it: for a change from 5000
// to 6000, writeCorrection gets 6000 and 5000, not the difference of 1000.
AssetSaveOutcome LocalFixedAssetSaving::edit(const QVariantMap& row, double oldCost,
                                             std::optional<AssetPurchase> correction, bool postWhenNoneInForce) {
    EntryWrite entry;
    if (correction)
        entry = [&](const QSqlDatabase& db, qint64 id) {
            correction->assetId = id;
            LocalAssetJournalHelper::writeCorrection(db, *correction, oldCost, postWhenNoneInForce);
        };
    return assetWithEntry([&row] {
                              AssetSaveOutcome out;
                              out.assetId = row.value(QStringLiteral("id")).toLongLong();
                              // This is the row count of the UPDATE, so it is 0 when no asset has
                              // the id.
                              out.changed = LocalFixedAssetsData().editData(row);
                              return out;
                          },
                          entry);
}

AssetSaveOutcome LocalFixedAssetSaving::dispose(qint64 assetId, const QString& date, const QString& type, double amount,
                                                std::optional<AssetDisposal> disposal) {
    EntryWrite entry;
    if (disposal)
        entry = [&disposal](const QSqlDatabase& db, qint64 id) {
            disposal->assetId = id;
            LocalAssetJournalHelper::writeDisposalEntry(db, *disposal);
        };
    // The disposal entry is written after the row is already marked disposed, inside the same
    // unit, so a refused entry also brings the old status back.
    return assetWithEntry([&] {
                              AssetSaveOutcome out;
                              out.assetId = assetId;
                              LocalFixedAssetsData().disposeAsset(assetId, date, type, amount);
                              out.changed = 1;
                              return out;
                          },
                          entry);
}
